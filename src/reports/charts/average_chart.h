// The average chart: a table of the handicap that goes with every average of a range
// under a percentage-of-base rule. It needs no open league; its settings live in the
// program-wide "Avgchart.ini".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nrx {

struct TAverageChartSettings {
  int Percent = 90;
  int Base = 200;
  int Games = 1;  // 1 for standard handicapping, else the games of the series
  int AvgStart = 50;
  int AvgEnd = 250;
  int Columns = 4;  // side-by-side column sets on the page
};

// "Avgchart.ini" in the program folder.
std::filesystem::path AverageChartFile();
// Missing keys (or a missing file) give the defaults.
TAverageChartSettings ReadAverageChartSettings(const std::filesystem::path& file);
// Writes all six settings; 0, or -1 when the file could not be written.
int WriteAverageChartSettings(const std::filesystem::path& file, const TAverageChartSettings& s);

// (Base - average) x Games x Percent / 100 in whole numbers, truncated toward zero.
int AverageChartHandicap(const TAverageChartSettings& s, int average);

// The table's rows of four cells (average, mark, handicap, blank), from AvgStart on;
// the first average without a handicap ends the table with "-   " and AvgEnd.
std::vector<std::vector<std::string>> AverageChartRows(const TAverageChartSettings& s);

// "Average Chart - 90% of 200    " and the games when they are not 1.
std::string AverageChartTitle(const TAverageChartSettings& s);

// Records the chart and shows its preview; a start above the end is exchanged first
// (in the settings as well). The preview's result.
int PrintAverageChart(TAverageChartSettings& s);

}  // namespace nrx
