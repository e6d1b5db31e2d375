// The week's "Interesting Statistics": the values the league statistics pass counts
// (each an array of 20 values indexed hand x 5 + sex) and the lines of the Stats page
// of the results screen, which the statistics printout prints as well.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

// Hand 0 all, 1 right, 2 left; sex 0 all, 1..4 men, women, boys, girls.
inline constexpr int StatIndex(int hand, int sex) {
  return hand * 5 + sex;
}

using TStatCounts = std::array<std::int16_t, 20>;
using TStatValues = std::array<float, 20>;

inline constexpr int kSeriesRanges = 17;
inline constexpr int kGameRanges = 9;

struct TWeekStatistics {
  TStatCounts PeopleBowled{};
  TStatCounts GamesBowled{};
  TStatValues ActualAverage{};
  TStatCounts GamesAboveAverage{};
  TStatCounts GamesBelowAverage{};
  TStatValues PinsPerGame{};  // above (positive) or below average per game
  TStatCounts RaisedAverage{};
  TStatValues RaisedBy{};
  TStatCounts LoweredAverage{};
  TStatValues LoweredBy{};
  TStatValues AverageBefore{};
  TStatValues AverageAfter{};
  TStatValues AverageChange{};
  // Index 0 the scores below the lowest threshold, k those from threshold k up.
  std::array<TStatCounts, kSeriesRanges + 1> SeriesInRange{};
  std::array<TStatCounts, kGameRanges + 1> GamesInRange{};
};

// The values of the current week, kept by the statistics pass.
TWeekStatistics& WeekStatistics();

// Thresholds t1..t17 of series set 0..4 and t1..t9 of game set 0..7 (set 0 for an
// unknown set).
std::array<int, kSeriesRanges> SeriesRangeThresholds(int set);
std::array<int, kGameRanges> GameRangeThresholds(int set);

// The texts of the page's header sections 0..5 for the rules' grouping.
std::array<std::string, 6> StatisticsHeader();

// The page's lines: a TAB ends the label, "#" a decimal cell and "$" a whole number.
std::vector<std::string> StatisticsLines(const TWeekStatistics& stats);

// One field of a line as the page draws it.
struct TStatField {
  std::string Text;
  char Marker = '\t';  // '\t' label, '#' decimal, '$' whole number
};
std::vector<TStatField> SplitStatisticsLine(const std::string& line);
// A decimal field is drawn red when its text read as a whole number is negative, so
// "-1.25" is red and "-0.50" is not.
bool IsRedStatField(const TStatField& field);

}  // namespace nrx
