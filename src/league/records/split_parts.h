// Where the current week falls among the parts of a split season.
#pragma once

#include "league/records/rules_record.h"

namespace nrx {

// Sets CurrentSplitPart, SplitStartsThisWeek, SplitStartsNextWeek and
// SplitStartingPart for the record's CurrentWeek.
void RefreshSplitPart(TLeagueRules& rules);

}  // namespace nrx
