// Lane texts of the open league for reports, recap sheets and the scoring export.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nrx {

// The lane pair a lane belongs to: the odd lane is the lower one.
int OddLaneOf(int lane);   // lane - 1 for an even lane, else the lane
int EvenLaneOf(int lane);  // lane + 1 for an odd lane, else the lane

// The teams at the two positions of pair `pair` in week `week`, each right-aligned in
// two places, joined by "-"; empty for a week or pair outside the schedule.
std::string PairLanesText(int week, int pair);
// The lanes of pair `pair` from the league's lane table, "a-b"; empty outside 1..100.
std::string LanePairText(int pair);
// The odd-even pair of a lane, "7-8" for lane 7 and for lane 8.
std::string LanePairOfLaneText(int lane);

// The 201 lane-table entries (position i at index i).
void GetLaneMap(std::array<std::int16_t, 201>& lanes);

}  // namespace nrx
