// The walk of the scoring export over the Bowler Search list: every listed bowler in
// list order, then every team as 30000 + its number, with the lane each bowls on.
#pragma once

#include <cstdint>

namespace nrx {

inline constexpr std::int32_t kTeamEntryBase = 30000;

// The ID of the first listed bowler, `index` its line; -1 when the list holds none.
std::int32_t FirstListedBowler(int& index);
// The next bowler after line `index`, and after the last bowler 30001, the first team
// (then `index` holds the entry itself); -1 past the league's last team.
std::int32_t NextListedBowler(int& index);
// The lane this week of team entry 30000 + n, or of a bowler's team; 0 when none.
int LaneOfEntry(std::int32_t entry);

}  // namespace nrx
