#include "brackets/bracket_reports.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "brackets/bracket_diagram.h"
#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_opponents.h"
#include "brackets/bracket_results.h"
#include "brackets/bracket_scoring.h"
#include "brackets/brackets_state.h"
#include "brackets/payout_list.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/text_numbers.h"
#include "league/rosters/listed_bowlers.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/styles/column_report.h"

namespace nrx {

namespace {

namespace rd = bracket_report;
namespace def_ = bracket_def;
using namespace bracket_object;

// Opponent codes read unsigned.
constexpr int kCodeBye = 65535;
constexpr int kCodeUnknown = 65534;
constexpr int kCodeLowestPlace = 65000;

struct TDefaultReport {
  const char* Title;
  std::int32_t SortKey;
};
constexpr TDefaultReport kDefaultReports[] = {
    {"Bracket Diagrams", 0},          {"Bracket Payouts by Amount", 5},
    {"Bracket Payouts by Name", 0},   {"Bracket Payouts by Lane", 1},
    {"Bracket Refunds by Amount", 3}, {"Bracket Refunds by Name", 0},
    {"Bracket Refunds by Lane", 1},   {"Alive List by Name", 0},
    {"Alive List by Lane", 1},
};

TPrintEngine& E() {
  return PrintEngine();
}

const TBracketReportDef& Def(int record) {
  return BracketReportDefs()[static_cast<std::size_t>(
      std::clamp(record, 0, kBracketReportDefs - 1))];
}

// The enabled sets among 1..BracketSetCount in set order; their position + 1 is the
// number the legend and the money columns give them.
std::vector<int> EnabledSets() {
  std::vector<int> sets;
  for (int s = 1; s <= BracketSetCount; ++s)
    if (Brackets().Block.Def(s).Get(def_::Enabled) != 0) sets.push_back(s);
  return sets;
}

std::string MoneyOrDash(std::int32_t cents) {
  return cents < 1 ? "-" : CentsToMoney(cents);
}

std::string PayoutName(const tPayoutObject& p, bool lastFirst) {
  const std::string& first = p.FirstName;
  const std::string& last = p.LastName;
  if (!lastFirst) return first + " " + last;
  const bool hasFirst = !IsBlank(first), hasLast = !IsBlank(last);
  if (hasFirst && hasLast) return last + ", " + first;
  if (hasLast) return last;
  if (hasFirst) return first;
  return {};
}

// The number after "hcp=" in the lane label, at most three characters.
std::string HandicapOf(std::int32_t id, bool teamBracket) {
  const std::string label = BracketEntrantLabel(22, id, true, teamBracket);
  const std::size_t at = label.find("hcp=");
  if (at == std::string::npos) return {};
  return TrimText(label.substr(at + 4, 3));
}

void Cell(std::string_view text) {
  TabAddRowText(1, text);
}

void SetDataAlign(int column, std::uint8_t align) {
  E().DataLayout.Columns[static_cast<std::size_t>(column)].Set(style::Align, align);
}

// ---- Payouts and refunds.

void PrintMoneyReport(int record, bool refunds) {
  const TBracketReportDef& def = Def(record);
  StartBracketReport(record, def.Get(rd::Title), true);
  TBracketsState& st = Brackets();
  BuildPayoutList(BracketCurrentWeek());
  const std::int32_t key = def.Get(rd::SortKey);
  st.Payouts.PayoutSortKey = key;
  SortPayoutList();
  const std::vector<int> sets = EnabledSets();

  TabDefineColumn(1, "", "Bowler", 0.25f, 1.75f, "Arial", 10, kBlue, 0, kAlignLeft);
  TabDefineColumn(2, "", "Lane", -1, 0.5f, "Arial", 10, kBlue, 0, kAlignRight);
  int column = 2;
  std::vector<std::uint8_t> bodyAlign = {kAlignLeft, kAlignLeft, kAlignRight};
  for (std::size_t n = 1; n <= sets.size(); ++n) {
    TabDefineColumn(++column, "", "Br " + std::to_string(n), -1, 0.55f, "Arial", 10, kBlue, 0,
                    kAlignCentre);
    bodyAlign.push_back(kAlignCentre);
  }
  if (refunds) {
    TabDefineColumn(++column, "", "Refund", -1, 0.75f, "Arial", 10, kBlue, 0, kAlignRight);
    bodyAlign.push_back(kAlignCentre);
  } else {
    for (const char* heading : {"Refund", "Winnings", "Amt Paid"}) {
      TabDefineColumn(++column, "", heading, -1, 0.55f, "Arial", 10, kBlue, 0, kAlignRight);
      bodyAlign.push_back(kAlignCentre);
    }
    TabDefineColumn(++column, "", "Total", -1, 0.75f, "Arial", 10, kBlue, 0, kAlignRight);
    bodyAlign.push_back(kAlignCentre);
  }
  TabLayoutColumns(1, 0);
  TabSetBodyFont("Arial", 10, kBlack, 0, kAlignCentre, kAlignCentre, kAlignLeft, 0.7f, 1.0f);
  for (int c = 1; c <= column; ++c) SetDataAlign(c, bodyAlign[static_cast<std::size_t>(c)]);
  E().PrnNewLine();
  TabBeginReport(-1, 0);

  int lastLane = 0;
  bool first = true;
  for (const tPayoutObject& p : st.Payouts.List) {
    if (key == 1 && !first && p.Lane != lastLane) E().PrnHalfLine();
    first = false;
    lastLane = p.Lane;
    Cell(PayoutName(p, key == 0));
    Cell(std::to_string(p.Lane));
    for (const int s : sets) {
      const auto i = static_cast<std::size_t>(s);
      Cell(MoneyOrDash(refunds ? p.RefundsBySet[i] : p.WinningsBySet[i]));
    }
    Cell(MoneyOrDash(p.RefundsBySet[0]));
    if (!refunds) {
      Cell(MoneyOrDash(p.WinningsBySet[0]));
      Cell(MoneyOrDash(p.AmountPaidOut));
      const std::int64_t total = static_cast<std::int64_t>(std::max(p.RefundsBySet[0], 0)) +
                                 std::max(p.WinningsBySet[0], 0) - p.AmountPaidOut;
      Cell(total > 0 ? CentsToMoney(static_cast<std::int32_t>(
                           std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max())))
                     : "-");
    }
    TabNextRow(0);
  }
  TabEndTable();
}

// ---- Alive lists.

struct TAliveRow {
  int Set = 0, Bracket = 0, Code = 0;
};

// Every entrant's live match-ups over `sets`, each set processed once and walked once:
// bracket by bracket, pair by pair, in order.
std::map<std::int32_t, std::vector<TAliveRow>> AliveRows(const std::vector<int>& sets) {
  std::map<std::int32_t, std::vector<TAliveRow>> rows;
  const int week = BracketCurrentWeek();
  const int shown = Brackets().CurrentSet;
  const auto walk = [&](int s) {
    ProcessBracketSet(week, s);
    const auto& list = Brackets().SetBrackets[static_cast<std::size_t>(s - 1)];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TBracketObject& b = list[i];
      const int pairs = std::min<int>(b.Get(OpponentCount), kBracketOpponents);
      for (int k = 0; k < pairs; ++k) {
        const int x =
            static_cast<std::uint16_t>(b.Get(OpponentEntrant[static_cast<std::size_t>(k)]));
        const int y = static_cast<std::uint16_t>(b.Get(OpponentCode[static_cast<std::size_t>(k)]));
        const int bracket = static_cast<int>(i) + 1;
        rows[x].push_back({s, bracket, y});
        // A pair also holds the entrant on its other side when both are entrants.
        if (y >= 1 && y < kCodeLowestPlace && y != x) rows[y].push_back({s, bracket, x});
      }
    }
  };
  for (const int s : sets)
    if (s != shown) walk(s);
  if (std::find(sets.begin(), sets.end(), shown) != sets.end()) walk(shown);
  // The shown set is left current, whatever the report walked.
  else if (shown >= 1 && shown <= BracketSetCount)
    ProcessBracketSet(week, shown);
  for (auto& [id, list] : rows)
    std::stable_sort(list.begin(), list.end(), [](const TAliveRow& a, const TAliveRow& b) {
      return a.Set != b.Set ? a.Set < b.Set : a.Bracket < b.Bracket;
    });
  return rows;
}

