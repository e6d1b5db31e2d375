#include "reports/charts/weekly_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "compute/week_statistics.h"
#include "foundation/font_set_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_record.h"
#include "print/engine/chart_plotter.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

constexpr int kStatisticsReport = 18;
constexpr TColor kNavy = RGB(0, 0, 128);
// The note under the title; the program keeps no colour setting of its own for it.
constexpr TColor kNoteColour = kNavy;
constexpr int kSectionHeadings = 4;
constexpr int kSpecialLabels = 6;
constexpr int kDataFont = 10;

// A text in one of the font set's report fonts, at a size of its own.
void FontSetText(int font, std::string_view text, int size, float x, float width,
                 std::uint8_t align, std::uint8_t fontStyle, TColor colour) {
  TPrintEngine& e = PrintEngine();
  TStyleRec s;
  InitStyleRecord(s, "Arial", 0, kNoFill, 0, 0, align, kBlack, 10);
  e.CopyFontSetStyle(font, s);
  s.Set(style::Size, static_cast<std::int16_t>(size));
  s.Set(style::X, x);
  s.Set(style::Y, -1.0f);
  s.Set(style::Width, width);
  s.Set(style::Align, align);
  s.Set(style::FontStyle, fontStyle);
  if (colour != kNoFill) s.Set(style::Color, colour);
  e.PrnText(text, s);
}

const char* ClassName(int code) {
  static const char* const kNames[] = {"NoSex", "Men",   "Women",
                                       "Boys",  "Girls", "Sex-Not-Indicated"};
  return code >= 0 && code <= 5 ? kNames[code] : "";
}

std::vector<std::string> ColumnHeadings(int kind) {
  switch (kind) {
    case 1:
      return {"Right", "Left"};
    case 2:
      return {"M-Rt", "M-Left", "W-Rt", "W-Left"};
    default: {
      std::vector<std::string> names;
      const int count = std::min<int>(Rules().Get(rules::NumSexClasses), 4);
      for (int i = 0; i < count; ++i)
        names.emplace_back(
            ClassName(Rules().Get(rules::SexClassList[static_cast<std::size_t>(i)])));
      return names;
    }
  }
}

}  // namespace

void PrintStatisticsLine(const std::string& line) {
  std::vector<TStatField> fields = SplitStatisticsLine(line);
  // Text after the last marker is not printed.
  if (!fields.empty() &&
      (line.empty() || (line.back() != '\t' && line.back() != '#' && line.back() != '$')))
    fields.pop_back();
  float x = 3.5f;
  for (const TStatField& f : fields) {
    switch (f.Marker) {
      case '\t':
        FontSetText(kDataFont, f.Text, 11, 0.5f, 3.0f, kAlignRight, 0, kBlack);
        x = 3.5f;
        break;
      case '#':
        FontSetText(kDataFont, f.Text, 11, x, 0.75f, kAlignRight, 0,
                    IsRedStatField(f) ? kRed : kBlue);
        x += 0.75f;
        break;
      default:
        FontSetText(kDataFont, f.Text, 11, x, 0.55f, kAlignRight, 0, kBlack);
        x += 0.75f;
        break;
    }
  }
  PrintEngine().PrnNewLine();
}

namespace {

void PrintStatisticsPage(int kind) {
  TPrintEngine& e = PrintEngine();
  e.LineSpacing = 0.95f;
  e.PrnHalfLine();
  FontSetText(kSectionHeadings, WeeklyStatisticsTitle(kind), 12, 0.0f, 8.0f, kAlignLeft, kFontBold,
              kNoFill);
  e.PrnNewLine();
  if (kind != 0) {
    e.PrnTextAligned("Unless designated left handed, bowlers are considered right handed.", 9, "C",
                     0, -1, 8, true, true, false, kNoteColour, "Arial");
    e.PrnNewLine();
  }
  e.PrnHalfLine();
  const std::uint8_t heading = kFontUnderline;
  if (Rules().Get(rules::StatsColumns) >= 2)
    FontSetText(kSpecialLabels, "Over All", 10, 3.6f, 0.65f, kAlignCentre, heading, kNoFill);
  float x = 4.35f;
  for (const std::string& name : ColumnHeadings(kind)) {
    FontSetText(kSpecialLabels, name, 10, x, 0.65f, kAlignCentre, heading, kNoFill);
    x += 0.75f;
  }
  e.PrnNewLine();
  for (const std::string& line : StatisticsLines(WeekStatistics())) PrintStatisticsLine(line);
  e.LineSpacing = 1.0f;
}

// Chart 1 and 2 start from an empty range and take in every value above 50, at
// multiples of 50; chart 3 starts at -25 to 25 and takes in every value at multiples
// of 25.
struct TValueRange {
  double Bottom, Top;
  void Take(double v, double unit) {
    Top = std::max(Top, (std::floor(v / unit) + 1) * unit);
    Bottom = std::min(Bottom, std::floor(v / unit) * unit);
  }
  void Finish() {
    if (Top <= Bottom) {
      Top = Bottom + 50;
      Bottom = 0;
    }
  }
};

void ChartTitle(const TChartRec& c, std::string_view title) {
  PrintEngine().PrnTextInFont(title, "Arial", 10, static_cast<float>(c.Left),
                              static_cast<float>(c.Top - 0.18), 7.5f, kNavy, kFontBold, kAlignLeft,
                              0);
}

void StartChart(TChartRec& c, double top, double width, int pairs, int firstLane,
                const TValueRange& range) {
  c.Top = top;
  c.Left = 0.25;
  c.Height = 2.5;
  c.Width = width;
  c.Categories = static_cast<std::int16_t>(std::max(1, pairs));
  c.FirstCategoryNumber = firstLane;
  c.CategoryTitle = "Lanes:";
  c.AlternateTicks = false;
  c.ValueMinimum = range.Bottom;
  c.ValueMaximum = range.Top;
}

}  // namespace

