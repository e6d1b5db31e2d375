// One week of a small league through the whole program path without screens: create,
// enter scores through the data store, recompute, close, reopen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "support/computed_league_events.h"
#include "support/four_team_league.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class LeagueCycleTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    InstallLeagueEvents(&computed);
  }
  test::TComputedLeagueEvents computed;
};

// Four teams of two, all with a book average of 150, one week of three games in a
// scratch league paying a point a game and a point for the series, pairs 1-2 and 3-4.
//   team 1: 150 160 170 / 140 140 140 -> 290 300 310, series 900
//   team 2: 200 100 150 / 130 150 170 -> 330 250 320, series 900
//   team 3: 120 180 150 / 160 160 160 -> 280 340 310, series 930
//   team 4: 175 125 150 / 150 150 150 -> 325 275 300, series 900
// 1-2: team 2 takes games 1 and 3, team 1 game 2, the series ties: 1.5 to 2.5.
// 3-4: team 4 takes game 1, team 3 games 2, 3 and the series: 3 to 1.
// Averages are pins / games (480/3 = 160, 420/3 = 140, 450/3 = 150) and the next
// handicap 90% of 200 less the average, truncated: 36, 54, 45. With no book games or
// book weeks the book average is not used, so week 1's games take the week's own
// average too (160 gives 36, not the 45 of 150).
TEST_F(LeagueCycleTest, AWeekOfScoresGivesTheStandingsWorkedOutByHand) {
  CreateFourTeamLeague("CYCLE");
  ExpectNoMessages();
  FillNumberedBowlers(true);
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NeedsRecompute, std::uint8_t{255});

  const struct {
    int team;
    std::int32_t won, lost;
    int place;
    int averages[2], handicaps[2];
  } want[] = {
      {1, 150, 250, 3, {160, 140}, {36, 54}},
      {2, 250, 150, 2, {150, 150}, {45, 45}},
      {3, 300, 100, 1, {150, 160}, {45, 36}},
      {4, 100, 300, 4, {150, 150}, {45, 45}},
  };
  auto check = [&](const char* when) {
    for (const auto& w : want) {
      const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(w.team)];
      EXPECT_EQ(w.won, row.PeriodPointsWon) << when << " team " << w.team;
      EXPECT_EQ(w.lost, row.PeriodPointsLost) << when << " team " << w.team;
      EXPECT_EQ(w.place, row.PlaceByColumn10) << when << " team " << w.team;
      for (int j = 0; j < 2; ++j) {
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(ids[w.team - 1][j], b)) << when;
        EXPECT_EQ(w.averages[j], b.Get(bowler::CurrentAverage)) << when << " team " << w.team;
        EXPECT_EQ(w.handicaps[j], b.Get(bowler::CurrentHandicap)) << when << " team " << w.team;
      }
    }
  };
  RecomputeLeagueIfChanged();
  EXPECT_EQ(0, r.Get(rules::NeedsRecompute));
  check("recomputed");

  Close_League();
  ClearOpenLeague();
  ASSERT_EQ(0, Open_League(folder.Path(), "CYCLE", false, false));
  check("reopened");
  ExpectNoMessages();
}

// A recompute after one that changed nothing works out no bowler's week: every pass takes
// the week worked out before from the same record under the same rules (the passes'
// own marks and counts aside).
TEST_F(LeagueCycleTest, ARecomputeOfUnchangedRecordsWorksOutNoWeekAgain) {
  CreateFourTeamLeague("ONCE");
  FillNumberedBowlers(true);
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  for (int again = 1; again <= 2; ++again) {
    r.Set(rules::NeedsRecompute, std::uint8_t{255});
    const std::uint64_t before = ReadWeeksWorkedOut();
    RecomputeLeagueIfChanged();
    EXPECT_EQ(before, ReadWeeksWorkedOut())
        << "recompute " << again << ": every record as the last one left it";
    EXPECT_EQ(0, r.Get(rules::NeedsRecompute));
  }
  ExpectNoMessages();
}

// The recompute writes back only what it changed: one changed score after a
// recompute still reaches every record it moves, on disk.
TEST_F(LeagueCycleTest, OneChangedScoreAfterARecomputeReachesTheDisk) {
  CreateFourTeamLeague("CHANGE");
  FillNumberedBowlers(true);
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();

  // Team 4's first bowler: 175 becomes 125, average 133 and handicap 60. Team 4 bowls
  // 275 275 300 with 105 a game against team 3's 280 340 310 with 81: 380-361, 380-421,
  // 405-391, series 1165-1173. Two points each, where it was 1 to 3.
  ASSERT_EQ(0, ReadTeamBowlers(1, 4));
  ASSERT_EQ(ids[3][0], SlotBowler(1, 1).Get(bowler::ID));
  SlotBowler(1, 1).Set(bowler::GameScore[1], std::int16_t{125});
  ASSERT_EQ(0, SaveTeamSlot(1));
  r.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  Close_League();
  ClearOpenLeague();
  ASSERT_EQ(0, Open_League(folder.Path(), "CHANGE", false, false));

  const struct {
    int team;
    std::int32_t won, lost;
    int place;
  } want[] = {{1, 150, 250, 4}, {2, 250, 150, 1}, {3, 200, 200, 2}, {4, 200, 200, 3}};
  for (const auto& w : want) {
    const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(w.team)];
    EXPECT_EQ(w.won, row.PeriodPointsWon) << "team " << w.team;
    EXPECT_EQ(w.lost, row.PeriodPointsLost) << "team " << w.team;
    EXPECT_EQ(w.place, row.PlaceByColumn10) << "team " << w.team;
  }
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[3][0], b));
  EXPECT_EQ(400 / 3, b.Get(bowler::CurrentAverage));
  EXPECT_EQ(60, b.Get(bowler::CurrentHandicap));  // 90% of 200 - 133
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