void PrintAliveList(int record, const TOpponentView* given) {
  const TBracketReportDef& def = Def(record);
  StartBracketReport(record, def.Get(rd::Title), true);
  TOpponentView built;
  if (given == nullptr) {
    BuildOpponentView(BracketCurrentWeek(), Brackets().CurrentSet, built);
    given = &built;
  }
  const TOpponentView& view = *given;
  const std::vector<int> enabled = EnabledSets();
  bool hdcp = false;
  for (const int s : enabled) hdcp = hdcp || Brackets().Block.Def(s).Get(def_::Handicapped) != 0;
  const bool byLane = record == 8;

  if (byLane) {
    TabDefineColumn(1, "", "Lane", 0.25f, 0.5f, "Arial", 10, kBlue, 0, kAlignCentre);
    TabDefineColumn(2, "", "Name", -1, 1.5f, "Arial", 10, kBlue, 0, kAlignLeft);
  } else {
    TabDefineColumn(1, "", "Name", 0.25f, 1.5f, "Arial", 10, kBlue, 0, kAlignLeft);
    TabDefineColumn(2, "", "Lane", -1, 0.5f, "Arial", 10, kBlue, 0, kAlignCentre);
  }
  TabDefineColumn(3, "", hdcp ? "HDCP" : "", -1, hdcp ? 0.5f : 0.1f, "Arial", 10, kBlue, 0,
                  kAlignCentre);
  TabDefineColumn(4, "Set", "Num", -1, 0.4f, "Arial", 10, kBlue, 0, kAlignCentre);
  TabDefineColumn(5, "Brac", "Num", -1, 0.4f, "Arial", 10, kBlue, 0, kAlignCentre);
  TabDefineColumn(6, "", "", -1, 0.2f, "Arial", 10, kBlue, 0, kAlignCentre);
  TabDefineColumn(7, "", "Opponent Name", -1, 1.25f, "Arial", 10, kBlue, 0, kAlignLeft);
  TabDefineColumn(8, "Opp.", "Lane", -1, 0.5f, "Arial", 10, kBlue, 0, kAlignCentre);
  TabDefineColumn(9, hdcp ? "Opp" : "", hdcp ? "Hdcp" : "", -1, hdcp ? 0.5f : 2.5f, "Arial", 10,
                  kBlue, 0, kAlignCentre);
  TabLayoutColumns(1, 0);
  TabSetBodyFont("Arial", 10, kBlack, 0, kAlignCentre, kAlignCentre, kAlignLeft, 0.5f, 0.7f);
  E().PrnNewLine();
  TabBeginReport(-1, 0);

  // The sets any listed entrant is registered in, each walked once.
  std::vector<int> sets;
  for (const std::string& line : view.EntrantLines)
    for (const int s : SummarySets(line))
      if (s >= 1 && s <= BracketSetCount && std::find(sets.begin(), sets.end(), s) == sets.end())
        sets.push_back(s);
  std::sort(sets.begin(), sets.end());
  const auto alive = AliveRows(sets);

  const std::vector<std::string>& order = byLane ? view.LaneOrder : view.NameOrder;
  for (const std::string& item : order) {
    const std::size_t tab = item.find('\t');
    if (tab == std::string::npos) continue;
    const int index = StrToLongInt(item.substr(tab + 1));
    if (index < 0 || index >= static_cast<int>(view.EntrantLines.size())) continue;
    const std::string& line = view.EntrantLines[static_cast<std::size_t>(index)];
    const std::int32_t id = StrToLongInt(SummaryField(line, 8));
    const std::string name = SummaryField(line, 6);
    const std::string lane = TrimText(SummaryField(line, 7));
    const std::string handicap = hdcp ? HandicapOf(id, id >= kTeamEntrantBase) : std::string();
    const auto leading = [&](bool continued) {
      const std::string shownName = continued ? name + " (Cont.)" : name;
      Cell(byLane ? lane : shownName);
      Cell(byLane ? shownName : lane);
      Cell(handicap);
    };
    const auto found = alive.find(id);
    if (found != alive.end()) E().PrnFitOrNewPage(0.52f);
    bool firstRow = true;
    if (found != alive.end()) {
      const std::vector<int> entered = SummarySets(line);
      for (const TAliveRow& r : found->second) {
        if (std::find(entered.begin(), entered.end(), r.Set) == entered.end()) continue;
        if (r.Code == 0 || (r.Code >= kCodeLowestPlace && r.Code < kCodeUnknown)) continue;
        if (E().PrnFitOrNewPage(0.26f))
          leading(!firstRow);
        else if (firstRow)
          leading(false);
        else
          Cell(""), Cell(""), Cell("");
        firstRow = false;
        Cell(IntTo2DigitsSpace(r.Set));
        Cell(IntTo2DigitsSpace(r.Bracket));
        Cell("");
        const TBracketDef& d = Brackets().Block.Def(r.Set);
        const bool handicapped = d.Get(def_::Handicapped) != 0;
        const bool team = d.Get(def_::TeamBracket) != 0;
        if (r.Code == kCodeUnknown) {
          Cell("Opponent Unknown");
        } else if (r.Code == kCodeBye) {
          Cell("Bye");
        } else {
          Cell(BracketEntrantLabel(21, r.Code, handicapped, team));
          Cell(IntTo3DigitsSpace(LaneOfEntry(r.Code)));
          Cell(handicapped ? HandicapOf(r.Code, team) : std::string());
        }
        TabNextRow(0);
      }
    }
    // An entrant without a live match-up adds nothing, not even the line between.
    if (!firstRow) E().PrnNewLine();
  }
  TabEndTable();
}

