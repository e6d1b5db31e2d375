// The short statistics block beside a bowler in the address book: a heading, then
// value lines "value\label\" of the season's figures and the bowler's ages.
#pragma once

#include <string>
#include <vector>

#include "league/records/bowler_record.h"

namespace nrx {

// Empty for a new bowler (ID below 1) and one marked X; the high handicap lines only
// in a handicap league.
std::vector<std::string> StatisticsBlockItems(const TBowlerRec& b, bool handicapLeague);

struct TStatisticsItem {
  bool Heading = false;
  std::string Value;
  std::string Label;  // the heading's text for a heading
};
// An item taken apart at its backslashes (its first 30 characters).
TStatisticsItem SplitStatisticsItem(const std::string& item);

}  // namespace nrx
