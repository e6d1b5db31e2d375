#include "compute/standing_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "compute/league_tables.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr int kPlaceSeriesColumn = 7;

int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, kMaxTeamNumber);
}

bool IsByeOrDraw(const TTeamRec& t) {
  const char kind = t.Get(team::Kind);
  return kind == 'B' || kind == 'D';
}

// The sort keys combine games won and pins; a season of perfect games would pass 32
// bits, so the key stops at the limit instead of wrapping into a low value.
std::int32_t SortKey(std::int64_t gamesWon, std::int64_t pins, bool gamesFirst) {
  const std::int64_t key = gamesFirst ? gamesWon * 1000000 + pins : gamesWon + pins * 1000;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      key, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int16_t ClampToInt16(std::int32_t v) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(
      v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

bool TeamHasWeekScores(const TTeamRec& t) {
  const int games = std::clamp<int>(Rules().Get(rules::GamesPerWeek), 0, 6);
  for (int g = 1; g <= games; ++g) {
    if (t.Get(team::CountedPositions[g]) > 0) return true;
    for (int p = 1; p <= kRosterSlots; ++p) {
      const char code = t.Get(team::GameCode(p, g));
      if (code != ' ' && code != '\0') return true;
    }
  }
  return false;
}

void PostTeamStandingRow(const TTeamRec& t) {
  const int number = t.Get(team::TeamNumber);
  if (number < 0 || number > kMaxTeamNumber) return;
  const TLeagueRules& r = Rules();
  TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(number)];
  const bool bye = IsByeOrDraw(t);
  const int byeMode = r.Get(rules::ByePointsMode);

  row.RecordNumber = static_cast<std::uint8_t>(t.Get(team::RecordNumber) & 0xFF);
  row.ByeOrDraw = bye ? 1 : 0;
  row.FullLineup = t.Get(team::FullLineupEveryGame);
  row.NotPreBowl = t.Get(team::AnyNotPrebowl);
  row.WeekPointsWon = t.Get(team::WeekPointsWon);

  const bool byeWithoutPoints = bye && byeMode < 2;
  row.ColumnKey[8] =
      byeWithoutPoints ? -1 : StandingsTotal(t, teamblock::Season, teamblock::PointsWon);
  row.ColumnKey[9] =
      byeWithoutPoints ? -1 : StandingsTotal(t, teamblock::PartToDate, teamblock::PointsWon);

  // Standings period: matches won and lost (high-school rules), the season, or the part.
  const std::uint16_t flags3 = r.Get(rules::LeagueFlags3);
  if (flags3 & (1u << 13)) {
    row.PeriodPointsWon = StandingsTotal(t, teamblock::Report, teamblock::MatchesWon);
    row.PeriodPointsLost = StandingsTotal(t, teamblock::Report, teamblock::MatchesLost);
    row.PeriodPointsUnearned = 0;
  } else {
    const int block = (r.Get(rules::SplitFlags) & 0x40) ? teamblock::Season : teamblock::PartToDate;
    row.PeriodPointsWon = StandingsTotal(t, block, teamblock::PointsWon);
    row.PeriodPointsLost = StandingsTotal(t, block, teamblock::PointsLost);
    row.PeriodPointsUnearned = StandingsTotal(t, block, teamblock::PointsUnearned);
  }

  const float decided =
      static_cast<float>(row.PeriodPointsWon) + static_cast<float>(row.PeriodPointsLost);
  if (decided > 0 && (!bye || byeMode == 2))
    row.WinPercent = static_cast<float>(row.PeriodPointsWon) * 100.0f / decided;
  else
    row.WinPercent = bye ? -0.001f : 0.0f;

  const std::uint8_t flags5 = r.Get(rules::LeagueFlags5);
  const bool gamesFirst = (flags5 & 0x04) != 0;
  const auto& pinsField = (flags5 & 0x08) ? teamblock::HdcpPins : teamblock::ScratchPins;
  row.SeasonSortKey = SortKey(t.Get(team::InBlock(teamblock::Season, teamblock::GamesWon)),
                              t.Get(team::InBlock(teamblock::Season, pinsField)), gamesFirst);
  row.ReportSortKey = SortKey(t.Get(team::InBlock(teamblock::Report, teamblock::GamesWon)),
                              t.Get(team::InBlock(teamblock::Report, pinsField)), gamesFirst);

  row.WeekScratchSeries = t.Get(team::ScratchScore[7]);
  row.Division = t.Get(team::Division);
  static constexpr At<std::int16_t> kHighs[4] = {teamblock::HighScratchGame,
                                                 teamblock::HighHdcpGame, teamblock::ScratchSeries,
                                                 teamblock::HdcpSeries};
  for (int c = 0; c < 8; ++c) {
    const int block = c < 4 ? teamblock::Report : teamblock::Week;
    row.ColumnKey[static_cast<std::size_t>(c)] =
        bye ? 0 : t.Get(team::InBlock(block, kHighs[c % 4]));
  }
  const std::uint8_t weekFlags = t.Get(team::GameFlags[0]);
  row.WeekGameFlags = Program().ExpertiseLevel == 3 ? (weekFlags & 0x1F) : weekFlags;
  for (int g = 1; g <= 7; ++g)
    row.GameFlags[static_cast<std::size_t>(g - 1)] = t.Get(team::GameFlags[g]);
  row.TeamByte56 = t.Get(team::PlacesOpen);

  if (r.Get(rules::PlacePointsGame) + r.Get(rules::PlacePointsSeries) > 0) {
    row.PlacePointsDoubled = 0;
    for (int c = 1; c <= 7; ++c) {
      const auto i = static_cast<std::size_t>(c - 1);
      row.PlaceColumnScore[i] = bye ? std::int16_t{0} : t.Get(team::HdcpScore[c]);
      row.PlaceColumnTeam[i] = static_cast<std::uint8_t>(number & 0xFF);
    }
  }
}

void PostTeamStandingRow(int side) {
  PostTeamStandingRow(TeamSides()[side].Team);
}

void AssignPlacePoints() {
  auto& rows = LeagueTables().Rows;
  const int n = TeamCount();
  for (int t = 1; t <= n; ++t) rows[static_cast<std::size_t>(t)].PlacePointsDoubled = 0;
  const TPointTables& points = RulesDerived().PointTables;
  const int games = std::min<int>(Rules().Get(rules::GamesPerWeek), 6);
  if (points.PlaceGame > 0)
    for (int c = 1; c <= games; ++c) AssignPlaceColumn(c);
  if (points.PlaceSeries > 0) AssignPlaceColumn(kPlaceSeriesColumn);
}

void AssignPlaceColumn(int c) {
  if (c < 1 || c > kPlaceSeriesColumn) return;
  auto& rows = LeagueTables().Rows;
  const auto col = static_cast<std::size_t>(c - 1);
  const int n = TeamCount();
  // Highest first; equal values keep their team order.
  struct TEntry {
    std::int16_t Score;
    std::uint8_t Team;
  };
  std::array<TEntry, kMaxTeamNumber + 1> sorted{};
  for (int i = 1; i <= n; ++i) {
    const TStandingRow& row = rows[static_cast<std::size_t>(i)];
    sorted[static_cast<std::size_t>(i)] = {row.PlaceColumnScore[col], row.PlaceColumnTeam[col]};
  }
  std::stable_sort(sorted.begin() + 1, sorted.begin() + 1 + n,
                   [](const TEntry& a, const TEntry& b) { return a.Score > b.Score; });
  for (int i = 1; i <= n; ++i) {
    TStandingRow& row = rows[static_cast<std::size_t>(i)];
    row.PlaceColumnScore[col] = sorted[static_cast<std::size_t>(i)].Score;
    row.PlaceColumnTeam[col] = sorted[static_cast<std::size_t>(i)].Team;
  }
  auto score = [&](int i) { return sorted[static_cast<std::size_t>(i)].Score; };
  auto holder = [&](int i) { return sorted[static_cast<std::size_t>(i)].Team; };

  const TPointTables& points = RulesDerived().PointTables;
  const TLeagueRules& r = Rules();
  std::int32_t v = c == kPlaceSeriesColumn ? points.PlaceSeries : points.PlaceGame;
  const int firstPlace =
      c == kPlaceSeriesColumn ? r.Get(rules::PlacePointsSeries) : r.Get(rules::PlacePointsGame);
  const std::int32_t step = firstPlace > n ? -200 : -100;

  std::int32_t groupSum = 0;
  int groupSize = 0;
  for (int place = 1; place <= n; ++place) {
    ++groupSize;
    groupSum += v;
    if (place == n || score(place) != score(place + 1)) {
      const std::int32_t share = 2 * groupSum / groupSize;
      for (int k = place - groupSize + 1; k <= place; ++k) {
        const int owner = holder(k);
        if (owner > kMaxTeamNumber) continue;
        TStandingRow& row = rows[static_cast<std::size_t>(owner)];
        row.PlacePointsDoubled = ClampToInt16(row.PlacePointsDoubled + share);
      }
      groupSum = 0;
      groupSize = 0;
    }
    v = std::max<std::int32_t>(v + step, 0);
  }
}

}  // namespace nrx