// ---- Diagrams.

const char* DiagramTitle(const TBracketReportDef& def) {
  switch (def.Get(rd::WhichBrackets)) {
    case 1:
      return "Completed Brackets Only";
    case 2:
      return "Unfinished Brackets Only";
    default:
      return "Bracket Diagrams";
  }
}

template <class Begin, class Draw>
void DrawDiagramPages(int set, int from, int to, int perPage, Begin begin, Draw draw) {
  const auto& list = Brackets().SetBrackets[static_cast<std::size_t>(set - 1)];
  const TDiagramRange range = DiagramRange(from, to, static_cast<int>(list.size()));
  const int startGame = Brackets().Block.Def(set).Get(def_::StartGame);
  begin();
  int onPage = 0;
  for (int n = range.First; n <= range.Last; ++n) {
    const TBracketObject& b = list[static_cast<std::size_t>(n - 1)];
    const bool finished = b.Get(PlayStatus) == kBracketFinished;
    if (finished ? range.UnfinishedOnly : range.FinishedOnly) continue;
    if (onPage == perPage) {
      E().PrnStartNewPage(true);
      begin();
      onPage = 0;
    }
    draw(++onPage, b, ResultsCaption(b, startGame));
  }
}

}  // namespace

std::array<TBracketReportDef, kBracketReportDefs>& BracketReportDefs() {
  static std::array<TBracketReportDef, kBracketReportDefs> defs = [] {
    std::array<TBracketReportDef, kBracketReportDefs> d{};
    for (TBracketReportDef& r : d) ResetBracketReportDef(r);
    for (std::size_t n = 0; n < std::size(kDefaultReports); ++n) {
      d[n].Set(rd::Title, kDefaultReports[n].Title);
      d[n].Set(rd::SortKey, kDefaultReports[n].SortKey);
    }
    return d;
  }();
  return defs;
}

