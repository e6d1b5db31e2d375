// Point money: what is left of the prize fund after the place prizes, paid out per
// point won in the season (team points, or a bowler's match points where they are kept
// apart), with every number of the calculation open to the treasurer's override.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/record_image.h"

namespace nrx {

// Overrides of one kind (14 bytes, twice in the treasurer header); a negative field is
// not set.
namespace point_money {
inline constexpr At<std::int32_t> Money{0};
inline constexpr At<std::int16_t> Teams{4};
inline constexpr At<std::int16_t> CalculatedWeeks{6};
inline constexpr At<std::int16_t> WeeksToUse{8};
inline constexpr At<std::int8_t> PointsPerSeries{10};
inline constexpr At<std::int16_t> TotalPoints{11};
inline constexpr At<std::uint8_t> Initialised{13};
}  // namespace point_money

struct TPointMoneySettings : RecordImage<14> {};

enum class TPointKind { Team, Match };

// The block of a kind as the treasurer header holds it, and back.
TPointMoneySettings PointMoneySettings(TPointKind kind);
void StorePointMoneySettings(TPointKind kind, const TPointMoneySettings& block);

// Prize money left for points: the estimated prize fund less the budgeted one.
std::int64_t PointMoneyLeft();

int TeamPointsPerSeries(bool toUse);
int MatchPointsPerSeries(bool toUse, int multiplier);

struct TPointMoney {
  std::int64_t PerPoint = 0;  // cents
  std::int64_t Possible = 0;  // points
  std::int64_t Fund = 0;      // cents
};
TPointMoney TeamPointMoney(bool toUse);
TPointMoney MatchPointMoney(bool toUse);

// The calculator grid: rows 1..8, columns 1 (team calculated), 2 (team to use),
// 3 (match calculated), 4 (match to use).
std::string PointMoneyCellText(int row, int column);
bool PointMoneyCellEditable(int row, int column);
// Stores a typed cell. 0 taken (or ignored), -1 refused (reported) so that the editor
// stays on the cell.
int CommitPointMoneyCell(int row, int column, const std::string& text);

// The season's team points so far over the schedule's teams, in whole points.
struct TPointsToDate {
  std::int64_t Earned = 0;
  std::int64_t Unearned = 0;
};
TPointsToDate TeamPointsToDate();
// The bowlers' match points so far where they are kept apart from the team points
// (otherwise nothing), in whole points.
TPointsToDate MatchPointsToDate();

// One line of the money list: sort key, name, whole points, the half mark, money.
struct TPointMoneyLine {
  std::int64_t SortKey = 0;
  std::string Name;
  std::int32_t Points = 0;  // whole points
  bool Half = false;
  std::int64_t Money = 0;  // cents
};
// Teams 1..N of the league by points won, highest first.
std::vector<TPointMoneyLine> BuildTeamMoneyList();
// The league's bowlers by match points won (no deleted bowler, no vacancy without points).
std::vector<TPointMoneyLine> BuildBowlerMoneyList();
// The line of `hundredths` points won at `perPoint` cents a point (list and printout).
TPointMoneyLine PointMoneyLine(std::string name, std::int64_t hundredths, std::int64_t perPoint,
                               std::int64_t possible);
// The list ordered by its sort keys.
void SortPointMoneyLines(std::vector<TPointMoneyLine>& lines);

}  // namespace nrx
