// The two league-wide passes of a week. The first computes every pair of the current
// week, the league counters, the place points and the team totals; the second copies
// each team's places, prepares next week's line-ups with their averages and handicaps,
// fills next week's position round from the standings and computes next week's team
// handicaps. The standings ranking runs between the two (the callers run it).
// A team read that finds the league locked closes the league files and ends the pass.
#pragma once

namespace nrx {

void ComputeLeagueWeek();
void ComputeWeekResults();

}  // namespace nrx