std::filesystem::path BracketReportDefsPath() {
  return Program().SystemFolder / "nrx2k4.brx";
}

void LoadBracketReportDefs() {
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(kBracketReportDefSize), BracketReportDefsPath());
  std::error_code ec;
  if (!std::filesystem::exists(file.Path, ec)) return;
  if (RecFileOpen(file) != 0) return;
  auto& defs = BracketReportDefs();
  for (int n = 0; n < kBracketReportDefs; ++n) {
    TBracketReportDef read;
    if (RecFileRead(file, read.bytes.data(), n, 1) != 0) break;
    defs[static_cast<std::size_t>(n)] = read;
  }
  RecFileClose(file);
}

int SaveBracketReportDefs() {
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(kBracketReportDefSize), BracketReportDefsPath());
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kBracketReportDefSize * kBracketReportDefs);
  for (const TBracketReportDef& d : BracketReportDefs())
    bytes.insert(bytes.end(), d.bytes.begin(), d.bytes.end());
  return ReplaceRecordFile(file, bytes.data(), kBracketReportDefs);
}

void ResetBracketReportDef(TBracketReportDef& def) {
  def.bytes[rd::Title.off] = 0;
  def.Set(rd::SortKey, 0);
  def.Set(rd::Landscape, std::uint8_t{0});
  def.Set(rd::LegalPaper, std::uint8_t{0});
  def.Set(rd::ColourInk, std::uint8_t{1});
  def.Set(rd::FirstBracket, 1);
  def.Set(rd::LastBracket, 1);
  def.Set(rd::WhichBrackets, std::uint8_t{0});
  def.Set(rd::Reserved67, std::uint8_t{1});
  def.Set(rd::Reserved68, std::uint8_t{4});
  std::fill_n(def.bytes.begin() + static_cast<std::ptrdiff_t>(rd::Tail.off), rd::Tail.len,
              std::uint8_t{0});
}

