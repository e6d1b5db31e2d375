#include "league/rosters/week_lineups.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

using Ids = std::vector<std::int16_t>;

class WeekLineupTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    AddSmallTeams();
    Program().CenterLanes = 24;
    const std::uint8_t lanes[] = {0, 5, 6, 30, 8, 1, 2, 3, 4};
    for (std::size_t i = 1; i < std::size(lanes); ++i)
      OpenLeague().Rules.Set(rules::LaneTable[i], lanes[i]);
  }
  void TearDown() override {
    Program().CenterLanes = 0;
    TeamFixture::TearDown();
  }
  static void SetPairing(int weekNumber, const std::vector<int>& teams) {
    TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(weekNumber)];
    for (std::size_t i = 0; i < teams.size(); ++i)
      w.Set(week::Pairing[i + 1], static_cast<std::uint8_t>(teams[i]));
  }
  static Ids Copy(const TTeamRec& t, int k) {
    Ids ids;
    for (int p = 1; p <= 12; ++p) ids.push_back(t.Get(team::LineupID(k)[p]));
    while (!ids.empty() && ids.back() == 0) ids.pop_back();
    return ids;
  }
};

TEST_F(WeekLineupTest, LanesOfTeamsInTheCurrentAndTheReportWeek) {
  SetPairing(2, {3, 1, 4, 2, 3, 1, 4, 2});
  OpenLeague().Rules.Set(rules::OpponentsPerWeek, std::uint8_t{2});
  struct TCase {
    const char* name;
    int lane;
    int expected;
  } const cases[] = {
      {"team 1 this week", LaneOfTeam(1), 5},
      {"a lane above the center's lanes", LaneOfTeam(3), 24},
      {"a team not in the list", LaneOfTeam(7), 0},
      {"team 1 in the report week", LaneOfTeamInWeek(1), 6},
      {"second appearance of team 3", LaneOfTeamInSquad(3, 2), 1},
      {"first appearance of team 4", LaneOfTeamInSquad(4, 1), 24},
      {"no third appearance", LaneOfTeamInSquad(2, 3), 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.expected, c.lane) << c.name;

  OpenLeague().Rules.Set(rules::OpponentsPerWeek, std::uint8_t{1});
  EXPECT_EQ(0, LaneOfTeamInSquad(3, 2)) << "one opponent a week";
  OpenLeague().Rules.Set(rules::OpponentsPerWeek, std::uint8_t{2});
  OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{3});
  EXPECT_EQ(0, LaneOfTeamInSquad(3, 1)) << "three teams";
}

TEST_F(WeekLineupTest, OnlyBowlersWithGamesJoinTheOtherCopy) {
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  TTeamRec& t = TeamSides()[1].Team;
  t.Set(team::RosterID[3], ids[4]);
  t.Set(team::RosterLetter[3], 'T');
  ReadSlotBowler(1, 3, ids[4]);
  const std::int16_t pins[] = {0, 512, 0, 480};
  for (int p = 1; p <= 3; ++p)
    SlotBowler(1, p).Set(bowler::InBlock(9, bowler_block::ScratchSeriesAll), pins[p]);

  struct TCase {
    const char* name;
    Ids before;
    Ids after;
  } const cases[] = {
      {"added at the first empty place", {ids[0], 0, 99}, {ids[0], ids[4], 99}},
      {"a full copy", Ids(12, 99), Ids(12, 99)},
  };
  for (const TCase& c : cases) {
    for (int p = 1; p <= 12; ++p) {
      const auto i = static_cast<std::size_t>(p - 1);
      t.Set(team::Lineup2ID[p], i < c.before.size() ? c.before[i] : std::int16_t{0});
    }
    MergeRosterIntoLineup(1, 1);
    EXPECT_EQ(c.after, Copy(t, 2)) << c.name;
  }
  EXPECT_EQ('T', t.Get(team::Lineup2Letter[2])) << "the roster letter comes along";
}

TEST_F(WeekLineupTest, AStoredLineupIsReadBackInItsOrder) {
  ASSERT_EQ(0, ReadTeamRoster(1, 2));
  TTeamRec& t = TeamSides()[1].Team;
  t.Set(team::RosterID[1], ids[3]);
  t.Set(team::RosterID[2], ids[2]);
  t.Set(team::Division, std::uint8_t{9});  // stored as it is, without repairs
  ASSERT_EQ(0, StoreWeekLineup(2, 1));
  EXPECT_EQ(t, StoredTeam(2));
  EXPECT_EQ((Ids{ids[3], ids[2]}), Copy(StoredTeam(2), 2));

  ExpectNoMessages();
}

// The store reads a pair as it is and notes the block's lanes and opponents; the
// computation's pair work computes it (compute/pair_work.h).
TEST_F(WeekLineupTest, APairIsReadWithItsBlocksLanesAndOpponents) {
  struct TCase {
    int firstGame;
    int block;
  } const cases[] = {{1, 1}, {4, 2}};
  for (const TCase& c : cases) {
    ASSERT_EQ(0, ReadPairSides(2, 3, 4, c.firstGame)) << c.firstGame;
    const TTeamRec& three = TeamSides()[1].Team;
    const TTeamRec& four = TeamSides()[2].Team;
    EXPECT_EQ(3, three.Get(team::TeamNumber)) << c.firstGame;
    EXPECT_EQ(ids[5], SlotBowler(1, 2).Get(bowler::ID)) << c.firstGame;
    EXPECT_EQ(24, three.Get(team::BlockLane[c.block])) << c.firstGame;  // 30 on 24 lanes
    EXPECT_EQ(4, three.Get(team::BlockOpponent[c.block])) << c.firstGame;
    EXPECT_EQ(8, four.Get(team::BlockLane[c.block])) << c.firstGame;
    EXPECT_EQ(3, four.Get(team::BlockOpponent[c.block])) << c.firstGame;
    EXPECT_EQ(4, PairTeamAtPosition(4)) << c.firstGame;
  }
  ExpectNoMessages();
}

TEST_F(WeekLineupTest, TheScheduleTeamRangeCoversEveryWeek) {
  OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{8});
  PlainOrder(8);
  TWeekRec& w = OpenLeague().Weeks[5];
  w.Set(week::WeekTeamCount, std::uint8_t{10});
  w.Set(week::TeamRecordOf[9], std::uint8_t{15});
  OpenLeague().Weeks[6].Set(week::TeamRecordOf[50], std::uint8_t{60});  // beyond any count
  EXPECT_EQ(10, ComputeScheduleTeamRange());
  EXPECT_EQ(10, OpenLeague().Rules.Get(rules::HighestTeamNumber));
  EXPECT_EQ(15, OpenLeague().Rules.Get(rules::HighestTeamRecord));
}

}  // namespace
}  // namespace nrx
