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
#include "awards/award_run_memo.h"
#include "compute/week_statistics.h"
#include "foundation/record_image.h"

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

// One award found by the weekly run, 22 bytes as the association forms read them.
namespace award_item {
inline constexpr At<std::int32_t> Key{0};  // category, sex class, bowler and kind
inline constexpr At<std::uint8_t> Week{4};
inline constexpr At<std::int16_t> Bowler{5};
inline constexpr At<std::uint8_t> Age{7};
inline constexpr At<std::int16_t> Kind{8};
inline constexpr At<std::int16_t> Score{10};
inline constexpr At<std::int16_t> Average{12};
inline constexpr At<std::uint8_t> PreviouslyEarned{14};
inline constexpr ArrayAt<std::int16_t> Games{15, 3};
inline constexpr At<std::uint8_t> GameInSet{21};  // 1..3 a game, 4 the series, 5 all
}  // namespace award_item

struct TAwardItem : RecordImage<22> {};

inline constexpr int kAwardItemCapacity = 900;

// The run's awards in ascending order of their key.
struct TAwardItems {
  std::int16_t Count = 0;
  std::array<TAwardItem, kAwardItemCapacity> Items{};
};

struct THighScoreEntry {
  std::int16_t Score = 0;
  std::int16_t Bowler = 0;
};

// Per sex class 1..4 (0 unused) the week's 100 best scores, best first.
using THighScoreTable = std::array<std::array<THighScoreEntry, 100>, 5>;

// The first and last list positions of a division after ranking.
struct TDivisionRanks {
  std::int16_t First = 0;
  std::int16_t Last = 0;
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

  // The weekly award run.
  TAwardItems AwardItems;
  THighScoreTable HighGameTable{};
  THighScoreTable HighSeriesTable{};
  // The associations whose rules apply to the bowler being examined: 1 ABC, 2 WIBC,
  // 3 YABA, 4 NABA (0 unused).
  std::array<bool, 5> AssociationFlags{};
  // The three games a youth emblem's award records (set 0).
  std::array<std::int16_t, 3> YouthTemplate{};
  // Per tournament 1, 2 (at 0, 1) and division 1..6 (at 0..5).
  std::array<std::array<TDivisionRanks, 6>, 2> YouthDivisionRanks{};
  // The item last added, from which its award record is built.
  TAwardItem LastAwardItem;
  // Set by a caller that wants the items without their award records.
  bool SuppressAwardRecords = false;
  // What the last run kept of each bowler.
  TAwardRunMemo RunMemo;
};

TAwardsState& Awards();

}  // namespace nrx