void SetDefaultBracketReportDefs() {
  auto& defs = BracketReportDefs();
  for (TBracketReportDef& d : defs) ResetBracketReportDef(d);
  for (std::size_t n = 0; n < std::size(kDefaultReports); ++n) {
    defs[n].Set(rd::Title, kDefaultReports[n].Title);
    defs[n].Set(rd::SortKey, kDefaultReports[n].SortKey);
  }
}

void StartBracketReport(int record, const std::string& title, bool withLegend) {
  const TBracketReportDef& def = Def(record);
  const bool landscape = def.Get(rd::Landscape) != 0;
  const float longSide = def.Get(rd::LegalPaper) != 0 ? 14.0f : 11.0f;
  const float width = landscape ? longSide : 8.5f;
  const float height = landscape ? 8.5f : longSide;
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.PrnStartReportAt(true, title, title, height, width, 0x1100, def.Get(rd::ColourInk) != 0, false,
                     false, 0, landscape, true, 0, 4);
  e.PrnPageHeader();
  if (!withLegend) return;
  e.PrnNewLine();
  int n = 0;
  for (const int s : EnabledSets()) {
    const TBracketDef& d = Brackets().Block.Def(s);
    const float x = 0.25f + 2.5f * static_cast<float>(n % 3);
    ++n;
    e.PrnFontText("Br " + std::to_string(n), "Arial", 10, x, 0, 0.45f, kBlue, kFontBold, false,
                  kAlignLeft);
    e.PrnFontText(
        d.Get(def_::Title) + (d.Get(def_::Handicapped) != 0 ? "  (Handicap)" : "  (Scratch)"),
        "Arial", 10, x + 0.45f, 0, 2.0f, kBlack, 0, false, kAlignLeft);
    if (n % 3 == 0) e.PrnNewLine();
  }
  if (n % 3 != 0) e.PrnNewLine();
}

int EndBracketReport(bool preview) {
  return E().PrnCloseReportPreview(preview, static_cast<char>(kPreviewPrint));
}

int PrintBracketListReport(int record, bool preview, const TOpponentView* view) {
  if (record < 1 || record > 8) return -1;
  if (record >= 7)
    PrintAliveList(record, view);
  else
    PrintMoneyReport(record, record >= 4);
  return EndBracketReport(preview);
}

TDiagramRange DiagramRange(int from, int to, int count) {
  TDiagramRange r;
  if (from == 0 || from < 0) {
    r.FinishedOnly = from == 0;
    r.UnfinishedOnly = from < 0;
    from = 1;
    to = count;
  }
  if (from > to) std::swap(from, to);
  r.First = std::clamp(from, 1, std::max(count, 1));
  r.Last = std::clamp(to, 0, count);
  return r;
}

int DiagramsPerColumn(const TBracketReportDef& def, int game1Size) {
  const int base = def.Get(rd::Landscape) != 0 ? 25 : def.Get(rd::LegalPaper) != 0 ? 40 : 33;
  return std::max(1, base / (game1Size > 0 ? game1Size : 8));
}

TDiagramChoice DiagramChoice(const TBracketReportDef& def, int count) {
  switch (def.Get(rd::WhichBrackets)) {
    case 1:
      return {0, count};
    case 2:
      return {-1, count};
    case 3: {
      int from = def.Get(rd::FirstBracket), to = def.Get(rd::LastBracket);
      if (to < from) std::swap(from, to);
      return {from, to};
    }
    default:
      return {1, count};
  }
}

