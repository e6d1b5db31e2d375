// The bracket sign-up and score sheets as the preview shows them: their recorded items
// and pages, measured and drawn with the report fonts, against reviewed reference files.
#include <gtest/gtest.h>

#include "brackets/bracket_file.h"
#include "brackets/bracket_sheets.h"
#include "brackets/brackets_state.h"
#include "print/engine/print_engine.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

class BracketSheetsPrint : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("MONDAY");
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().SetReportLog(&log);
    PrintEngine().PrnDefaults();
    ResetBracketFile(Brackets().Block);
  }
  void TearDown() override {
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }
  static void EnableSets(int n) {
    for (int s = 1; s <= n; ++s) {
      TBracketDef& d = Brackets().Block.Def(s);
      d.Set(bracket_def::Enabled, std::uint8_t{1});
      d.Set(bracket_def::EntryFee, std::int32_t{s % 2 == 0 ? 250 : 500});
      d.Set(bracket_def::Handicapped, static_cast<std::uint8_t>(s == 2));
      d.Set(bracket_def::TeamBracket, static_cast<std::uint8_t>(s == 3));
    }
  }
  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(BracketSheetsPrint, FeeLabels) {
  EnableSets(3);
  EXPECT_EQ("$5", BracketSetFeeLabel(Brackets().Block.Def(1)));
  EXPECT_EQ("$2.50 HDCP", BracketSetFeeLabel(Brackets().Block.Def(2)));
  EXPECT_EQ("Team $5", BracketSetFeeLabel(Brackets().Block.Def(3)));
}

TEST_F(BracketSheetsPrint, WithoutASetThereIsNoSheet) {
  EXPECT_EQ(-1, PrintBracketSignUpSheets(false));
  ExpectMessages({"There are no brackets defined."});
}

TEST_F(BracketSheetsPrint, SignUpSheetsByTheNumberOfSets) {
  struct Case {
    int sets;
    const char* golden;
    bool landscape;
  };
  const Case cases[] = {
      {3, "sign_up_3_sets", false},
      {4, "sign_up_4_sets", false},
      {5, "sign_up_5_sets", true},
      {8, "sign_up_8_sets", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    ResetBracketFile(Brackets().Block);
    EnableSets(c.sets);
    PrintBracketSignUpSheets(false);
    EXPECT_EQ(c.landscape, PrintEngine().Landscape);
    test::ExpectReportMatchesGoldens(std::string("brackets/") + c.golden, {{"_page", 1}});
  }
}

TEST_F(BracketSheetsPrint, ScoreSheetsLeaveOutLanesWithoutBowlers) {
  FillNumberedBowlers(false);
  // B11 has bowled game 1 only.
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  SlotBowler(1, 1).Set(bowler::GameScore[1], std::int16_t{187});
  SlotBowler(1, 1).Set(bowler::GameCode[1], 'S');
  ASSERT_EQ(0, StoreTeamSlot(1));
  // Team 4 has only its vacancies: its lane has nobody to list.
  ASSERT_EQ(0, ReadTeamRoster(1, 4));
  for (int j = 1; j <= 2; ++j) {
    SlotBowler(1, j).Set(bowler::FirstName, "VACANT");
    SlotBowler(1, j).Set(bowler::Status, 'V');
  }
  ASSERT_EQ(0, StoreTeamSlot(1));
  PrintBracketScoreSheets(false);
  test::ExpectReportMatchesGoldens("brackets/score_sheets", {{"_page", 1}});
  EXPECT_EQ("", PrintEngine().FooterText);  // put back after the report
}

}  // namespace
}  // namespace nrx
