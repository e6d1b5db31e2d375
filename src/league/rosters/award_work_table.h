// The awards' per-bowler work table: a count and one entry per bowler ID, where the
// weekly award run keeps the youth tournament qualifying list (entries 1..Count). The
// league only resets it when a league is opened, created or cleared.
#pragma once

#include <array>
#include <cstdint>

#include "league/records/bowler_record.h"

namespace nrx {

// Tournament 1 at index 0, tournament 2 at 1; the series of tournament t's qualifying
// week w at 2(t-1) + (w-1).
struct TAwardWorkEntry {
  std::int16_t BowlerID = 0;
  std::uint8_t Age = 0;  // as of August 1
  std::uint8_t SexClass = 0;
  std::array<std::uint8_t, 2> CountingWeek{};  // the qualifying week whose series counts
  std::array<std::int16_t, 4> Series{};
  std::array<std::int16_t, 2> Average{};
  std::array<std::int16_t, 2> Handicap{};
  std::array<std::int16_t, 2> SortKey{};
  std::array<std::uint8_t, 2> Mark{};      // 0 none, else the place among the qualifiers
  std::array<std::uint8_t, 2> Division{};  // 1..6; survives a reset
  std::uint8_t YouthFlags = 3;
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
