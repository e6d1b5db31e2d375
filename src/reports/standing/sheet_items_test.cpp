#include "reports/standing/sheet_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/font_set_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/week_lineups.h"
#include "print/engine/print_engine.h"
#include "support/league_print_fixture.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class SheetItemsTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    Rules().Clear();
    OpenLeague().Files.Stem = folder.Path() / "Monday";
    FontGraphics().LeagueSet = TFontGraphicsSet{};
    ResetFontGraphicsSet(FontGraphics().LeagueSet, 1);
    StartRecording();
  }
  void TearDown() override {
    OpenLeague().Files.Stem.clear();
    PrintEngineTest::TearDown();
  }

  // The texts recorded so far, in order, with their left edges.
  struct TText {
    std::string Text;
    float X;
  };
  static std::vector<TText> Texts() {
    std::vector<TText> out;
    for (int i = 0; i < static_cast<int>(engine().Recording.Items.size()); ++i) {
      const TRecItem item = Item(i);
      if (item.Text.find_first_not_of(' ') != std::string::npos) out.push_back({item.Text, item.X});
    }
    return out;
  }
  static std::vector<std::string> TextsOnly() {
    std::vector<std::string> out;
    for (const TText& t : Texts()) out.push_back(t.Text);
    return out;
  }

  void WriteMessage(int box, const std::string& bytes) {
    std::ofstream(folder.Path() / ("Monday.nm" + std::to_string(box)), std::ios::binary) << bytes;
  }

  test::TempFolder folder;
};

TEST_F(SheetItemsTest, SanctionLineByAssociations) {
  struct Case {
    const char* name;
    std::uint8_t bits;  // 0x08 ABC, 0x10 WIBC, 0x20 YABA
    bool further;
    const char* certification;
    std::vector<std::string> lines;
    const char* furtherName = " Metro";
    const char* numbers = " 12345";  // of the men's and the youth association
  } cases[] = {
      {"WIBC only", 0x10, false, "", {"WIBC Sanction: 12345    Association LABS Codes: WIBC: W22"}},
      {"ABC and WIBC count once",
       0x18,
       false,
       "",
       {"ABC/WIBC Sanction:  12345    Association LABS Codes: ABC: A11    WIBC: W22"}},
      {"ABC with a lane certification",
       0x08,
       false,
       " LC-77 ",
       {"ABC Sanction: 12345    Lane Certification: LC-77    Association LABS Codes: ABC: A11"}},
      {"YABA only", 0x20, false, "", {"YABA Sanction: Y-9    Association LABS Codes: YABA: Y33"}},
      {"the further association alone", 0, true, "", {"Metro Sanction: M-1"}},
      {"every body: the LABS codes on a line of their own",
       0x38,
       true,
       "",
       {"Sanction Numbers:   ABC/WIBC: 12345   YABA: Y-9   Metro: M-1",
        "Association LABS Codes: ABC: A11    WIBC: W22    YABA: Y33"}},
      {"none prints nothing", 0, false, "", {}},
      {"the further association's switch alone, unnamed, is none",
       0x08,
       true,
       "",
       {"ABC Sanction: 12345    Association LABS Codes: ABC: A11"},
       ""},
      {"two bodies without numbers print their LABS codes only",
       0x28,
       false,
       "",
       {"Association LABS Codes: ABC: A11    YABA: Y33"},
       " Metro",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().Recording.Items.clear();
    StartRecording();
    TLeagueRules& r = Rules();
    r.Set(rules::LeagueFlags1, c.bits);
    r.Set(rules::LeagueFlags6, static_cast<std::uint16_t>(c.further ? 1 : 0));
    r.Set(rules::MenSanctionNumber, c.numbers);
    r.Set(rules::YouthSanctionNumber, *c.numbers ? "Y-9" : "");
    r.Set(rules::FourthSanctionNumber, "M-1");
    r.Set(rules::FourthAssocName, c.furtherName);
    r.Set(rules::LaneCertification, c.certification);
    r.Set(rules::MenLeagueIdCode, "A11");
    r.Set(rules::WomenLeagueIdCode, "W22");
    r.Set(rules::YouthLeagueIdCode, "Y33");
    const std::size_t before = TextsOnly().size();
    PrintSanctionLine();
    std::vector<std::string> printed = TextsOnly();
    printed.erase(printed.begin(), printed.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(c.lines, printed);
  }
  // The sanction line is plain, and the Sub-Headings font keeps its italic after it.
  EXPECT_NE(0, engine().FontTable[2].Get(font_spec::FontStyle) & kFontItalic);
}

TEST_F(SheetItemsTest, DefaultMessageFileIsCreatedAndPrintsNothing) {
  const std::size_t before = engine().Recording.Items.size();
  PrintMessageBox(1);
  EXPECT_EQ(before, engine().Recording.Items.size());
  std::ifstream in(folder.Path() / "Monday.nm1", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ("%Messages for the standing sheet!!!\r\n", bytes);
  // Printed again, the untouched file still prints nothing.
  PrintMessageBox(1);
  EXPECT_EQ(before, engine().Recording.Items.size());
}

TEST_F(SheetItemsTest, MessageBoxWrapsFramesAndCentres) {
  Rules().Set(rules::MessageWidth, std::uint8_t{50});
  WriteMessage(2,
               "%Messages for the standing sheet!!!\r\n\nBowl on the 5th at seven sharp and bring "
               "a friend along\r\n\x1A");
  PrintMessageBox(2);
  const std::vector<std::string> texts = TextsOnly();
  const std::vector<std::string> expected = {"Important Messages",
                                             "%Messages for the standing sheet!!!",
                                             "Bowl on the 5th at seven sharp and bring a friend",
                                             "along",
                                             "LLH",
                                             "LLH",
                                             "LLV",
                                             "LLV"};
  EXPECT_EQ(expected, texts);
  // A short message gets the 4-inch box, centred on 8 inches.
  for (const TText& t : Texts())
    if (t.Text == "along") {
      EXPECT_FLOAT_EQ(2.0f, t.X);
    }
}

TEST_F(SheetItemsTest, WideMessageKeepsTheLeftEdgeOnThePage) {
  // Far wider than the page: the box is wider than 8 inches.
  Rules().Set(rules::MessageWidth, std::uint8_t{100});
  InitStyleEntry(engine().FontTable[7], "Arial", kBlack, 0, 16);
  std::string wide(99, 'W');
  WriteMessage(3, "First line\r\n" + wide + "\r\n");
  PrintMessageBox(3);
  bool found = false;
  for (const TText& t : Texts())
    // The line itself is clipped to the page.
    if (t.Text.rfind("WWWW", 0) == 0) {
      found = true;
      EXPECT_FLOAT_EQ(0.1f, t.X);
    }
  EXPECT_TRUE(found);
}

TEST_F(SheetItemsTest, LongWordStandsAloneAndBadWidthIsRepaired) {
  Rules().Set(rules::MessageWidth, std::uint8_t{200});
  const std::string word(80, 'x');
  WriteMessage(1, "Hi " + word + " there");
  PrintMessageBox(1);
  EXPECT_EQ(75, Rules().Get(rules::MessageWidth));
  const std::vector<std::string> texts = TextsOnly();
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Hi"));
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), word));
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "there"));
}

