#include "compute/match_play.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "compute/team_match.h"
#include "league/records/bowler_record.h"
#include "league/records/team_record.h"
#include "support/match_fixture.h"

namespace nrx {
namespace {

using test::kTeam1;
using test::kTeam2;
using test::TMatchBowler;
using test::TMatchTeam;

struct TBowlerPoints {
  std::int32_t Won, Lost, Unearned;
};

TBowlerPoints BowlerPoints(int side, int slot) {
  const TBowlerRec& b = SlotBowler(side, slot);
  return {b.Get(bowler::InBlock(9, bowler_block::PointsWon)),
          b.Get(bowler::InBlock(9, bowler_block::PointsLost)),
          b.Get(bowler::InBlock(9, bowler_block::PointsUnearned))};
}

void ExpectBowlerPoints(const TBowlerPoints& want, int side, int slot, const std::string& name) {
  const TBowlerPoints got = BowlerPoints(side, slot);
  EXPECT_EQ(want.Won, got.Won) << name << " side " << side << " slot " << slot << " won";
  EXPECT_EQ(want.Lost, got.Lost) << name << " side " << side << " slot " << slot << " lost";
  EXPECT_EQ(want.Unearned, got.Unearned)
      << name << " side " << side << " slot " << slot << " unearned";
}

class MatchPlayTest : public test::MatchFixture {
 protected:
  // Individual match points: one point a game and one for the series.
  void SetUp() override {
    MatchFixture::SetUp();
    SetRule(rules::LeagueFlags3, 1);
    for (std::size_t g = 1; g <= 3; ++g) SetRule(rules::MatchGamePoints, g, 1);
    SetRule(rules::MatchGamePoints, 7, 1);
    Derive();
  }
};

TEST_F(MatchPlayTest, EveryPositionMeetsItsOpponent) {
  ComputePair(kTeam1, kTeam2);
  // Handicap games, position by position (team 1 - team 2):
  //   1: 208-210 188-190 218-220, series 614-620
  //   2: 186-187 196-207 206-177, series 588-571
  //   3: 205-185 185-195 195-205, series 585-585 (a tie)
  //   4: 184-183 204-181 194-203, series 582-567
  const char* want1[] = {"2222", "2211", "1224", "1121"};
  const char* want2[] = {"1111", "1122", "2114", "2212"};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(want1[p - 1], BowlerCodes(1, p)) << "position " << p;
    EXPECT_EQ(want2[p - 1], BowlerCodes(2, p)) << "position " << p;
  }
  // Position 3: won game 1, lost games 2 and 3, tied the series (50 each way).
  ExpectBowlerPoints({100 + 50, 200 + 50, 0}, 1, 3, "position 3");
  ExpectBowlerPoints({0, 400, 0}, 1, 1, "position 1");
  EXPECT_EQ(21, SlotBowler(1, 1).Get(bowler::Opponent1));
  EXPECT_EQ(11, SlotBowler(2, 1).Get(bowler::Opponent1));

  // Team 1: four game wins and the series of positions 2 and 4 plus half of 3;
  // eight game losses, the series of position 1 and half of 3.
  EXPECT_EQ(650, Team(1).Get(team::MatchPointsWon[8]));
  EXPECT_EQ(950, Team(1).Get(team::MatchPointsLost[8]));
  EXPECT_EQ(950, Team(2).Get(team::MatchPointsWon[8]));
  // The week adds them to the team points (450 won, 50 lost).
  EXPECT_EQ(450 + 650, Team(1).Get(team::WeekPointsWon));
  EXPECT_EQ(50 + 950, Team(1).Get(team::WeekPointsLost));
  EXPECT_EQ(50 + 950, Team(2).Get(team::WeekPointsWon));
  // Game 1: team won 100, positions 3 and 4 won 200.
  EXPECT_EQ(100 + 200, Team(1).Get(team::WeekPointsWonByGame[1]));
}

TEST_F(MatchPlayTest, PointsKeptApartFromTheTeam) {
  SetRule(rules::MatchPointsApart, 2);
  ComputePair(kTeam1, kTeam2);
  EXPECT_EQ(0, Team(1).Get(team::MatchPointsWon[8]));
  EXPECT_EQ(450, Team(1).Get(team::WeekPointsWon));
  ExpectBowlerPoints({150, 250, 0}, 1, 3, "apart");
}

TEST_F(MatchPlayTest, PositionsSkipBlankAndPacerGames) {
  TTeamRec t;
  ClearTeam(t);
  const char* codes[] = {"SS", " S", "SS", "PS"};  // games 1 and 2 of slots 1..4
  for (int p = 1; p <= 4; ++p) {
    t.Set(team::RosterID[p], static_cast<std::int16_t>(p));
    for (int g = 1; g <= 2; ++g) t.Set(team::GameCode(p, g), codes[p - 1][g - 1]);
  }
  struct TCase {
    int Position, Game, Slot;
  };
  const TCase cases[] = {{1, 1, 1}, {2, 1, 3}, {3, 1, 0}, {2, 2, 2}, {4, 2, 4}, {9, 2, 0}};
  for (const TCase& c : cases)
    EXPECT_EQ(c.Slot, MatchPositionSlot(t, c.Position, c.Game))
        << "position " << c.Position << " game " << c.Game;
}

// One game a week, one bowler a team, no team handicap and no team points: the contest
// of the two bowlers alone, 2 points (200) a game.
class MatchRuleTest : public test::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    SetRule(rules::GamesPerWeek, 1);
    SetRule(rules::BowlersPerTeam, 1);
    SetRule(rules::LegalLineup, 0);
    SetRule(rules::FromRoster, 0);
    SetRule(rules::LeagueFlags3, 1);
    SetRule(rules::GamePoints, 1, 0);
    SetRule(rules::GamePoints, 7, 0);
    SetRule(rules::MatchGamePoints, 1, 2);
    SetRule(rules::MatchVsAbsentRule, 0);
    SetRule(rules::MatchVsAbsentPins, 10);
    Derive();
  }
};

