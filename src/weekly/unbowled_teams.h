// Teams that bowled nothing in the current week: moving on counts their games as
// forfeits, which the user is asked about first.
#pragma once

#include <vector>

namespace nrx {

// The team numbers of the current week's pairs (byes left out) without a single game
// entered this week, in the order of the pairs.
std::vector<int> TeamsWithoutScores();

// Before the league leaves the current week for the later week `newWeek`: true when
// every team has scores, or the user agrees that the teams named will forfeit theirs.
bool ConfirmForfeitedTeams(int newWeek);

}  // namespace nrx
