// Yes/no bytes of the league rules. A flag is on whenever it is not 0: the default
// rules store 255 for yes, the rules editor stores 1.
#pragma once

#include <cstdint>

#include "league/records/rules_record.h"

namespace nrx {

inline bool RuleOn(const TLeagueRules& r, At<std::uint8_t> flag) {
  return r.Get(flag) != 0;
}

}  // namespace nrx
