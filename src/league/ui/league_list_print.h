// The league open screen's printouts of its list: the brief list of the listed leagues
// and the week's schedule, a lane-by-time chart for each weekday. Both print the
// entries in their stored order.
#pragma once

#include <filesystem>
#include <vector>

#include "league/lifecycle/league_list.h"

namespace nrx {

// The preview's result.
int PrintLeagueList(const TLeagueList& list, const TLeagueListState& state);
// One page a weekday, Sunday first: each league of that day a bar over its lanes from
// its starting to its ending time, then its row. Reads each league's header (in a
// search, from the league's own folder, which becomes current).
int PrintLeagueSchedule(const TLeagueList& list, const TLeagueListState& state,
                        const std::vector<std::filesystem::path>& searchResult);

}  // namespace nrx