TEST_F(SheetItemsTest, NoOfficersPrintNothing) {
  const std::size_t before = engine().Recording.Items.size();
  PrintPresidentsLine();
  PrintSecretaryLine();
  EXPECT_EQ(before, engine().Recording.Items.size());
}

}  // namespace
}  // namespace nrx

namespace nrx {
namespace {

// Officers are bowlers of the four-team league on disk.
class OfficerLinesTest : public test::LeaguePrintTest {
 protected:
  void SetUp() override {
    LeaguePrintTest::SetUp();
    CreateFourTeamLeague("Officers");
    FillNumberedBowlers(false);
    // Team 1 bowls on lane 3 this week.
    OpenLeague().Weeks[1].Set(week::Pairing[3], std::uint8_t{1});
    OpenLeague().Weeks[1].Set(week::Pairing[1], std::uint8_t{3});
    Rules().Set(rules::NextWeek, std::uint8_t{1});
  }
  std::vector<std::string> Lines(void (*print)()) {
    StartRecording();
    print();
    std::vector<std::string> out;
    TRecordFields reader;
    for (const std::string& line : engine().Recording.Items) {
      TRecItem item;
      DecodeRecItem(line, reader, item);
      if (item.Text.find_first_not_of(' ') != std::string::npos) out.push_back(item.Text);
    }
    return out;
  }
};

TEST_F(OfficerLinesTest, OfficersWithTheirLanes) {
  TLeagueRules& r = Rules();
  // Without the officers' phone numbers.
  r.Set(rules::SheetFlags2, static_cast<std::uint16_t>(r.Get(rules::SheetFlags2) & ~0x200u));
  r.Set(rules::PresidentID, ids[0][0]);
  r.Set(rules::VicePresidentID, ids[1][1]);
  const std::string lane = " is on Lane " + std::to_string(LaneOfTeamInWeek(1));
  EXPECT_EQ(
      std::vector<std::string>{
          "President: B11 Bowler" + lane + "       Vice President: B22 Bowler" +
          (LaneOfTeamInWeek(2) > 0 ? " is on Lane " + std::to_string(LaneOfTeamInWeek(2))
                                   : std::string())},
      Lines(PrintPresidentsLine));

  struct Case {
    std::int16_t treasurer;
    const char* start;
    bool treasurerPart;
  } cases[] = {
      {0, "Secretary/Treasurer: B31 Bowler", false},
      {ids[2][0], "Secretary/Treasurer: B31 Bowler", false},
      {ids[3][0], "Secretary: B31 Bowler", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.treasurer);
    r.Set(rules::SecretaryID, ids[2][0]);
    r.Set(rules::TreasurerID, c.treasurer);
    const std::vector<std::string> lines = Lines(PrintSecretaryLine);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(0u, lines[0].rfind(c.start, 0)) << lines[0];
    EXPECT_EQ(c.treasurerPart, lines[0].find("Treasurer: B41 Bowler") != std::string::npos)
        << lines[0];
  }
}

}  // namespace
}  // namespace nrx
