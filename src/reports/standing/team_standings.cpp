#include "reports/standing/team_standings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "compute/league_tables.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/styles/column_report.h"
#include "print/styles/style_report.h"

namespace nrx {

namespace {

constexpr TColor kMaroon = RGB(128, 0, 0);
// The field codes of the points that decide the order: the season's and the
// standings period's (the current part of a split season).
constexpr int kSeasonPointsCode = 212;
constexpr int kPartPointsCode = 4;

// A row of the block: a team number, or -k for the heading of division k.
using TEntries = std::vector<int>;

struct TBlockMarks {
  bool OutOfOrder = false;
  bool SeasonPointsShown = false;
  bool PartPointsShown = false;
};

bool BySeasonPoints() {
  return (Rules().Get(rules::SplitFlags) & 0x40) != 0;
}

const TStandingRow& Row(int teamNumber) {
  return ComputedTables().Rows[static_cast<std::size_t>(std::clamp(teamNumber, 0, kMaxTeamNumber))];
}

int TeamTotal() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, kMaxTeamNumber);
}

// The standings order list, by whole season or by the current part.
const std::array<std::int16_t, kMaxTeamNumber + 1>& StandingsList() {
  return ComputedTables().TeamOrder[BySeasonPoints() ? 8 : 9];
}

// Compares each team without a bye or draw with the one before it.
class TOrderCheck {
 public:
  explicit TOrderCheck(TBlockMarks& marks) : marks_(marks) {}
  void Add(int teamNumber) {
    const TStandingRow& row = Row(teamNumber);
    if (row.ByeOrDraw) return;
    const std::int32_t points = BySeasonPoints() ? row.ColumnKey[8] : row.ColumnKey[9];
    if (any_ && points > previous_) marks_.OutOfOrder = true;
    previous_ = points;
    any_ = true;
  }

 private:
  TBlockMarks& marks_;
  std::int32_t previous_ = 0;
  bool any_ = false;
};

// The standings teams of division `division` (every team for 0), in order.
TEntries StandingsTeams(int division, TOrderCheck& check) {
  TEntries teams;
  const auto& list = StandingsList();
  for (int p = 1; p <= TeamTotal(); ++p) {
    const int t = list[static_cast<std::size_t>(p)];
    if (t < 1 || t > kMaxTeamNumber) continue;
    if (division > 0 && Row(t).Division != division) continue;
    check.Add(t);
    teams.push_back(t);
  }
  return teams;
}

void BeginBlock(int style, TBlockMarks& marks) {
  TStyleReport& r = StyleReport();
  r.CurrentList = 1;
  r.CurrentListRow = 1;
  r.ListRows = false;
  r.TeamMode = false;
  BeginStyleReportDefault(style, 0,
                          static_cast<std::uint8_t>(Rules().Get(rules::LeagueFlags1) & 1));
  for (const TStyleColumn& c : r.Columns) {
    if (c.Code == kSeasonPointsCode) marks.SeasonPointsShown = true;
    if (c.Code == kPartPointsCode) marks.PartPointsShown = true;
  }
}

std::string DivisionName(int division) {
  if (division < 1 || division > 16) return {};
  return Rules().Get(rules::TeamDivisionNames[static_cast<std::size_t>(division - 1)]);
}

// The first data column of a column set: where a heading row starts.
std::size_t FirstColumnOfSet(const TColumnLayout& layout, int set) {
  const int count = std::min<int>(layout.ColumnCount, kMaxColumns);
  for (int i = 1; i <= count; ++i) {
    const TStyleRec& c = layout.Columns[static_cast<std::size_t>(i)];
    if (c.Get(style::SetKey) == set && c.Get(style::LineKey) == 1)
      return static_cast<std::size_t>(i);
  }
  return 0;
}

// A division's name as a row of its own: in the first column of the set the row falls
// into, widened to the set, in maroon.
void PrintDivisionRow(int division) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& d = e.DataLayout;
  const TStyleReport& r = StyleReport();
  const int sets = std::max<int>(1, d.SetCount);
  // The set the engine will print into: the next one once this set is full.
  int set = std::clamp<int>(d.CurrentSet, 1, sets);
  if (d.RowsPerSet > 0 && d.RowsPerSet < d.CurrentRow && set < sets) ++set;
  const std::size_t first = FirstColumnOfSet(d, set);
  if (first == 0) return;
  TStyleRec& column = d.Columns[first];
  const TStyleRec kept = column;
  column.Set(style::Color, kMaroon);
  column.Set(style::Align, kAlignLeft);
  const float setWidth = static_cast<float>(d.SetWidth) > 0
                             ? static_cast<float>(d.SetWidth)
                             : e.PrintableWidth / static_cast<float>(sets);
  column.Set(style::Width, std::max(column.Get(style::Width), setWidth));
  e.SubHeadingLines = {};
  e.SubHeadingLines[0] = DivisionName(division) + kFieldSeparator;
  d.LinesPerRow = 1;
  TabNextRow(r.Across > 1 ? set : 0);
  column = kept;
}

