#include "reports/charts/weekly_statistics.h"

namespace nrx {

// Not printed yet.
void PrintWeeklyStatistics(bool, bool, bool, double, bool) {}

}  // namespace nrx
