// The bowler's history printed as a report into the preview: the history's title, its
// column heading and one line per week, in a fixed-pitch face so the columns line up.
#pragma once

#include <string>
#include <vector>

namespace nrx {

// `lines` as BowlerHistoryLines gives them (title, heading, rows); the preview's result.
int PrintBowlerHistory(const std::vector<std::string>& lines);

}  // namespace nrx
