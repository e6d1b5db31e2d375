#include "reports/charts/average_chart.h"

#include <utility>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "print/styles/column_report.h"

namespace nrx {

namespace {

constexpr const char* kSection = "Settings";
constexpr float kSetGap = 0.25f;

}  // namespace

std::filesystem::path AverageChartFile() {
  return Program().ProgramFolder / "Avgchart.ini";
}

TAverageChartSettings ReadAverageChartSettings(const std::filesystem::path& file) {
  const TIniFile ini(file);
  TAverageChartSettings s;
  s.Percent = ini.ReadInteger(kSection, "Percent", s.Percent);
  s.Base = ini.ReadInteger(kSection, "Base", s.Base);
  s.Games = ini.ReadInteger(kSection, "Games", s.Games);
  s.AvgStart = ini.ReadInteger(kSection, "AvgStart", s.AvgStart);
  s.AvgEnd = ini.ReadInteger(kSection, "AvgEnd", s.AvgEnd);
  s.Columns = ini.ReadInteger(kSection, "Columns", s.Columns);
  return s;
}

int WriteAverageChartSettings(const std::filesystem::path& file, const TAverageChartSettings& s) {
  TIniFile ini(file);
  ini.WriteInteger(kSection, "Percent", s.Percent);
  ini.WriteInteger(kSection, "Base", s.Base);
  ini.WriteInteger(kSection, "Games", s.Games);
  ini.WriteInteger(kSection, "AvgStart", s.AvgStart);
  ini.WriteInteger(kSection, "AvgEnd", s.AvgEnd);
  ini.WriteInteger(kSection, "Columns", s.Columns);
  return ini.UpdateFile();
}

int AverageChartHandicap(const TAverageChartSettings& s, int average) {
  // In 64 bits: the spin edits bound the settings, a hand-edited file does not.
  const long long h = static_cast<long long>(s.Base - average) * s.Games * s.Percent / 100;
  return static_cast<int>(h);
}

std::vector<std::vector<std::string>> AverageChartRows(const TAverageChartSettings& s) {
  std::vector<std::vector<std::string>> rows;
  for (int a = s.AvgStart; a <= s.AvgEnd; ++a) {
    const int h = AverageChartHandicap(s, a);
    if (h <= 0) {
      rows.push_back({std::to_string(a), "-   " + std::to_string(s.AvgEnd), "0", ""});
      break;
    }
    rows.push_back({std::to_string(a), a % 5 == 0 ? "---" : "", std::to_string(h), ""});
  }
  return rows;
}

std::string AverageChartTitle(const TAverageChartSettings& s) {
  return "Average Chart - " + std::to_string(s.Percent) + "% of " + std::to_string(s.Base) +
         "    " + (s.Games == 1 ? std::string() : std::to_string(s.Games) + " games");
}

int PrintAverageChart(TAverageChartSettings& s) {
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  const std::string title = AverageChartTitle(s);
  e.PrnStartReport(true, true, "Average Chart", 11, 8.5f, title, "", 0x1100, true, true, -1, false,
                   8, false, true);
  e.PrnPageHeader();
  TabDefineColumn(1, "", "Average", 0, 0.8f, "Arial", 10, kBlue, 0, kAlignCentre);
  TabDefineColumn(2, "", "Handicap", -1, 0.8f, "Arial", 10, kBlue, 0, kAlignCentre);
  TabLayoutColumns(s.Columns, kSetGap);
  // The handicap is right-aligned: the last row's "-   " and the last average run past
  // the mark's column and would run into a left-aligned handicap.
  for (int c = 1; c <= 4; ++c)
    TabDefineSubColumn(c, 1, 1, 0, c == 1 ? 0.0f : -1.0f, 0.4f, "Arial", 10, kBlack, 0, 0,
                       c == 4   ? kAlignCentre
                       : c == 3 ? kAlignRight
                                : kAlignLeft);
  TabLayoutSubColumns(s.Columns, kSetGap);
  e.PrnNewLine();
  TabBeginReport(-1, 0);
  if (s.AvgEnd < s.AvgStart) std::swap(s.AvgStart, s.AvgEnd);
  for (const std::vector<std::string>& row : AverageChartRows(s)) {
    for (const std::string& cell : row) TabAddRowText(1, cell);
    TabNextRow(0);
  }
  TabEndTable();
  return e.PrnCloseReportPreview(true, 66);
}

}  // namespace nrx
