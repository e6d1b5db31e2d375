#include "reports/lists/press_top_scores.h"

namespace nrx {

// Not printed yet.
void PrintPressTopScores() {}

}  // namespace nrx
