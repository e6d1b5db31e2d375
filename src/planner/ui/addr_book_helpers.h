// Small helpers the files of the address book screen share: text into Qt and the team
// items of its lists.
#pragma once

#include <QString>
#include <algorithm>
#include <cstddef>
#include <string>

#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx::addr_book {

inline QString Q(const std::string& text) {
  return ToQString(text);
}

inline int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, 200);
}

inline std::string TeamItem(int t) {
  const std::string& name = OpenLeague().TeamNames[static_cast<std::size_t>(t)];
  return std::to_string(t) + " - " + (name.empty() ? "Team " + std::to_string(t) : name);
}

}  // namespace nrx::addr_book
