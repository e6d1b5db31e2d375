#include "planner/statistics_block.h"

#include <cstdio>

namespace nrx {

namespace {

// The season's report block of the bowler record.
constexpr std::size_t kReportBlock = 12;

template <class T>
std::string Line(T value, const char* label) {
  return std::to_string(value) + "\\" + label + "\\";
}

}  // namespace

std::vector<std::string> StatisticsBlockItems(const TBowlerRec& b, bool handicapLeague) {
  using namespace bowler;
  if (b.Get(ID) < 1 || b.Get(Status) == 'X') return {};
  char average[32];
  std::snprintf(average, sizeof average, "%.3f", static_cast<double>(b.Get(CurrentAverageExact)));
  std::vector<std::string> items = {
      "Bowler's Statistics",
      Line(b.Get(InBlock(kReportBlock, bowler_block::Pins)), "Pins"),
      Line(b.Get(InBlock(kReportBlock, bowler_block::Games)), "Games"),
      std::string(average) + "\\Average\\",
      Line(b.Get(InBlock(kReportBlock, bowler_block::HighGame)), "High Game"),
      Line(b.Get(InBlock(kReportBlock, bowler_block::ScratchSeries)), "High Series"),
  };
  if (handicapLeague) {
    items.push_back(
        Line(b.Get(InBlock(kReportBlock, bowler_block::HighHdcpGame)), "High HDCP Game"));
    items.push_back(
        Line(b.Get(InBlock(kReportBlock, bowler_block::HdcpSeries)), "High HDCP Series"));
  }
  items.push_back("");
  items.push_back(Line(static_cast<int>(b.Get(AgeNow)), "Current Age"));
  items.push_back(Line(static_cast<int>(b.Get(AgeOnAgeDate)), "Age as of August 1"));
  return items;
}

TStatisticsItem SplitStatisticsItem(const std::string& item) {
  const std::string text = item.substr(0, 30);
  const std::size_t slash = text.find('\\');
  if (slash == std::string::npos) return {true, "", text};
  const std::size_t end = text.find('\\', slash + 1);
  return {false, text.substr(0, slash),
          text.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1)};
}

}  // namespace nrx
