// Last week's top scores for immediate release: the games and series at the top of the
// week and every score above the league's thresholds, for the local paper.
#pragma once

namespace nrx {

// Prints the item into the running standing sheet.
void PrintPressTopScores();

}  // namespace nrx
