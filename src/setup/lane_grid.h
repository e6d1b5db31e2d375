// The lane assignments of one week as the lane form shows them: one row per pair of
// lanes with the two teams that meet there, and storing a row changed by hand.
#pragma once
#include <string>
#include <vector>

namespace nrx {

struct TLanePair {
  int LaneA = 0, LaneB = 0;  // the pair's lanes (lane table)
  int TeamA = 0, TeamB = 0;  // 0: none
  bool HasB = true;          // false: the last position of an odd week, the week off
};

// The pairs of week 1..99 of OpenLeague().Weeks; empty outside.
std::vector<TLanePair> WeekLanePairs(int week);
// "1-2".
std::string LanePairText(const TLanePair& pair);
// Puts the teams of `pairs` into the week's positions; team numbers outside the week are
// stored as 0 for the pairing check to fill. When a position changed the week is marked
// as assigned by hand and its pairings are checked (VerifyWeekPairings, which tells the
// user of every correction). True when a position changed.
bool StoreWeekLanePairs(int week, const std::vector<TLanePair>& pairs);

// Writes the season's schedule and the rules that hold its lane table in one saved
// change, so that a kill never leaves the one without the other. 0, or -1 when a write
// failed (the record file has told the user) and the change was undone.
int SaveLaneSchedule();

}  // namespace nrx
