// A bowler's entry of the summary table, built from the bowler's record after every
// write and every read that recomputes the bowler.
#pragma once

#include "compute/league_tables.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"

namespace nrx {

// Builds the summary entry of `bowler` under the league's `rules` (the report block
// for the season keys, block 9 for this week's).
void BuildBowlerSummary(const TBowlerRec& bowler, const TLeagueRules& rules, TBowlerSummary& entry);

// Rebuilds the open league's summary entry of the bowler's ID; false, with the table
// untouched, when the ID has no entry (outside 0..1000).
bool RefreshBowlerSummary(const TBowlerRec& bowler);

}  // namespace nrx
