// The youth association's league sanction application: its pages, the choices a league
// marks, the funds that never print cut, and a reviewed golden of a filled copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "reports/forms/yaba_sanction_application.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

class YabaApplicationPrint : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().SetReportLog(&log);
    PrintEngine().PrnDefaults();
    CreateFourTeamLeague("Juniors");
    FillNumberedBowlers(false);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueName, "Saturday Juniors");
    r.Set(rules::YouthSanctionNumber, "123456");
    for (std::size_t c : {2, 3}) r.Set(rules::SexClassSwitch[c], std::uint8_t{1});
    r.Set(rules::LeagueFlags2, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags2) | 0x20));
    TBowlerRec director;
    ASSERT_EQ(0, read_any_bowler(ids[3][1], director));
    director.Set(bowler::Email, "coach@example.org");
    ASSERT_EQ(0, WriteAnyBowler(ids[3][1], director));
    r.Set(rules::YouthDirectorID, ids[3][1]);
  }
  void TearDown() override {
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }

  struct Page {
    std::vector<std::string> marked, unmarked, texts;
    bool Has(const std::string& t) const {
      for (const std::string& s : texts)
        if (s == t) return true;
      return false;
    }
  };
  // Each page's texts and the labels after its marked ("Z") and empty ("z") glyphs.
  static std::vector<Page> Pages() {
    std::vector<Page> pages;
    const TRecordedReport& r = PrintEngine().Recording;
    for (int p = 1; p < kMaxRecordedPages && r.PageFirst(p) < r.PageEnd(p); ++p) {
      Page page;
      TRecordFields reader;
      const char* glyph = nullptr;
      for (std::int32_t i = r.PageFirst(p); i < r.PageEnd(p); ++i) {
        TRecItem item;
        DecodeRecItem(r.Items[static_cast<std::size_t>(i)], reader, item);
        if (item.FontName.rfind("Rive", 0) == 0 && (item.Text == "Z" || item.Text == "z")) {
          glyph = item.Text == "Z" ? "Z" : "z";
          continue;
        }
        if (glyph) (glyph[0] == 'Z' ? page.marked : page.unmarked).push_back(item.Text);
        glyph = nullptr;
        page.texts.push_back(item.Text);
      }
      pages.push_back(page);
    }
    return pages;
  }
  static std::vector<std::string> Marked(bool filled) {
    PrintYabaSanctionApplication(false, filled, false, 11.0f, true);
    return Pages().at(1).marked;
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(YabaApplicationPrint, AnInstructionPageThenThreeCaptionedCopies) {
  PrintYabaSanctionApplication(false, true, false, 11.0f, true);
  const std::vector<Page> pages = Pages();
  ASSERT_EQ(4u, pages.size());
  EXPECT_TRUE(pages[0].Has("Important!  Please Read!"));
  EXPECT_TRUE(pages[1].Has("YABA NATIONAL"));
  EXPECT_TRUE(pages[2].Has("LOCAL ASSOCIATION"));
  EXPECT_TRUE(pages[3].Has("LEAGUE COPY (Retain for Records)"));
}

TEST_F(YabaApplicationPrint, ABlankFormShowsNoLeagueDataAndTheComputerAnswerYes) {
  PrintYabaSanctionApplication(false, false, true, 11.0f, true);
  const Page form = Pages().at(1);
  EXPECT_EQ(std::vector<std::string>{"Yes"}, form.marked);
  EXPECT_TRUE(form.Has("NRX-2004 by Orv Software"));
  for (const char* data : {"S", "1", "COACH@EXAMPLE.ORG", "SATURDAY"}) EXPECT_FALSE(form.Has(data));
}

TEST_F(YabaApplicationPrint, TheLeaguesKindAndTeamSizeMarkTheirChoices) {
  // Boys and girls traveling, a team of two.
  EXPECT_EQ((std::vector<std::string>{"Male & Female", "Traveling", "Two", "Yes"}), Marked(true));
  const struct {
    int size;
    std::vector<std::string> marked;
  } sizes[] = {{6, {"Male & Female", "Traveling", "Five", "Yes"}},
               {0, {"Male & Female", "Traveling", "Yes"}}};
  for (const auto& c : sizes) {
    OpenLeague().Rules.Set(rules::BowlersPerTeam, static_cast<std::uint16_t>(c.size));
    EXPECT_EQ(c.marked, Marked(true)) << c.size;
  }
}

TEST_F(YabaApplicationPrint, TheSupervisorsEmailIsTheYouthDirectors) {
  PrintYabaSanctionApplication(false, true, false, 11.0f, true);
  EXPECT_TRUE(Pages().at(1).Has("COACH@EXAMPLE.ORG"));
}

TEST_F(YabaApplicationPrint, FundsOf10000OrMoreArePrintedWholeBesideEmptyBoxes) {
  const struct {
    const char* field;
    const char* boxes;
    const char* beside;
  } cases[] = {{"      0", "     0", ""},
               {" 999999", "999999", ""},
               {"1000000", "", "$10000.00"},
               {"12345678", "", "$123456.78"}};
  for (const auto& c : cases) {
    const TFundsShown shown = YabaFundsShown(c.field);
    EXPECT_EQ(c.boxes, shown.Boxes) << c.field;
    EXPECT_EQ(c.beside, shown.Beside) << c.field;
  }
}

TEST_F(YabaApplicationPrint, AFilledCopyMatchesItsGolden) {
  PrintYabaSanctionApplication(false, true, false, 11.0f, true);
  test::ExpectReportMatchesGoldens("reports/yaba_sanction_application", {{"_p1", 1}, {"_p2", 2}});
}

}  // namespace
}  // namespace nrx