std::string WeeklyStatisticsTitle(int statsKind) {
  switch (statsKind) {
    case 1:
      return "This Week's Statistics: Lefties vs Righties";
    case 2:
      return "Men & Women, Left & Right Handed Statistics";
    default:
      return "This Week's Statistics";
  }
}

TLaneGraphValues LaneGraphValues() {
  TLaneGraphValues v;
  const TLeagueRules& r = Rules();
  const int teams = std::min<int>(r.Get(rules::NumTeams), kHighestTeamNumber);
  v.Games = std::clamp<int>(r.Get(rules::GamesPerWeek), 0, kLaneGraphGames);
  v.FirstLane = std::max<int>(1, r.Get(rules::LaneTable[1]));
  const int week = std::clamp<int>(r.Get(rules::CurrentWeek), 0, 99);
  const TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(week)];
  for (int p = 1; p <= teams / 2; ++p) {
    double averages = 0, scores = 0;
    int teamsWithAverage = 0, scoredGames = 0;
    std::array<double, kLaneGraphGames> game{}, over{};
    std::array<int, kLaneGraphGames> counted{};
    for (int pos : {2 * p - 1, 2 * p}) {
      const int team = w.Get(week::Pairing[static_cast<std::size_t>(pos)]);
      if (team < 1 || team > teams || ReadTeamByNumber(team) != 0) continue;
      const TTeamRec& t = CurrentTeam().Team;
      double average = 0;
      int averaged = 0;
      for (int g = 1; g <= v.Games; ++g) {
        const std::size_t i = static_cast<std::size_t>(g - 1);
        const int sum = t.Get(team::AverageSum[static_cast<std::size_t>(g)]);
        const int score = t.Get(team::ScratchScore[static_cast<std::size_t>(g)]);
        if (sum > 0) {
          average += sum;
          ++averaged;
        }
        if (score <= 0) continue;
        game[i] += score;
        over[i] += score - sum;
        ++counted[i];
        scores += score;
        ++scoredGames;
      }
      if (averaged > 0) {
        averages += average / averaged;
        ++teamsWithAverage;
      }
    }
    TLanePairValues pair;
    if (teamsWithAverage > 0) pair.TeamAverage = averages / teamsWithAverage;
    if (scoredGames > 0) pair.ScoreAverage = scores / scoredGames;
    for (std::size_t i = 0; i < kLaneGraphGames; ++i)
      if (counted[i] > 0) {
        pair.GameScore[i] = game[i] / counted[i];
        pair.OverAverage[i] = over[i] / counted[i];
      }
    v.Pairs.push_back(pair);
  }
  return v;
}

double LaneGraphWidth(int teams, int chart) {
  double width = teams * 0.25 + 0.6;
  if (width > 7.5) width = teams * 0.1875 + 0.6;
  if (width > 7.5) width = 7.5;
  if (chart < 3 && width < 6) width = 5;
  if (chart == 3 && width < 5.25) width = 5.25;
  return width;
}

