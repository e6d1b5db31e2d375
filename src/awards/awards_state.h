// Everything the awards keep in memory, program-wide: the definition table and its
// settings, the earned-award list with its filtered index, the two earned-bit tables and
// the working sums of the league statistics. One struct, one accessor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "awards/award_list.h"
#include "awards/award_records.h"
#include "compute/week_statistics.h"

namespace nrx {

inline constexpr int kAwardDefCapacity = 318;  // definitions; position 0 is the header
inline constexpr int kAwardsPerGroup = 31;     // one bit each of 2^0 .. 2^30
inline constexpr int kAwardGroups = 10;
inline constexpr int kAwardBowlers = 1000;  // bowler IDs 0..999

// Per bowler ID and group 1..10 the bits of the definitions earned.
using TAwardBits = std::array<std::array<std::uint32_t, kAwardGroups>, kAwardBowlers>;

// The bits of (bowler, group); 0 outside the table.
std::uint32_t AwardBitsOf(const TAwardBits& table, int bowler, int group);
// ORs `bit` into (bowler, group); nothing outside the table.
void AddAwardBits(TAwardBits& table, int bowler, int group, std::uint32_t bit);

// Zeroes one table.
void ClearAwardBits(TAwardBits& table);

// The standing sheet's high-score result table: 100 rows of 4 scores and its row count.
struct THighScoreRows {
  std::array<std::array<std::int16_t, 4>, 100> Rows{};
  int Count = 0;
};

struct TAwardsState {
  // The definitions: 0 the header, 1..AwardDefCount those in use, in file order.
  std::array<TAwardDefRec, kAwardDefCapacity + 1> AwardDefs{};
  std::int32_t AwardDefCount = 0;
  std::int32_t NextAwardId = 0;
  std::array<std::string, kAwardGroups + 1> AwardGroupNames;  // by group; 0 is no group
  std::uint8_t PressSheetStandings = 0;
  std::uint8_t PressSheetLastWeekAwards = 0;
  std::int32_t PressSheetStandingsKind = 0;
  std::int16_t Carried115 = 0;  // header values kept from load to save as they are
  std::int16_t Carried117 = 0;
  // The last load stopped early (a read error, a file beyond the capacities or with a
  // short tail): saving would write a short table over the files, so it is refused.
  bool DefinitionsIncomplete = false;

  tAwardList AwardList;
  std::vector<int> FilteredAwards;
  std::vector<std::string> FilteredAwardHeadings;
  TAwardBits PriorAwardBits{};
  TAwardBits WeekAwardBits{};

  // The league statistics' pin sums over and under average, which the page does not
  // show but the net pins per game are made of.
  TStatCounts PinsOver{};
  TStatCounts PinsUnder{};
  std::uint8_t StatsMode = 0;  // the mode the statistics were last finished for

  THighScoreRows HighScoreRows;
};

TAwardsState& Awards();

}  // namespace nrx
