// The lanes of teams in a week, the loading of one pair of the week into the two team
// sides, the two per-game line-up copies of a team (games 1-2 and 3-4) that score
// entry keeps, and the range of team numbers and records the schedule uses.
#pragma once

#include <cstdint>

namespace nrx {

// The lane of team `teamNumber` in the current week (LaneOfTeam) or the report week
// (LaneOfTeamInWeek), never above the center's lanes; 0 when it does not bowl.
int LaneOfTeam(int teamNumber);
int LaneOfTeamInWeek(int teamNumber);
// The lane of the team's n-th appearance in the report week, for leagues of at least 4
// teams meeting two opponents a week; 0 otherwise.
int LaneOfTeamInSquad(int teamNumber, int n);

// Reads teams a and b of pair `pair` with their roster bowlers into sides 1 and 2
// (ReadTeamRoster: nothing posted) and notes the pair's block on them. 0 read; -99
// locked. The computation's pair work (compute/pair_work.h) reads and computes a pair.
int ReadPairSides(int pair, int a, int b, int firstGame);
// Notes on sides 1 (team a) and 2 (team b) the lane and the opponent of the block that
// starts at game `firstGame` (1: block 1, else block 2).
void NotePairBlock(int pair, int a, int b, int firstGame);
// The team at pairing position `position` of the current week; 0 when none.
int PairTeamAtPosition(int position);

// The ID and letter of position 1..12 of line-up copy k (1 or 2) made the side's roster
// entry; an ID outside 0..NextBowlerID becomes 0. The ID.
std::int16_t LineupSlotID(int k, int side, int position);
// Stores the side's roster as line-up copy k and writes the team record as it is.
int StoreWeekLineup(int k, int side);
// Adds the roster bowlers who have games this week to the other line-up copy.
void MergeRosterIntoLineup(int k, int side);

// Raises HighestTeamNumber and HighestTeamRecord to what the schedule uses; returns
// HighestTeamNumber.
int ComputeScheduleTeamRange();

}  // namespace nrx
