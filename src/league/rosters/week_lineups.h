// The lanes of teams in a week, the loading of one pair of the week into the two team
// sides, the two per-game line-up copies of a team (games 1-2 and 3-4) that score
// entry keeps, and the range of team numbers and records the schedule uses.
#pragma once

#include <array>
#include <cstdint>

namespace nrx {

// Per pair and game, the sums over both teams of the pair: row g (1..6) for game g,
// row 0 the week; entry p (1..100) for pair p. The pair loader fills Average and
// Scratch; the week computation turns them into a team's values and fills OverAverage.
struct TPairGameSums {
  using TTable = std::array<std::array<std::int32_t, 101>, 7>;
  TTable Average{};
  TTable Scratch{};
  TTable OverAverage{};
};

TPairGameSums& PairGameSums();

// The lane of team `teamNumber` in the current week (LaneOfTeam) or the report week
// (LaneOfTeamInWeek), never above the center's lanes; 0 when it does not bowl.
int LaneOfTeam(int teamNumber);
int LaneOfTeamInWeek(int teamNumber);
// The lane of the team's n-th appearance in the report week, for leagues of at least 4
// teams meeting two opponents a week; 0 otherwise.
int LaneOfTeamInSquad(int teamNumber, int n);

// Reads teams a and b of pair `pair` into sides 1 and 2 and notes on each the lane and
// the opponent of the block that starts at game `firstGame`. 0 read; -99 locked.
int ReadPairSides(int pair, int a, int b, int firstGame);

// Loads pair `pair` of the current week into sides 1 and 2 for the opponent block that
// starts at game `firstGame` (1: block 1, else block 2), computes both sides, stores
// them and adds their game sums to PairGameSums. 0 done; -99 the league is locked.
int LoadWeekPair(int pair, int firstGame);

// Reads the side's bowlers in the order of line-up copy k (1 or 2).
void ReadLineupBowlers(int k, int side);
// Stores the side's roster as line-up copy k and writes the team record as it is.
int StoreWeekLineup(int k, int side);
// Adds the roster bowlers who have games this week to the other line-up copy.
void MergeRosterIntoLineup(int k, int side);

// Raises HighestTeamNumber and HighestTeamRecord to what the schedule uses; returns
// HighestTeamNumber.
int ComputeScheduleTeamRange();

}  // namespace nrx
