#include "reports/lists/season_summary.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "compute/league_tables.h"
#include "foundation/locale_values.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_printing.h"

namespace nrx {

namespace {

constexpr int kDataFont = 10;  // "Data: names, scores, averages"
constexpr int kSeasonStandings = 9;
constexpr int kHighAverage = 15;
constexpr int kAverageGamesAbove = 20;

struct TSummaryState {
  int Association = 1;
  bool Filled = false;
};
TSummaryState& Summary() {
  static TSummaryState state;
  return state;
}

void DataLine(std::string_view text, float width) {
  TPrintEngine& e = PrintEngine();
  TStyleRec s = e.CurrentStyle;
  StyleFromFontSet(kDataFont, s);
  s.Set(style::Size, std::int16_t{8});
  s.Set(style::X, 0.5f);
  s.Set(style::Y, 0.0f);
  s.Set(style::Width, width);
  s.Set(style::Align, kAlignLeft);
  s.Set(style::Rule, std::uint8_t{1});
  e.PrnText(text, s);
}

int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, kMaxTeamNumber);
}

std::string TeamName(int team) {
  return team >= 1 && team <= kMaxTeamNumber ? TeamNameTable()[static_cast<std::size_t>(team)]
                                             : std::string();
}

bool SexFits(int association, int sex) {
  switch (association) {
    case 1:
      return sex == 1;
    case 2:
      return sex == 2;
    case 3:
      return sex == 3 || sex == 4;
    default:
      return true;
  }
}

bool Belongs(const TBowlerRec& b, int association) {
  FindBowlerAssociations(b);
  return association >= 1 && association <= 4 &&
         Awards().AssociationFlags[static_cast<std::size_t>(association)];
}

double AverageOf(const TBowlerRec& b) {
  const std::int32_t games = b.Get(bowler::InBlock(11, bowler_block::Games));
  return games > 0 ? static_cast<double>(b.Get(bowler::InBlock(11, bowler_block::Pins))) / games
                   : 0;
}

std::string TwoDecimals(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string out = buf;
  std::replace(out.begin(), out.end(), '.', Locale().DecimalSeparator);
  return out;
}

}  // namespace

void SummaryText(std::string_view text, std::string_view font, int size, float x, int colour,
                 int fontStyle) {
  PrintEngine().PrnFontText(text, font, size, x, 0, 0, static_cast<TColor>(colour),
                            static_cast<std::uint8_t>(fontStyle), false, kAlignLeft);
}

int FindSummaryWinner(bool teamRow, int category) {
  const TLeagueTables& t = ComputedTables();
  if (teamRow) {
    if (category < 1 || category > 10 || TeamCount() < 1) return 0;
    const int team = t.TeamOrder[static_cast<std::size_t>(category - 1)][1];
    return team > 0 && t.Rows[static_cast<std::size_t>(team)]
                               .ColumnKey[static_cast<std::size_t>(category - 1)] > 0
               ? team
               : 0;
  }
  const int a = Summary().Association;
  if (category != kHighAverage) {
    if (category < 1 || category > 14) return 0;
    const int count = std::clamp<int>(t.BowlerOrder.Count, 0, kMaxBowlerID);
    for (int p = 1; p <= count; ++p) {
      const int id =
          t.BowlerOrder.Lists[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(p)];
      TBowlerRec b;
      if (id < 1 || read_any_bowler(static_cast<std::int16_t>(id), b) != 0) continue;
      if (Belongs(b, a)) return id;
    }
    return 0;
  }
  int bestMember = 0, bestFitting = 0;
  double memberAverage = 0, fittingAverage = 0;
  const int last = std::clamp<int>(Rules().Get(rules::NextBowlerID) - 1, 0, kMaxBowlerID);
  for (int id = 1; id <= last; ++id) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0) continue;
    if (b.Get(bowler::InBlock(11, bowler_block::Games)) <= kAverageGamesAbove) continue;
    const double average = AverageOf(b);
    if (SexFits(a, b.Get(bowler::SexClass)) && average > fittingAverage) {
      fittingAverage = average;
      bestFitting = id;
    }
    if (Belongs(b, a) && average > memberAverage) {
      memberAverage = average;
      bestMember = id;
    }
  }
  return bestMember > 0 ? bestMember : bestFitting;
}

void PrintSummaryRow(std::string_view label, std::string_view firstCaption,
                     std::string_view secondCaption, bool scratchCaption, bool teamRow,
                     int category) {
  TPrintEngine& e = PrintEngine();
  DataLine(label, 4.0f);
  const int winner = Summary().Filled ? FindSummaryWinner(teamRow, category) : 0;
  if (winner > 0 && teamRow) {
    SummaryText(TeamName(winner), "Arial", 9, 2.0f, kBlue, 0);
    const std::int32_t value = ComputedTables()
                                   .Rows[static_cast<std::size_t>(winner)]
                                   .ColumnKey[static_cast<std::size_t>(category - 1)];
    SummaryText(std::to_string(value), "Arial", 9, 5.0f, kBlue, 0);
  } else if (winner > 0) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(winner), b) == 0) {
      SummaryText(b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName), "Arial", 9, 2.0f, kBlue,
                  0);
      if (category == kHighAverage) {
        SummaryText(TwoDecimals(AverageOf(b)), "Arial", 9, 5.0f, kBlue, 0);
        SummaryText(std::to_string(b.Get(bowler::InBlock(11, bowler_block::Games))), "Arial", 9,
                    6.2f, kBlue, 0);
      } else {
        SummaryText(std::to_string(
                        ComputedTables().Summary[static_cast<std::size_t>(winner)].Key(category)),
                    "Arial", 9, 5.0f, kBlue, 0);
      }
    }
  }
  e.PrnNewLine();
  const float thin = 2.0f / 300.0f;
  e.PrnLine(true, 4.7f, 0, 0.8f, thin);
  e.PrnLine(true, 5.8f, 0, 1.1f, thin);
  if (scratchCaption) SummaryText("(Scratch)", "Arial", 8, 0.75f, kBlack, 0);
  SummaryText("Name", "Arial", 6, 2.0f, kBlack, 0);
  SummaryText(firstCaption, "Arial", 6, 5.0f, kBlack, 0);
  SummaryText(secondCaption, "Arial", 6, 6.0f, kBlack, 0);
  e.PrnNewLine();
  e.PrnHalfLine();
}

void PrintSeasonSummary(int association, bool filled) {
  TListReportState& s = ListReport();
  if (s.SummaryPrinted) return;
  Summary() = {association, filled};
  TPrintEngine& e = PrintEngine();
  DataLine("Name of Championship Team", 6.4f);
  if (filled && TeamCount() > 0) {
    const int team = ComputedTables().TeamOrder[kSeasonStandings - 1][1];
    if (team > 0) SummaryText(TeamName(team), "Arial", 9, 2.5f, kBlue, kFontBold);
  }
  e.PrnNewLine();
  e.PrnNewLine();
  e.PrnHalfLine();
  PrintSummaryRow("High Individual Average", "Average", "No. Games Bowled", false, false,
                  kHighAverage);
  PrintSummaryRow("High Individual Series", "Score", "Date Bowled", true, false, 3);
  PrintSummaryRow("High Team Series", "Score", "Date Bowled", true, true, 3);
  PrintSummaryRow("High Individual Game", "Score", "Date Bowled", true, false, 1);
  PrintSummaryRow("High Team Game", "Score", "Date Bowled", true, true, 1);
  e.PrnNewLine();
  s.SummaryPrinted = true;
}

}  // namespace nrx