int PrintBracketDiagrams(int record, int set, int from, int to, int perColumn, bool preview,
                         bool withStartEnd) {
  if (set < 1 || set > BracketSetCount) return -1;
  ProcessBracketSet(BracketCurrentWeek(), set);
  if (withStartEnd) StartBracketReport(record, "Bracket Diagrams", false);
  TPrintEngine& e = E();
  const TBracketDef& def = Brackets().Block.Def(set);
  TDiagramLayout l = SetDiagramLayout(def);
  l.SeedSuffix = '_';
  l.PageBorder = 0;
  l.BorderThickness = 0.02f;
  l.LineThickness = 0.01f;
  l.RowsAcross = 1;
  l.AreaTop = 0.75;
  l.AreaLeft = 0.05;
  l.AreaHeight = e.PageSizeHi - 2.0;
  l.AreaWidth = e.PageSizeWide - 1.0;
  l.MarginTop = l.MarginBottom = l.MarginLeft = l.MarginRight = 0.2f;
  if (perColumn <= 0) perColumn = DiagramsPerColumn(Def(record), def.Get(def_::FieldSize[0]));
  l.PerColumn = static_cast<std::uint8_t>(std::clamp(perColumn, 1, 255));
  const std::string title = def.Get(def_::Title);
  DrawDiagramPages(
      set, from, to, l.PerColumn, [&] { LayoutBracketDiagram(l); },
      [&](int position, const TBracketObject& b, const std::string& caption) {
        DrawBracketDiagram(l, position, b, title, caption, "", "");
      });
  return withStartEnd ? EndBracketReport(preview) : 0;
}

int PrintBracketDiagramsReport(int record, int set, int from, int to, int perColumn, int rows,
                               bool preview, bool withStartEnd) {
  if (set < 1 || set > BracketSetCount) return -1;
  // A standing sheet of a league that does not run this set, or has not shuffled it this
  // week, has no ladders to print: reading the set would write it a fresh week file.
  const int week = BracketCurrentWeek();
  if (Brackets().Block.Def(set).Get(def_::Enabled) != 0 && IsSetShuffled(week, set))
    ProcessBracketSet(week, set);
  else
    FreeBracketObjects(set);
  const TBracketReportDef& report = Def(record);
  if (withStartEnd) StartBracketReport(record, DiagramTitle(report), false);
  TPrintEngine& e = E();
  const TBracketDef& def = Brackets().Block.Def(set);
  TDiagramLayout l = SetDiagramLayout(def);
  l.SeedSuffix = '_';
  rows = std::clamp(rows, 1, 8);
  l.RowsAcross = static_cast<std::uint8_t>(rows);
  l.PageBorder = 1;
  l.BorderThickness = 0.01f;
  l.LineThickness = 0.005f;
  l.AreaLeft = 0;
  l.AreaWidth = e.PageSizeWide - 0.55;
  // Each page's ladders start at the current line (the top of a page of their own; on
  // the standing sheet below what it printed before them) and fit what is left of it.
  const auto place = [&] {
    l.AreaTop = std::max(0.0f, e.CurYIn - e.TopIn);
    l.AreaHeight = std::min<double>(e.PageSizeHi - 2.0, e.BottomLimit - e.CurYIn);
  };
  l.MarginTop = l.MarginBottom = 0.1f;
  l.MarginLeft = 0.1f * static_cast<float>(report.Get(rd::LeftMarginTenths)) + 0.05f;
  l.MarginRight = 0.1f * static_cast<float>(report.Get(rd::RightMarginTenths)) + 0.05f;
  if (perColumn <= 0) perColumn = DiagramsPerColumn(report, def.Get(def_::FieldSize[0]));
  l.PerColumn = static_cast<std::uint8_t>(std::clamp(perColumn, 1, 255));
  const std::string title = def.Get(def_::Title);
  const std::string eliminator = def.Get(def_::EliminatorStyle) != 0 ? "Eliminator Style" : "";
  DrawDiagramPages(
      set, from, to, rows * l.PerColumn,
      [&] {
        place();
        LayoutPrintedBrackets(l);
        DrawPrintedBracketGrid(l, 0.01, 0.01);
      },
      [&](int position, const TBracketObject& b, const std::string& caption) {
        DrawPrintedBracket(l, position, b, title, caption, eliminator, "");
      });
  // What the running report prints next comes below the last page's ladders.
  e.PrnSetY(e.TopIn + static_cast<float>(l.AreaTop + l.AreaHeight));
  return withStartEnd ? EndBracketReport(preview) : 0;
}

}  // namespace nrx
