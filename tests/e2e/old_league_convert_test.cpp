// A league of the previous version, converted with the real league computation and the
// week cycle's archives: the new league opens at week 1 with the week's scores read
// back from its archive, and computes the averages, handicaps and standings worked out
// by hand from the old league's games.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "compute/computation_events.h"
#include "compute/league_tables.h"
#include "foundation/program_globals.h"
#include "league/convert/old_league_convert.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/four_team_league.h"
#include "support/league_test_support.h"
#include "support/old_league_files.h"
#include "support/test_league_events.h"
#include "weekly/week_archive_events.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class TConvertEvents final : public TComputationEvents,
                             public TWeekArchiveEvents,
                             public test::TTestBowlerDatabaseEvents,
                             public test::TTestOtherEvents,
                             public test::TTestAwardEvents,
                             public TLeagueEvents {};

std::int16_t BowlerId(int team, int slot) {
  return static_cast<std::int16_t>(2 * (team - 1) + slot);
}

class OldLeagueConvertTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    InstallLeagueEvents(&convertEvents);
    UseProgramFolders();
    LeagueOpenState() = TLeagueOpenState{};
    LeagueTables() = TLeagueTables{};
    Program().LeagueFolder = folder.Path() / "leagues";
    Program().CenterLanes = 40;
    fs::create_directories(Program().LeagueFolder);
    fs::create_directories(folder.Path() / "old");
  }
  void TearDown() override {
    ClearOpenLeague();
    LeagueTables() = TLeagueTables{};
    LeagueTest::TearDown();
  }

  // The four teams of two of the hand-worked week, in week 3 of the old league, with
  // the week's games in the archive of week 1. The old rules as such a league had
  // them: 90% of 200, a point a game and one for the series, scores up to 300.
  static test::TOldLeagueDesc HandWorkedLeague() {
    test::TOldLeagueDesc d = test::FourTeamOldLeague([](int t, int j) {
      const auto& g = test::kWeekScores[t - 1][j - 1];
      return std::vector<int>{g[0], g[1], g[2]};
    });
    d.Name = "Four Teams";
    d.CurrentWeek = 3;
    d.FirstWeekDate = 45360;
    d.EditRules = [](TOldLeagueRules& r) {
      for (std::size_t c = 0; c < 5; ++c) {
        r.Set(At<std::int16_t>{1104 + 2 * c}, std::int16_t{90});   // handicap percent
        r.Set(At<std::int16_t>{1114 + 2 * c}, std::int16_t{200});  // handicap base
        r.Set(At<std::int16_t>{1134 + 2 * c}, std::int16_t{999});  // handicap maximum
      }
      for (std::size_t g : {1, 2, 3, 7}) r.Set(At<std::int16_t>{1232 + 2 * g}, std::int16_t{1});
      r.Set(At<std::int16_t>{393}, std::int16_t{300});  // highest score
      r.Set(At<std::int16_t>{385}, std::int16_t{2});    // bowlers per team (legal line-up)
    };
    for (auto& b : d.Bowlers)
      b.Edit = [](TOldBowlerRec& rec) { rec.Set(old_bowler::BookAverage, std::int16_t{150}); };
    return d;
  }

  TConvertEvents convertEvents;
};

TEST_F(OldLeagueConvertTest, TheConvertedLeagueComputesWhatTheOldGamesGiveByHand) {
  const fs::path oldStem = folder.Path() / "old" / "FOURS";
  test::WriteOldLeague(oldStem, HandWorkedLeague());
  fs::path stem = oldStem;
  ASSERT_TRUE(ConvertOldLeague(stem, 100));
  ExpectMessages({"League has been converted and reset to week 1"});

  ASSERT_EQ(0, Open_League(Program().LeagueFolder, stem.string(), false, false));
  messages.Take();  // the open's note on a converted league
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::CurrentWeek));
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  for (const test::TWeekOutcome& w : test::kWeekOutcome) {
    SCOPED_TRACE("team " + std::to_string(w.team));
    const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(w.team)];
    EXPECT_EQ(w.won, row.PeriodPointsWon);
    EXPECT_EQ(w.lost, row.PeriodPointsLost);
    EXPECT_EQ(w.place, row.PlaceByColumn10);
    for (int j = 1; j <= 2; ++j) {
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(BowlerId(w.team, j), b));
      EXPECT_EQ(w.averages[j - 1], b.Get(bowler::CurrentAverage)) << "slot " << j;
      EXPECT_EQ(w.handicaps[j - 1], b.Get(bowler::CurrentHandicap)) << "slot " << j;
    }
  }
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
