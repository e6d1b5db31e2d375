// A bowler's week-by-week record, as the lines of the history report: one line per
// week the bowler has games for, with each game (its score code beside a score that
// was not bowled), the series and the running average.
#pragma once

#include <string>
#include <vector>

#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"

namespace nrx {

std::vector<std::string> BowlerHistoryLines(const TBowlerRec& b, const TLeagueRules& r);

// Told after the history report; the bowlers and the awards have nothing to do then
// yet.
inline void BowlerHook() {}
inline void AwardHistoryNoOp() {}

}  // namespace nrx
