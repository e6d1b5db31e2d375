// The week's interesting statistics as a printed page, and a page of lane graphs, as a
// report of their own or as the last pages of the standing sheet.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace nrx {

// Prints the statistics page from the lines of the results screen's Stats page (the
// week's statistics as last counted) and the lane graph page, as asked. An own report
// is closed into the preview unless it is built for the web; the pages stay recorded.
void PrintWeeklyStatistics(bool ownReport, bool statisticsPage, bool graphPage, double pageLength,
                           bool web);

// One line of the Stats page on the statistics page: the label right-aligned to 3.5
// inches, then its values in 0.75-inch columns, decimals red when negative else blue.
void PrintStatisticsLine(const std::string& line);

// The page's title for the league's statistics grouping.
std::string WeeklyStatisticsTitle(int statsKind);

inline constexpr int kLaneGraphGames = 6;

// What the lane graphs plot, per pair of lanes p (index p - 1): the mean of the two
// teams' averages, the mean of their scores of the night, and per game the mean score
// and the mean amount over (or under) the team average. Teams and games without scores
// are left out; a pair without any is 0 (not plotted).
struct TLanePairValues {
  double TeamAverage = 0;
  double ScoreAverage = 0;
  std::array<double, kLaneGraphGames> GameScore{};
  std::array<double, kLaneGraphGames> OverAverage{};
};
struct TLaneGraphValues {
  std::vector<TLanePairValues> Pairs;
  int Games = 0;
  int FirstLane = 1;
};
// From the teams on each pair of lanes in the current week.
TLaneGraphValues LaneGraphValues();

// The width of lane graph 1, 2 or 3 for a number of teams.
double LaneGraphWidth(int teams, int chart);

// Prints the three lane graphs from the top of the current page area.
void PrintLaneGraphs();

}  // namespace nrx
