// Sending the line-up of a four-team league: every shift in turn, the movement question,
// the week texts, and the line-up sent when the league closes.
#include "scoring/front_desk_export.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/program_globals.h"
#include "league/files/league_settings.h"
#include "league/files/week_file.h"
#include "league/lifecycle/league_open.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "scoring/lineup_export.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_events.h"
#include "scoring/scoring_settings.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/two_shift_league.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class FrontDeskExportTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    saved_ = ScoringSettings();
    CreateFourTeamLeague("MONDAY");
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46392});  // 5 January 2027
    Program().LeagueDefaults.ScoringSystem = 1;
    ScoringSettings() = TScoringSettings{};
    lanes = folder.Path() / "lanes";
    fs::create_directories(lanes);
    ScoringSettings().Export_Directory = lanes.string() + "/";
    ScoringSettings().Scoring_Version = "0004";
    LeagueSettings().Scoring = TLeagueScoringSettings{};
    LineupRunOptions() = TLineupRunOptions{};
    LoadScoringSettings(0);
  }
  void TearDown() override {
    ScoringSettings() = saved_;
    Program().LeagueDefaults.ScoringSystem = 0;
    FourTeamLeagueTest::TearDown();
  }
  // Two shifts of two lanes each, at 6 and at 8 pm.
  void TwoShifts() {
    test::GiveTwoShifts(Rules());
    LoadScoringSettings(0);
  }

  TScoringSettings saved_;
  fs::path lanes;
};

TEST_F(FrontDeskExportTest, EveryShiftIsWrittenAndReportedInTurn) {
  TwoShifts();
  ASSERT_TRUE(ExportToFrontDesk(true, 0));
  EXPECT_TRUE(fs::exists(lanes / "MONDAY.r01"));
  EXPECT_TRUE(fs::exists(lanes / "MONDAY.r02"));
  ExpectMessages({"Export was successful!\r\n1 - Early   6:00 PM",
                  "Export was successful!\r\n2 - Late   8:00 PM"});

  fs::remove(lanes / "MONDAY.r01");
  ASSERT_TRUE(ExportToFrontDesk(false, 2));
  EXPECT_FALSE(fs::exists(lanes / "MONDAY.r01"));
  ExpectMessages(
      {"Information has been updated.\r\nYou may need to re-send information to the lanes"});
}

TEST_F(FrontDeskExportTest, EachSystemSendsItsOwnLineup) {
  struct Case {
    int system;
    const char* file;  // the end of a name only that system's writer gives a file
  } const kCases[] = {
      {kQubicaScoring, "MONDAY.B00"},
      {kAKMicroScoring, ".01R"},
      {kAMFBossScoring, "abc00001.BIF"},
      {1, "MONDAY.b00"},
  };
  for (const Case& c : kCases) {
    fs::remove_all(lanes);
    fs::create_directories(lanes);
    Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(c.system);
    RecapData().Scoring.Code = "abc";
    ASSERT_TRUE(ExportToFrontDesk(false, 0)) << c.system;
    bool written = false;
    for (const fs::directory_entry& e : fs::directory_iterator(lanes))
      written = written || e.path().filename().string().ends_with(c.file);
    EXPECT_TRUE(written) << c.system;
    ExpectMessages(
        {"Information has been updated.\r\nYou may need to re-send information to the lanes"});
  }
}

TEST_F(FrontDeskExportTest, AFailedExportIsReportedOnceForOneShiftOrSeveral) {
  struct Case {
    int system;
    bool twoShifts;
    const char* file;
    const char* said;
  } const kCases[] = {
      {kQubicaScoring, false, "MONDAY.r00", "Error:  Export Failed"},
      {1, false, "MONDAY.r00", "Error:  Export Failed"},
      {1, true, "MONDAY.r02", "Error:  Export Failed\r\n2 - Late   8:00 PM"},
  };
  for (const Case& c : kCases) {
    if (c.twoShifts) TwoShifts();
    Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(c.system);
    std::ofstream(lanes / c.file) << "old";
    const std::string question =
        "The file \"" + (lanes / c.file).string() + "\" exists\r\nDo you wish to over-write it?";
    messages.Answer(kResultNo);
    EXPECT_FALSE(ExportToFrontDesk(true, c.twoShifts ? 2 : 0)) << c.system;
    ExpectMessages({question, c.said});
  }
}

