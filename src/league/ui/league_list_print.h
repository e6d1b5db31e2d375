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

}  // namespace nrx
