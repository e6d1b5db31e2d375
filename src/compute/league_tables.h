// The computation's work tables of the open league: one summary entry per bowler ID,
// one standings row per team number, and the order lists the rankings fill. The
// computation rebuilds them from the league data and owns them; nothing writes them to
// a file, and the reports read them through ComputedTables().
#pragma once

#include <array>
#include <cstdint>

#include "league/records/bowler_record.h"

namespace nrx {

inline constexpr int kMaxTeamNumber = 200;  // standings rows and team lists: teams 0..200

// Key 10 of a bowler without an established average: no improvement to rank.
inline constexpr std::int16_t kNoImprovement = -32760;

// What the rankings, high-score lists and award checks need of one bowler, without
// reading the bowler's record. Columns c = 1..14 are the sort keys; column 15 is the
// average, whose not-eligible flag is the short-of-games flag.
struct TBowlerSummary {
  std::uint8_t Excluded = 1;  // status "X" or "Q": left out of every list
  std::uint8_t Division = 0;
  std::int32_t PointsLost = 0;      // half points
  std::int32_t PointsUnearned = 0;  // half points
  double PointsPercent = 0;
  float Average = 0;  // the bowler's average with its fraction
  // 0 other, 1 team member (regular or on loan), 2 quit, 3 not part of the league,
  // 4 vacancy, 5 permanent substitute.
  std::uint8_t StatusClass = 0;
  std::array<std::int16_t, 14> Keys{};         // column c at c - 1
  std::array<std::uint8_t, 15> NotEligible{};  // column c at c - 1; 15 short of games
  std::uint8_t SexClass = 0;
  std::uint8_t NotLeagueAwardEligible = 0;
  std::int16_t Games = 0;      // games of the report block
  std::int16_t WeekGames = 0;  // games bowled this week

  std::int16_t Key(int column) const { return Keys.at(static_cast<std::size_t>(column - 1)); }
  std::int16_t& Key(int column) { return Keys.at(static_cast<std::size_t>(column - 1)); }
  std::uint8_t ShortOfGames() const { return NotEligible[14]; }
};

// A team's summary for the standings, the results and the standing sheet.
struct TStandingRow {
  std::uint8_t RecordNumber = 0;  // low byte of the team record number
  std::uint8_t FullLineup = 0;
  std::uint8_t NotPreBowl = 0;
  std::uint8_t ByeOrDraw = 1;
  std::int32_t WeekPointsWon = 0;
  std::int32_t PeriodPointsWon = 0;
  std::int32_t PeriodPointsLost = 0;
  std::int32_t PeriodPointsUnearned = 0;
  float WinPercent = 0;
  std::int32_t SeasonSortKey = 0;
  std::int32_t ReportSortKey = 0;
  std::int16_t WeekScratchSeries = 0;
  std::array<std::int32_t, 10> ColumnKey{};   // column c at c - 1
  std::array<std::uint8_t, 9> NotEligible{};  // columns 1..9 at c - 1
  std::uint8_t PlaceByColumn9 = 0;
  std::uint8_t PlaceByColumn10 = 0;
  std::array<std::int16_t, 7> PlaceColumnScore{};  // place column c at c - 1 (7 the series)
  std::array<std::uint8_t, 7> PlaceColumnTeam{};   // team carried with place column c
  std::int16_t PlacePointsDoubled = 0;
  std::int16_t Division = 0;
  std::uint8_t WeekGameFlags = 0;
  std::array<std::uint8_t, 7> GameFlags{};  // game g at g - 1 (7 the series)
  std::uint8_t TeamByte56 = 0;
};

// List c - 1 holds, at positions 1..NumTeams, the team numbers in the order of
// standings column c.
using TTeamOrderLists = std::array<std::array<std::int16_t, kMaxTeamNumber + 1>, 11>;

// List c - 1 holds, at positions 1..Count, the listed bowler IDs in the order of
// summary column c.
struct TBowlerOrderLists {
  std::int16_t Count = 0;
  std::array<std::array<std::int16_t, kMaxBowlerID + 1>, 15> Lists{};
};

struct TLeagueTables {
  std::array<TBowlerSummary, kMaxBowlerID + 1> Summary{};
  std::array<TStandingRow, kMaxTeamNumber + 1> Rows{};
  TTeamOrderLists TeamOrder{};
  TBowlerOrderLists BowlerOrder{};
};

// The computation's own tables, to fill them.
TLeagueTables& LeagueTables();
// The same for the readers of standings and rankings (the reports), which change nothing.
const TLeagueTables& ComputedTables();

// Every order list back to identity order, every standings row and summary entry to
// its reset values: every bowler is excluded until its entry is rebuilt. A row keeps
// its period points won, column key 10 and place by column 10.
void ClearStandingsRows();

}  // namespace nrx
