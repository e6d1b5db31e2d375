// The treasurer report from anywhere: opens the treasurer files first when they are not
// loaded (the main menu), then prints the one-week or the year-to-date report.
#pragma once

namespace nrx {

// `week` below 1: the treasurer's week. The engine's result, or -1 when the files could
// not be opened or the fee setup is not complete.
int PrintTreasurerReportYTD(bool toWeek, int week);

}  // namespace nrx