TEST_F(FrontDeskExportTest, AMovementIsConfirmedFirst) {
  SetLeagueLaneMovement({1, 2, 1, false});
  messages.Answer(kResultNo);
  EXPECT_FALSE(ExportToFrontDesk(true, 0));
  EXPECT_FALSE(fs::exists(lanes / "MONDAY.r00"));
  ExpectMessages(
      {"You have indicated the teams will Move pairs to the Right >>>------> after "
       "every 2 games. Are you sure you want this to happen?"});
  // Without questions the movement goes out as set.
  EXPECT_TRUE(ExportToFrontDesk(false, 0));
  EXPECT_TRUE(fs::exists(lanes / "MONDAY.r00"));
  ExpectMessages(
      {"Information has been updated.\r\nYou may need to re-send information to the lanes"});
}

TEST_F(FrontDeskExportTest, WeekTextsFollowTheLeague) {
  Rules().Set(rules::CurrentWeek, std::int16_t{1});
  EXPECT_EQ(AutoScoringCaption(), "Week 1 of 10  ---  January 5, 2027  ---  1/5/2027");
  EXPECT_EQ(ExportWeekLabel(), "Week 1    January 5, 2027");
  Rules().Set(rules::CurrentWeek, std::int16_t{10});
  EXPECT_FALSE(LeagueIsOver());
  Rules().Set(rules::ScoresEntered, std::uint8_t{1});
  EXPECT_TRUE(LeagueIsOver());
  EXPECT_EQ(ExportWeekLabel(), "League is over - Nothing to export");
}

TEST_F(FrontDeskExportTest, ClosingTheLeagueSendsTheLineup) {
  TScoringEvents scoring;
  events.OnLeagueClosing = [&scoring] { scoring.LeagueClosing(); };
  Close_League();
  EXPECT_TRUE(fs::exists(lanes / "MONDAY.r00"));
  ExpectMessages(
      {"Information has been updated.\r\nYou may need to re-send information to the lanes"});

  // Without a scoring system nothing is sent.
  fs::remove(lanes / "MONDAY.r00");
  Program().LeagueDefaults.ScoringSystem = 0;
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  Close_League();
  EXPECT_FALSE(fs::exists(lanes / "MONDAY.r00"));
}

// A league opened and closed again unchanged (for a backup, an upload) sends nothing; a
// change since the open sends the line-up again.
TEST_F(FrontDeskExportTest, TheLineupIsSentAtCloseOnlyWhenItChanged) {
  TScoringEvents scoring;
  events.OnLeagueOpenedForClose = [&scoring] { scoring.LeagueOpenedForClose(); };
  events.OnLeagueClosing = [&scoring] { scoring.LeagueClosing(); };
  const std::string sent =
      "Information has been updated.\r\nYou may need to re-send information to the lanes";
  const fs::path lineup = lanes / "MONDAY.r00";
  const struct {
    const char* what;
    bool change;
  } cases[] = {{"unchanged", false}, {"a week's date moved", true}, {"unchanged again", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Close_League();
    messages.Take();
    fs::remove(lineup);
    ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
    ExpectNoMessages();
    if (c.change) OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46393});
    Close_League();
    EXPECT_EQ(c.change, fs::exists(lineup));
    if (c.change)
      ExpectMessages({sent});
    else
      ExpectNoMessages();
    ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  }
}

TEST_F(FrontDeskExportTest, OnlyAChangedScoringSettingMarksTheLeagueForARecompute) {
  RecomputeLeagueIfChanged();
  SaveScoringSettings();
  EXPECT_EQ(0, Rules().Get(rules::NeedsRecompute)) << "copied back as they were";
  RecapData().Scoring.OptionByte ^= 0x01;
  SaveScoringSettings();
  EXPECT_EQ(255, Rules().Get(rules::NeedsRecompute));

  // The line-up sent at the close copies the settings back unchanged: the league is
  // stored up to date.
  TScoringEvents scoring;
  events.OnLeagueClosing = [&scoring] { scoring.LeagueClosing(); };
  Close_League();
  messages.Take();
  const test::Bytes stored = test::ReadBytes(folder.Path() / "MONDAY.nxr");
  ASSERT_GT(stored.size(), rules::NeedsRecompute.off);
  EXPECT_EQ(0, stored[rules::NeedsRecompute.off]);
}

}  // namespace
}  // namespace nrx
