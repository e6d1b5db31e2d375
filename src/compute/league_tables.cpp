#include "compute/league_tables.h"

namespace nrx {

TLeagueTables& LeagueTables() {
  static TLeagueTables tables;
  return tables;
}

const TLeagueTables& ComputedTables() {
  return LeagueTables();
}

void ClearStandingsRows() {
  TLeagueTables& t = LeagueTables();
  for (int i = 0; i <= kMaxTeamNumber; ++i) {
    const auto n = static_cast<std::size_t>(i);
    for (auto& list : t.TeamOrder) list[n] = static_cast<std::int16_t>(i);
    TStandingRow& r = t.Rows[n];
    r.RecordNumber = 0;
    r.FullLineup = 0;
    r.NotPreBowl = 0;
    r.ByeOrDraw = 1;
    r.WeekPointsWon = 0;
    r.PeriodPointsLost = 0;
    r.PeriodPointsUnearned = 0;
    r.WinPercent = 0;
    r.SeasonSortKey = 0;
    r.ReportSortKey = 0;
    r.WeekScratchSeries = 0;
    for (int c = 0; c < 9; ++c) r.ColumnKey[static_cast<std::size_t>(c)] = 0;
    r.NotEligible.fill(0);
    r.PlaceByColumn9 = 0;
    for (std::size_t c = 0; c < 7; ++c) {
      r.PlaceColumnScore[c] = 0;
      r.PlaceColumnTeam[c] = static_cast<std::uint8_t>(c + 1);
      r.GameFlags[c] = 0;
    }
    r.WeekGameFlags = 0;
    r.PlacePointsDoubled = 0;
    r.Division = 0;
    r.TeamByte56 = 0;
  }
  for (int n = 0; n <= kMaxBowlerID; ++n) {
    const auto i = static_cast<std::size_t>(n);
    for (auto& list : t.BowlerOrder.Lists) list[i] = static_cast<std::int16_t>(n);
    TBowlerSummary& s = t.Summary[i];
    s.Excluded = 1;
    s.Division = 0;
    s.PointsLost = 0;
    s.PointsUnearned = 0;
    s.PointsPercent = 0;
    s.Keys.fill(0);
    for (std::size_t c = 0; c < 14; ++c) s.NotEligible[c] = 0;
    s.SexClass = 0;
  }
}

}  // namespace nrx