// Steps shared by every form of the block: the rows in column sets after the headings,
// and the position below the deepest set.
void PrintEntries(const TEntries& entries) {
  TStyleReport& r = StyleReport();
  TabBeginReport(static_cast<int>(entries.size()), 0);
  int row = 0;
  for (int entry : entries) {
    if (entry < 0) {
      PrintDivisionRow(-entry);
      continue;
    }
    if (row >= kMaxStyleRows) break;
    ++row;
    r.RowTeams[static_cast<std::size_t>(row - 1)] = static_cast<std::int16_t>(entry);
    r.RowBowlers[static_cast<std::size_t>(row - 1)] = 0;
    PrintStyleRow(row, PrintEngine().DataLayout.CurrentSet, 0);
    PrintStyleLines(PrintEngine().DataLayout.CurrentSet);
  }
  TabEndTable();
}

void PrintNote(const std::string& text) {
  TPrintEngine& e = PrintEngine();
  TStyleRec s;
  InitStyleRecord(s, "Arial", 0, 0, 0, 0, kAlignLeft, kBlack, 9);
  e.PrnText(text, s);
  e.PrnNewLine();
}

void PrintNotes(const TBlockMarks& marks, bool splitNote, bool percentageNeedsSwitch) {
  const TLeagueRules& r = Rules();
  if (r.Get(rules::LeagueFlags3) & (1u << 13)) return;
  if ((r.Get(rules::TeamByPercent) != 0 || !percentageNeedsSwitch) && marks.OutOfOrder)
    PrintNote(
        "** Teams appear out of order because standings are determined by percentage of wins to "
        "losses, NOT total points");
  if (!splitNote || (r.Get(rules::SplitFlags) & 0x01) == 0) return;
  if (BySeasonPoints()) {
    if (!marks.SeasonPointsShown)
      PrintNote(
          "**** Although not shown, standings are determined by total points for the entire "
          "season");
  } else if (!marks.PartPointsShown) {
    PrintNote(
        "*** Although not shown, standings are determined by points only for the current "
        "part");
  }
}

}  // namespace

void PrintTeamStandingsSection(int style, int topTeams) {
  const TLeagueRules& r = Rules();
  TBlockMarks marks;
  BeginBlock(style, marks);
  const int divisions = r.Get(rules::NumTeamDivisions) > 1 && (r.Get(rules::DivisionFlags) & 0x01)
                            ? std::min<int>(r.Get(rules::NumTeamDivisions), 16)
                            : 1;
  TEntries entries;
  for (int k = 1; k <= divisions; ++k) {
    if (divisions > 1) entries.push_back(-k);
    // A division's first team is never compared with the last of the one before.
    TOrderCheck check(marks);
    TEntries teams = StandingsTeams(divisions > 1 ? k : 0, check);
    if (topTeams > 0 && static_cast<int>(teams.size()) > topTeams)
      teams.resize(static_cast<std::size_t>(topTeams));
    entries.insert(entries.end(), teams.begin(), teams.end());
  }
  PrintEntries(entries);
  PrintNotes(marks, true, true);
}

void PrintTeamRows(int style, int kind, int division) {
  TLeagueRules& r = OpenLeague().Rules;
  TBlockMarks marks;
  BeginBlock(style, marks);
  const std::uint8_t reportWeek = r.Get(rules::NextWeek);
  TEntries entries;
  TOrderCheck check(marks);
  if (division > 0) entries.push_back(-division);
  if (kind == 1) {
    for (int t = 1; t <= TeamTotal(); ++t)
      if (division <= 0 || Row(t).Division == division) entries.push_back(t);
  } else if (kind == 2 && division <= 0) {
    // This week's pairs, even once the report week has moved on.
    const int week = std::clamp<int>(r.Get(rules::CurrentWeek), 0, 100);
    r.Set(rules::NextWeek, static_cast<std::uint8_t>(week));
    const TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(week)];
    for (int p = 1; p <= TeamTotal(); ++p) {
      const int t = w.Get(week::Pairing[static_cast<std::size_t>(p)]);
      if (t >= 1) entries.push_back(t);
    }
  } else {
    const TEntries teams = StandingsTeams(division, check);
    entries.insert(entries.end(), teams.begin(), teams.end());
  }
  PrintEntries(entries);
  r.Set(rules::NextWeek, reportWeek);
  PrintNotes(marks, kind != 1 && kind != 2, false);
}

}  // namespace nrx
