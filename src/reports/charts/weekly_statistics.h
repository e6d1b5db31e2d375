// The week's interesting statistics as a printed page, and a page of lane graphs, as a
// report of their own or as the last pages of the standing sheet.
#pragma once

namespace nrx {

void PrintWeeklyStatistics(bool ownReport, bool statisticsPage, bool graphPage, double pageLength,
                           bool web);

}  // namespace nrx
