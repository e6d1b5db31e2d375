#include "reports/lists/high_scores.h"

namespace nrx {

// Not printed yet.
void PrintSeasonHighs() {}
void PrintWeeklyHighs() {}
void PrintSeasonOverAverage() {}
void PrintWeeklyOverAverage() {}
void PrintHighAverages() {}
void PrintMostImproved() {}
void PrintLeastImproved() {}
void PrintHighMatchPoints() {}

}  // namespace nrx