TEST_F(MatchRuleTest, MissingPositions) {
  struct TCase {
    const char* Name;
    TMatchBowler M, N;
    int AbsentEarns, BothMissingRule, PetersonRows;
    int WantM, WantN;
    TBowlerPoints PointsM, PointsN;
    std::int32_t TeamUnearned2;  // team 2's individual unearned points of game 1
  };
  const TCase cases[] = {
      // 180 is not below 170 less 10.
      {"bowled beats absent",
       {1, ' ', 170, 0, {180}, "S"},
       {2, ' ', 160, 0, {150}, "A"},
       1,
       0,
       0,
       1,
       2,
       {200, 0, 0},
       {0, 200, 0},
       0},
      // 155 is below 160: the absent position wins, not earned; the points go unearned.
      {"absent wins not earned",
       {1, ' ', 170, 0, {155}, "S"},
       {2, ' ', 160, 0, {150}, "A"},
       0,
       0,
       0,
       2,
       7,
       {0, 200, 0},
       {0, 0, 200},
       200},
      {"absent wins earned",
       {1, ' ', 170, 0, {155}, "S"},
       {2, ' ', 160, 0, {150}, "A"},
       1,
       0,
       0,
       2,
       1,
       {0, 200, 0},
       {200, 0, 0},
       0},
      // Absent against dummy, split: each a tie not earned, half (100) lost and unearned.
      {"both missing split",
       {1, ' ', 170, 0, {150}, "A"},
       {2, ' ', 160, 0, {160}, "D"},
       0,
       2,
       0,
       8,
       8,
       {0, 100, 100},
       {0, 100, 100},
       0},
      // 30 pins over average: the (25, 49) row's 2 points on top of the game's 2; the
      // loser bowled its average, in the (0, 24) row: 1 point.
      {"peterson bonus",
       {1, ' ', 170, 0, {200}, "S"},
       {2, ' ', 150, 0, {150}, "S"},
       1,
       0,
       2,
       1,
       2,
       {400, 0, 0},
       {100, 200, 0},
       0},
  };
  for (const TCase& c : cases) {
    SetRule(rules::AbsentEarns, c.AbsentEarns);
    SetRule(rules::BothMissingRule, c.BothMissingRule);
    SetRule(rules::PetersonRangeCount, c.PetersonRows);
    const int rows[] = {0, 24, 1, 25, 49, 2};
    for (std::size_t i = 0; i < 6; ++i) SetRule(rules::PetersonRanges, i, rows[i]);
    Derive();
    ComputePair({1, ' ', {c.M}}, {2, ' ', {c.N}});
    EXPECT_EQ(c.WantM, SlotBowler(1, 1).Get(bowler::MatchResultHdcp[1])) << c.Name;
    EXPECT_EQ(c.WantN, SlotBowler(2, 1).Get(bowler::MatchResultHdcp[1])) << c.Name;
    ExpectBowlerPoints(c.PointsM, 1, 1, c.Name);
    ExpectBowlerPoints(c.PointsN, 2, 1, c.Name);
    EXPECT_EQ(c.TeamUnearned2, Team(2).Get(team::MatchPointsUnearned[1])) << c.Name;
  }
}

TEST_F(MatchRuleTest, WeekWithoutPointsGivesNoBonus) {
  SetRule(rules::PetersonRangeCount, 2);
  const int rows[] = {0, 24, 1, 25, 49, 2};
  for (std::size_t i = 0; i < 6; ++i) SetRule(rules::PetersonRanges, i, rows[i]);
  SetWeekPoints(0);
  ComputePair({1, ' ', {{1, ' ', 170, 0, {200}, "S"}}}, {2, ' ', {{2, ' ', 150, 0, {150}, "S"}}});
  ExpectBowlerPoints({0, 0, 0}, 1, 1, "no points");
  EXPECT_EQ(0, Team(1).Get(team::MatchPointsWon[1]));
  EXPECT_EQ(0, Team(1).Get(team::WeekPointsWon));
}

TEST_F(MatchRuleTest, PointsOverrideCountsOnceAWeek) {
  // Two games against two opponents: the block series contests are 10 and 11.
  SetRule(rules::GamesPerWeek, 2);
  SetRule(rules::OpponentsPerWeek, 2);
  Load(1, {1, ' ', {{1, ' ', 170, 0, {180, 180}, "SS"}}});
  Load(2, {2, ' ', {{2, ' ', 150, 0, {150, 150}, "SS"}}});
  SlotBowler(1, 1).Set(bowler::PointsOverride[0], std::int32_t{500});
  for (int firstGame : {1, 2}) {
    ComputeTeamMatch(1, firstGame);
    ComputeTeamMatch(2, firstGame);
  }
  EXPECT_EQ(500, BowlerPoints(1, 1).Won);
  // The override stands in for the bowler's wins (game 1's 200 among them), and goes to
  // the team once, not with each block series.
  EXPECT_EQ(0, Team(1).Get(team::MatchPointsWon[1]));
  EXPECT_EQ(500, Team(1).Get(team::MatchPointsWon[7]));
}

}  // namespace
}  // namespace nrx
