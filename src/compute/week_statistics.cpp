#include "compute/week_statistics.h"

#include <algorithm>
#include <cstddef>

#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

const TLeagueRules& R() {
  return OpenLeague().Rules;
}

int Grouping() {
  const int g = R().Get(rules::StatsGrouping);
  return g >= 0 && g <= 2 ? g : 0;
}

int Columns() {
  return std::clamp<int>(R().Get(rules::StatsColumns), 0, 4);
}

// The value indices of the group columns, in order.
std::vector<int> GroupIndices() {
  switch (Grouping()) {
    case 1:
      return {StatIndex(1, 0), StatIndex(2, 0)};
    case 2:
      return {StatIndex(1, 1), StatIndex(2, 1), StatIndex(1, 2), StatIndex(2, 2)};
    default: {
      std::vector<int> v;
      for (int i = 0; i < Columns(); ++i) {
        const int sex = R().Get(rules::SexClassList[static_cast<std::size_t>(i)]);
        v.push_back(StatIndex(0, std::clamp(sex, 0, 4)));
      }
      return v;
    }
  }
}

enum class Cell { Decimal, Whole, Count };

std::string CellText(Cell kind, double value) {
  switch (kind) {
    case Cell::Decimal:
      return FormatNumberPicture("#0.00", value) + "#";
    case Cell::Whole:
      return std::to_string(static_cast<int>(value)) + "$";
    case Cell::Count:
      return IntToStrDashZero(static_cast<int>(value)) + "$";
  }
  return {};
}

template <class Values>
std::string Line(const std::string& label, Cell kind, const Values& values) {
  std::string line = label + "\t";
  if (Columns() < 2)
    line += kind == Cell::Decimal ? " #" : " $";
  else
    line += CellText(kind, values[0]);
  for (int i : GroupIndices()) line += CellText(kind, values[static_cast<std::size_t>(i)]);
  return line;
}

}  // namespace

TWeekStatistics& WeekStatistics() {
  static TWeekStatistics stats;
  return stats;
}

std::array<int, kSeriesRanges> SeriesRangeThresholds(int set) {
  std::array<int, kSeriesRanges> t{};
  auto steps = [&t](int from, int step, int n) {
    for (int k = 0; k < n; ++k) t[static_cast<std::size_t>(k)] = from + k * step;
  };
  switch (set) {
    case 1:
      steps(100, 25, 13);
      t[13] = 450, t[14] = 500, t[15] = 600, t[16] = 800;
      break;
    case 2:
      steps(100, 50, 17);
      break;
    case 3:
      steps(500, 25, 13);
      t[13] = 900, t[14] = 1000, t[15] = 1100, t[16] = 1200;
      break;
    case 4:
      steps(500, 50, 17);
      break;
    default:
      steps(400, 25, 17);
      break;
  }
  return t;
}

std::array<int, kGameRanges> GameRangeThresholds(int set) {
  switch (set) {
    case 1:
      return {60, 80, 100, 120, 140, 160, 180, 200, 300};
    case 2:
      return {50, 75, 100, 125, 150, 175, 200, 250, 300};
    case 3:
      return {125, 150, 175, 200, 225, 250, 275, 290, 300};
    case 4:
      return {400, 450, 500, 550, 600, 650, 700, 750, 800};
    case 5:
      return {200, 250, 300, 350, 400, 450, 500, 550, 600};
    case 6:
      return {300, 400, 450, 500, 550, 600, 650, 700, 800};
    case 7:
      return {600, 650, 700, 750, 800, 850, 900, 950, 1000};
    default:
      return {100, 125, 150, 175, 200, 225, 250, 275, 300};
  }
}

std::array<std::string, 6> StatisticsHeader() {
  std::array<std::string, 6> h;
  h[0] = "Interesting Statistics";
  if (Columns() >= 2) h[1] = "Over All";
  std::vector<std::string> names;
  switch (Grouping()) {
    case 1:
      names = {"Right Hand", "Left Hand"};
      break;
    case 2:
      names = {"Men/Right", "Men/Left", "Women/Rt", "Women/Lft"};
      break;
    default: {
      static const char* const kClasses[] = {"", "Men", "Women", "Boys", "Girls"};
      for (int i = 0; i < Columns(); ++i)
        names.push_back(kClasses[std::clamp<int>(
            R().Get(rules::SexClassList[static_cast<std::size_t>(i)]), 0, 4)]);
      break;
    }
  }
  for (std::size_t i = 0; i < names.size() && i + 2 < h.size(); ++i) h[i + 2] = names[i];
  return h;
}

std::vector<std::string> StatisticsLines(const TWeekStatistics& s) {
  std::vector<std::string> lines = {
      Line("How many people bowled", Cell::Whole, s.PeopleBowled),
      Line("Number of games bowled", Cell::Whole, s.GamesBowled),
      Line("Actual average of week's scores", Cell::Decimal, s.ActualAverage),
      Line("How many games above average", Cell::Whole, s.GamesAboveAverage),
      Line("How many games below average", Cell::Whole, s.GamesBelowAverage),
      Line("Pins above/below average per game", Cell::Decimal, s.PinsPerGame),
      Line("How many people raised average", Cell::Count, s.RaisedAverage),
      Line("        by this amount", Cell::Decimal, s.RaisedBy),
      Line("how many people went down", Cell::Count, s.LoweredAverage),
      Line("        by this amount", Cell::Decimal, s.LoweredBy),
      "\t",
      Line("League average before bowling", Cell::Decimal, s.AverageBefore),
      Line("League average after bowling", Cell::Decimal, s.AverageAfter),
      Line("Change in league average", Cell::Decimal, s.AverageChange),
      "\t",
  };
  const auto series = SeriesRangeThresholds(R().Get(rules::SeriesStatsRange));
  for (int k = kSeriesRanges; k >= 1; --k)
    lines.push_back(Line(std::to_string(series[static_cast<std::size_t>(k - 1)]) + "s", Cell::Count,
                         s.SeriesInRange[static_cast<std::size_t>(k)]));
  lines.push_back(Line("below " + std::to_string(series[0]), Cell::Count, s.SeriesInRange[0]));
  lines.emplace_back();
  const auto games = GameRangeThresholds(R().Get(rules::GameStatsRange));
  for (int k = kGameRanges; k >= 1; --k)
    lines.push_back(Line(std::to_string(games[static_cast<std::size_t>(k - 1)]) + "s", Cell::Count,
                         s.GamesInRange[static_cast<std::size_t>(k)]));
  lines.push_back(Line("below " + std::to_string(games[0]), Cell::Count, s.GamesInRange[0]));
  lines.emplace_back();
  return lines;
}

std::vector<TStatField> SplitStatisticsLine(const std::string& line) {
  std::vector<TStatField> fields;
  std::string text;
  for (char c : line) {
    if (c == '\t' || c == '#' || c == '$') {
      fields.push_back({text, c});
      text.clear();
    } else {
      text += c;
    }
  }
  if (!text.empty()) fields.push_back({text, '\t'});
  return fields;
}

bool IsRedStatField(const TStatField& field) {
  return field.Marker == '#' && StrToLongInt(field.Text) < 0;
}

}  // namespace nrx