void PrintLaneGraphs() {
  TPrintEngine& e = PrintEngine();
  const TLaneGraphValues v = LaneGraphValues();
  const int teams = Rules().Get(rules::NumTeams);
  const int bowlers = Rules().Get(rules::BowlersPerTeam);
  const int pairs = static_cast<int>(v.Pairs.size());
  const float top = e.CurYIn;
  e.PrnSetTopPixels(0);

  TValueRange scoresRange{bowlers * 200.0, bowlers * 125.0};
  TValueRange overRange{-25, 25};
  for (const TLanePairValues& p : v.Pairs) {
    for (double value : {p.TeamAverage, p.ScoreAverage})
      if (value > 50) scoresRange.Take(value, 50);
    for (int g = 0; g < v.Games; ++g) {
      if (p.GameScore[static_cast<std::size_t>(g)] > 50)
        scoresRange.Take(p.GameScore[static_cast<std::size_t>(g)], 50);
      overRange.Take(p.OverAverage[static_cast<std::size_t>(g)], 25);
    }
  }
  scoresRange.Finish();
  if (overRange.Bottom < 0) overRange.Bottom -= 25;
  overRange.Finish();

  double y = top + 0.3;
  TChartRec c;
  InitChart(c);
  StartChart(c, y, LaneGraphWidth(teams, 1), pairs, v.FirstLane, scoresRange);
  ChartSetSeries(c, 1, kChartBar, "Team average per pair of lanes", 0, false, 0x22ACFF);
  ChartSetSeries(c, 2, kChartBar, "Average of scores bowled that day", 0, false, 0x1325C6);
  c.GroupedBars = true;
  ChartTitle(c, "Team Average vs Ave of Scores");
  DrawChart(c);
  for (int p = 1; p <= pairs; ++p) {
    ChartPlotPoint(c, 1, p, v.Pairs[static_cast<std::size_t>(p - 1)].TeamAverage);
    ChartPlotPoint(c, 2, p, v.Pairs[static_cast<std::size_t>(p - 1)].ScoreAverage);
  }

  y += 2.5 + 0.3;
  InitChart(c);
  StartChart(c, y, LaneGraphWidth(teams, 2), pairs, v.FirstLane, scoresRange);
  for (int g = 1; g <= v.Games; ++g)
    ChartSetSeries(c, g, kChartLineMarkers, "Team average for Game " + std::to_string(g), 0,
                   g % 2 == 0, c.Series[static_cast<std::size_t>(g)].Colour);
  c.SeriesCount = static_cast<std::uint8_t>(std::max(1, v.Games));
  ChartTitle(c, "Average of Scores for Each Game");
  DrawChart(c);
  for (int g = 1; g <= v.Games; ++g)
    for (int p = 1; p <= pairs; ++p)
      ChartPlotPoint(
          c, g, p,
          v.Pairs[static_cast<std::size_t>(p - 1)].GameScore[static_cast<std::size_t>(g - 1)]);

  y += 2.5 + 0.3;
  InitChart(c);
  StartChart(c, y, LaneGraphWidth(teams, 3), pairs, v.FirstLane, overRange);
  for (int g = 1; g <= v.Games; ++g)
    ChartSetSeries(c, g, kChartBar, "Game " + std::to_string(g), 0, false,
                   c.Series[static_cast<std::size_t>(g)].Colour);
  c.SeriesCount = static_cast<std::uint8_t>(std::max(1, v.Games));
  c.GroupedBars = true;
  ChartTitle(c, "Amount Over/Under Team Average");
  DrawChart(c);
  for (int g = 1; g <= v.Games; ++g)
    for (int p = 1; p <= pairs; ++p)
      ChartPlotPoint(
          c, g, p,
          v.Pairs[static_cast<std::size_t>(p - 1)].OverAverage[static_cast<std::size_t>(g - 1)]);
  e.PrnSetY(static_cast<float>(y + 2.5));
}

void PrintWeeklyStatistics(bool ownReport, bool statisticsPage, bool graphPage, double, bool web) {
  TPrintEngine& e = PrintEngine();
  const int kind = Rules().Get(rules::StatsGrouping);
  const std::string title = WeeklyStatisticsTitle(kind);
  if (ownReport) {
    const TReportDef& def = ReportDefs().Defs[kStatisticsReport];
    e.PrnPrepareRecording();
    e.PrnStartReport(true, true, title, 11, 8.5f, Rules().Get(rules::LeagueName), "", 0x1100,
                     def.Get(report_def::BlackInkOnly) == 0, true, def.Get(report_def::Fonts), true,
                     web ? 3 : def.Get(report_def::HeadingKind), false, true);
    e.PrnPageHeader();
  } else {
    e.PrnFitOrNewPage(8.5f);
  }
  if (statisticsPage) PrintStatisticsPage(kind);
  if (graphPage) {
    if (statisticsPage) e.PrnStartNewPage(true);
    PrintLaneGraphs();
    if (!ownReport) e.PrnFinishPage(true);
  }
  if (ownReport) e.PrnCloseReport(true, !web, 3);
  const TFontStyleTable factory = FontSets().FactoryStyleTable();
  FontSets().ApplyFontSet(factory);
}

}  // namespace nrx
