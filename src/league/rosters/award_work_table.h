// The awards' per-bowler work table: a count and one entry per bowler ID. The awards
// give the fields their meaning; the league only resets them when a league is opened,
// created or cleared.
#pragma once

#include <array>
#include <cstdint>

#include "league/rosters/league_tables.h"

namespace nrx {

struct TAwardWorkEntry {
  std::int16_t Value = 0;
  std::array<std::uint8_t, 4> Bytes{};
  std::array<std::int16_t, 10> Values{};
  std::array<std::uint8_t, 2> Flags{};
  std::array<std::uint8_t, 2> Kept{};  // survives a reset
  std::uint8_t Last = 3;
};

struct TAwardWorkTable {
  std::int16_t Count = 0;
  std::array<TAwardWorkEntry, kMaxBowlerID + 1> Entries{};
};

TAwardWorkTable& AwardWorkTable();

// Count 0; in every entry each field 0 except Kept, which keeps its bytes, and Last,
// which becomes 3.
void ClearBowlerWorkTable();

}  // namespace nrx
