#include "reports/forms/sign_up_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "print/engine/print_engine.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

class SignUpSheetTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("Signup");
    FillNumberedBowlers(false);
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    test::StartPrintEngine(&measure, &printer, &log);
  }
  void TearDown() override {
    ResetPrintEngine();
    SetClock({});
    FourTeamLeagueTest::TearDown();
  }

  struct Page {
    std::vector<std::string> blocks;  // "Bowler # n" in order
    std::vector<std::string> marked;  // the labels of the marked boxes, in order
    std::vector<std::string> texts;
  };
  static std::vector<Page> Pages() {
    std::vector<Page> pages;
    const TRecordedReport& r = PrintEngine().Recording;
    for (int p = 1; p < kMaxRecordedPages && r.PageFirst(p) < r.PageEnd(p); ++p) {
      Page page;
      TRecordFields reader;
      bool markedBox = false;
      for (std::int32_t i = r.PageFirst(p); i < r.PageEnd(p); ++i) {
        TRecItem item;
        DecodeRecItem(r.Items[static_cast<std::size_t>(i)], reader, item);
        if (item.Text.rfind("Bowler # ", 0) == 0) page.blocks.push_back(item.Text);
        if (item.Text == "Y" || item.Text == "y") {
          markedBox = item.Text == "Y";
          continue;
        }
        if (markedBox) page.marked.push_back(item.Text);
        markedBox = false;
        page.texts.push_back(item.Text);
      }
      pages.push_back(page);
    }
    return pages;
  }
  static bool Has(const Page& p, const std::string& text) {
    for (const std::string& t : p.texts)
      if (t == text) return true;
    return false;
  }

  test::FakePaintDevice measure{96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(SignUpSheetTest, AFilledSheetHasAPageForEachTeamWithItsBowlersMarked) {
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[0][1], b));
  b.Set(bowler::Status, 'S');
  b.Set(bowler::Hand, std::uint8_t{2});
  b.Set(bowler::Captain, std::uint8_t{1});
  ASSERT_EQ(0, WriteAnyBowler(ids[0][1], b));

  PrintSignUpSheet(1, true, kSignUpVerify, 11, "", false, 0);
  const std::vector<Page> pages = Pages();
  ASSERT_EQ(4u, pages.size()) << "one page per team";
  for (const Page& p : pages) {
    ASSERT_GE(p.blocks.size(), 2u);
    EXPECT_EQ("Bowler # 1", p.blocks[0]);
    EXPECT_EQ("Bowler # 2", p.blocks[1]);
    EXPECT_LE(p.blocks.size(), 12u);
    EXPECT_TRUE(Has(p, "TEAM SIGN-UP SHEET"));
    EXPECT_TRUE(Has(p, "Info Correct"));
  }
  EXPECT_TRUE(Has(pages[0], "Team 1"));
  EXPECT_TRUE(Has(pages[0], "B11"));
  // B11: a regular right-handed man, not captain; B12 a left-handed sub and captain. The
  // empty places below them mark nothing.
  EXPECT_EQ(
      (std::vector<std::string>{"Male", "Regular", "No", "Male", "Sub", "Left Handed", "Yes"}),
      pages[0].marked);
}

TEST_F(SignUpSheetTest, ABlankSheetIsOnePageOfBlankBlocksWithNothingMarked) {
  PrintSignUpSheet(1, false, kSignUpVerify, 11, "", true, 0);
  const std::vector<Page> pages = Pages();
  ASSERT_EQ(1u, pages.size());
  EXPECT_GE(pages[0].blocks.size(), 2u);
  EXPECT_LE(pages[0].blocks.size(), 12u);
  EXPECT_TRUE(pages[0].marked.empty());
  EXPECT_TRUE(Has(pages[0], "League Name:"));
  EXPECT_TRUE(Has(pages[0], "MUST"));
  EXPECT_FALSE(Has(pages[0], "Info Correct"));
}

TEST_F(SignUpSheetTest, TheNextSeasonSheetAsksOnlyItsOwnQuestions) {
  PrintSignUpSheet(1, true, kSignUpNextSeason, 11, "", false, 2);
  const std::vector<Page> pages = Pages();
  ASSERT_EQ(1u, pages.size()) << "only team 2";
  const Page& p = pages[0];
  EXPECT_TRUE(Has(p, "Will You Be Bowling With Us Again?"));
  EXPECT_TRUE(Has(p, "Will you be bowling with us next time?"));
  EXPECT_TRUE(Has(p, "Team 2"));
  for (const char* absent : {"Regular", "Sub", "Right Handed", "Left Handed",
                             "Did you bowl in this league last year?", "Info Correct"})
    EXPECT_FALSE(Has(p, absent)) << absent;
}

TEST_F(SignUpSheetTest, ItsPreviewFollowsTheEndOfTheReport) {
  struct Preview final : IReportPreview {
    int ShowReportPreview(char code) override {
      versionMark = PrintEngine().Recording.VersionMark;
      shown = code;
      return 7;
    }
    int versionMark = -1;
    char shown = 0;
  } preview;
  PrintEngine().SetReportPreview(&preview);
  EXPECT_EQ(7, PrintSignUpSheet(1, false, kSignUpVerify, 11, "", false, 0));
  EXPECT_EQ(2, preview.versionMark) << "page conditions apply once the report has ended";
  EXPECT_EQ(2, preview.shown);
}

}  // namespace
}  // namespace nrx
