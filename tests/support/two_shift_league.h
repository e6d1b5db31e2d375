// Two shifts for a league of four lane positions: "Early" on positions 1-2 at 6 pm and
// "Late" on positions 3-4 at 8 pm.
#pragma once

#include "league/files/week_file.h"

namespace nrx::test {

inline void GiveTwoShifts(TLeagueRules& r) {
  r.Set(rules::NumSquads, std::uint8_t{2});
  const char* names[2] = {"Early", "Late"};
  for (std::size_t e = 0; e < 2; ++e) {
    r.Set(squad::Number(e), static_cast<std::uint8_t>(1 + 2 * e));
    r.Set(squad::LanesUsed(e), std::uint8_t{2});
    r.Set(squad::StartTime(e), (18.0 + 2.0 * static_cast<double>(e)) / 24.0);
    r.Set(squad::Name(e), names[e]);
  }
}

}  // namespace nrx::test
