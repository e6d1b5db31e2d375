#include "league/records/split_parts.h"

namespace nrx {

void RefreshSplitPart(TLeagueRules& r) {
  r.Set(rules::CurrentSplitPart, std::uint8_t{1});
  r.Set(rules::SplitStartsNextWeek, std::uint8_t{0});
  r.Set(rules::SplitStartsThisWeek, std::uint8_t{0});
  const int parts = r.Get(rules::SplitParts) > 8 ? 8 : r.Get(rules::SplitParts);
  if (parts <= 1) return;
  const int week = r.Get(rules::CurrentWeek);
  for (int p = 2; p <= parts; ++p) {
    int first = r.Get(rules::SplitStartWeeks[static_cast<std::size_t>(p - 1)]);
    if (first == week + 1) {
      r.Set(rules::SplitStartsNextWeek, std::uint8_t{1});
      r.Set(rules::SplitStartingPart, static_cast<std::uint8_t>(p));
    }
    if (first == week) {
      r.Set(rules::SplitStartsThisWeek, std::uint8_t{1});
      r.Set(rules::SplitStartingPart, static_cast<std::uint8_t>(p));
    }
  }
  for (int p = parts; p >= 1; --p) {
    if (r.Get(rules::SplitStartWeeks[static_cast<std::size_t>(p - 1)]) <= week) {
      r.Set(rules::CurrentSplitPart, static_cast<std::uint8_t>(p));
      break;
    }
  }
}

}  // namespace nrx
