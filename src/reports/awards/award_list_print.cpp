#include "reports/awards/award_list_print.h"

#include <algorithm>
#include <string>
#include <utility>

#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "foundation/dates.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/styles/column_report.h"
#include "print/styles/style_report.h"
#include "reports/standing/team_standings.h"

namespace nrx {

namespace {

constexpr int kPressGroup = 5;
constexpr TColor kWeekGreen = RGB(0, 128, 0);
constexpr TColor kNavy = RGB(0, 0, 128);
// The preview answers above this when the report is to be built again.
constexpr int kRegenerate = 200;

int CurrentWeek() {
  return std::clamp<int>(OpenLeague().Rules.Get(rules::CurrentWeek), 0, 99);
}

const TReportDef& CurrentReportDef() {
  const int n = std::clamp(PreviewState().ReportNumber, 0, kReportDefCount - 1);
  return ReportDefs().Defs[static_cast<std::size_t>(n)];
}

// Drops the previously earned awards from the filtered list unless they are wanted, and
// makes one report row per award left (its bowler); the number of rows.
int MakeAwardRows(bool includePrevious) {
  TAwardsState& s = Awards();
  if (!includePrevious) {
    std::vector<int> kept;
    std::vector<std::string> headings;
    for (std::size_t i = 0; i < s.FilteredAwards.size(); ++i) {
      const tAwardObject* a = s.AwardList.GetAward(s.FilteredAwards[i]);
      if (a == nullptr || a->Rec().Get(award::PreviouslyEarned) != 0) continue;
      kept.push_back(s.FilteredAwards[i]);
      headings.push_back(i < s.FilteredAwardHeadings.size() ? s.FilteredAwardHeadings[i] : "");
    }
    s.FilteredAwards = std::move(kept);
    s.FilteredAwardHeadings = std::move(headings);
  }
  const int rows = std::min<int>(static_cast<int>(s.FilteredAwards.size()), kMaxStyleRows);
  TStyleReport& r = StyleReport();
  r.RowBowlers = {};
  r.RowTeams = {};
  r.ListRows = false;
  for (int i = 0; i < rows; ++i) {
    const tAwardObject* a = s.AwardList.GetAward(s.FilteredAwards[static_cast<std::size_t>(i)]);
    r.RowBowlers[static_cast<std::size_t>(i)] = a->Rec().Get(award::Bowler);
  }
  return rows;
}

// The rows as a style-driven table under its column headings.
void PrintAwardRows(int rows) {
  TStyleReport& r = StyleReport();
  const bool across = r.Across > 1;
  TabBeginReport(rows, across ? 1 : 0);
  for (int row = 1; row <= rows; ++row) {
    const int block = across ? (row - 1) % r.Across + 1 : 1;
    PrintStyleRow(row, block, 0);
    PrintStyleLines(block);
  }
  // What follows starts below the deepest column set.
  TabEndTable();
}

void PrintWeekHeading(int week) {
  TPrintEngine& e = PrintEngine();
  e.PrnFitOrNewPage(0.5f);
  const std::string label = "Week " + std::to_string(week) + "  ";
  e.PrnTextAt(label, "Arial", 11, e.pageLM, -1, kWeekGreen, kFontBold | kFontItalic);
  const std::int32_t day = OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
  e.PrnMeasureText(label, "Arial", 11);
  const float x = e.pageLM + e.TextWidthIn;
  e.PrnTextAt(FormatDateText(day, "mmm") + ". " + FormatDateText(day, "d"), "Arial", 11, x, -1,
              kBlack, kFontBold);
  e.PrnNewLine();
}

// Swaps a list of its own in for the shared award list while it lives, so that the
// shared list (the results screen's, and the source of a regenerated report) is left
// as it was.
class TBorrowedAwardList {
 public:
  TBorrowedAwardList() { Swap(); }
  ~TBorrowedAwardList() { Swap(); }
  TBorrowedAwardList(const TBorrowedAwardList&) = delete;
  TBorrowedAwardList& operator=(const TBorrowedAwardList&) = delete;

 private:
  void Swap() {
    TAwardsState& s = Awards();
    std::swap(s.AwardList, list_);
    std::swap(s.FilteredAwards, filtered_);
    std::swap(s.FilteredAwardHeadings, headings_);
  }
  tAwardList list_;
  std::vector<int> filtered_;
  std::vector<std::string> headings_;
};

void PrintLastWeekAwards(bool includePrevious) {
  TPrintEngine& e = PrintEngine();
  TBorrowedAwardList lastWeek;
  const int week = CurrentWeek() - 1;
  Awards().AwardList.LoadWeekAwards(week);
  BuildFilteredAwardList({1, 2, 3}, 0, week);
  const int rows = MakeAwardRows(includePrevious);
  if (rows == 0) return;
  e.PrnNewLine();
  e.PrnHalfLine();
  e.PrnText("Association Awards Earned Last Week", e.CurrentStyle);
  e.PrnNewLine();
  BeginStyleReport(CurrentReportDef().Get(report_def::FirstStyle), 0,
                   OpenLeague().Rules.Get(rules::LeagueFlags1) & 1u, -1.0, -1.0);
  PrintAwardRows(rows);
}

void BuildAwardListReport(int output, bool allInOne, bool fromWeek1, bool includePrevious,
                          int group, float pageHeight) {
  TPrintEngine& e = PrintEngine();
  TAwardsState& s = Awards();
  std::string title = "Award List";
  if (group == kPressGroup)
    title = "For Immediate Release";
  else if (group > 0 && group < static_cast<int>(s.AwardGroupNames.size()))
    title = s.AwardGroupNames[static_cast<std::size_t>(group)];

  PreviewState().ReportNumber = 14;
  const TReportDef& def = ReportDefs().Defs[14];
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  // Headed as the league's other list reports are: title, fields and contact lines.
  e.PrnStartReport(true, true, title, pageHeight, 8.5f, OpenLeague().Rules.Get(rules::LeagueName),
                   "", kHdrExpandAll | kHdrBrief, def.Get(report_def::BlackInkOnly) == 0, false,
                   def.Get(report_def::Fonts), false, def.Get(report_def::HeadingKind), false,
                   true);
  e.PrnPageHeader();
  e.PrnHalfLine();
  // The report's text style, from the left margin: a style left aligned right or moved
  // by an earlier report would push the title off its place.
  TStyleRec titleStyle = e.CurrentStyle;
  titleStyle.Set(style::Align, kAlignLeft);
  titleStyle.Set(style::X, 0.0f);
  titleStyle.Set(style::Width, 8.0f);
  e.PrnText(title, titleStyle);
  e.PrnNewLine();

  if (group == kPressGroup && s.PressSheetStandings != 0) {
    e.PrnNewLine();
    const TStyleRec saved = e.CurrentStyle;
    TStyleRec heading = saved;
    heading.Set(style::Color, kNavy);
    heading.Set(style::Rule, std::uint8_t{0});
    e.PrnText("Team Standings", heading);
    e.PrnNewLine();
    e.CurrentStyle = saved;
    PrintTeamStandingsSection(s.PressSheetStandingsKind, 0);
  }

  PrintAwardListBlock(allInOne, fromWeek1, includePrevious, 0);

  if (group == kPressGroup && s.PressSheetLastWeekAwards != 0 && CurrentWeek() > 1)
    PrintLastWeekAwards(includePrevious);

  if (output == 0) {
    e.PrnFinishPage(true);
    e.PrnEndReport();
    e.PrnPrintReport();
    e.FontScaleFactor = 1.0f;
  }
}

}  // namespace

std::set<int>& AwardReportGroups() {
  static std::set<int> groups;
  return groups;
}

int AwardReportNumber(const std::set<int>& positions) {
  for (int p : positions)
    if (p < 1 || p > 3) return 14;
  return 13;
}

void PrintAwardListBlock(bool allInOne, bool fromWeek1, bool includePrevious, int style) {
  TPrintEngine& e = PrintEngine();
  if (style == 0) style = CurrentReportDef().Get(report_def::FirstStyle);
  BeginStyleReport(style, 0, OpenLeague().Rules.Get(rules::LeagueFlags1) & 1u, -1.0, -1.0);
  if (allInOne) {
    BuildFilteredAwardList(AwardReportGroups(), 0, 0);
    const int rows = MakeAwardRows(includePrevious);
    if (rows == 0) {
      e.PrnHeadingLines();
      e.PrnNewLine();
      return;
    }
    PrintAwardRows(rows);
    return;
  }
  const int last = CurrentWeek();
  const int first = fromWeek1 ? 1 : last;
  const bool headed = first < last;
  bool printedAny = false;
  for (int week = first; week <= last; ++week) {
    BuildFilteredAwardList(AwardReportGroups(), 0, week);
    const int rows = MakeAwardRows(includePrevious);
    if (rows == 0) continue;
    printedAny = true;
    if (headed) {
      if (week > 1) e.PrnHalfLine();
      e.PrnNewLine();
      PrintWeekHeading(week);
    }
    PrintAwardRows(rows);
  }
  // No award in any week: the column headings over an empty line, as for one list, so
  // the page says what it lists.
  if (!printedAny) {
    e.PrnHeadingLines();
    e.PrnNewLine();
  }
}

void PrintAwardListReport(int output, bool allInOne, bool fromWeek1, bool includePrevious,
                          int group, float pageHeight) {
  BuildAwardListReport(output, allInOne, fromWeek1, includePrevious, group, pageHeight);
  if (output != 1) return;
  while (PrintEngine().PrnCloseReportPreview(true, 0x42) > kRegenerate)
    BuildAwardListReport(output, allInOne, fromWeek1, includePrevious, group, pageHeight);
}

namespace {

void LoadAwardsFor(bool allWeeks) {
  tAwardList& list = Awards().AwardList;
  if (allWeeks)
    list.LoadAllAwards();
  else
    list.LoadWeekAwards(CurrentWeek());
}

}  // namespace

void PrintAwardList(std::uint32_t groupNumbers, bool allWeeks, bool includePrevious,
                    bool allInOne) {
  const bool press = groupNumbers == (1u << kPressGroup);
  LoadAwardsFor(allWeeks);
  tAwardList& list = Awards().AwardList;
  list.Compare = press ? CompareAwardsByScore : CompareAwardsByName;
  list.Sort();
  AwardReportGroups() = AwardGroupPositions(groupNumbers);
  BuildFilteredAwardList(AwardReportGroups(), 0, 0);
  PreviewState().ReportNumber = AwardReportNumber(AwardReportGroups());
  PrintAwardListReport(1, allInOne, allWeeks, includePrevious, press ? kPressGroup : 0, 11.0f);
}

std::size_t PrepareAwardList(std::uint32_t groupNumbers, bool allWeeks) {
  LoadAwardsFor(allWeeks);
  tAwardList& list = Awards().AwardList;
  list.Compare = CompareAwardsByName;
  list.Sort();
  AwardReportGroups() = AwardGroupPositions(groupNumbers);
  BuildFilteredAwardList(AwardReportGroups(), 0, 0);
  return Awards().FilteredAwards.size();
}

void PrintAwardListSection(std::uint32_t groupNumbers, bool allInOne, bool fromWeek1,
                           bool includePrevious, bool brief, bool withAge) {
  const int saved = PreviewState().ReportNumber;
  constexpr std::uint32_t kSectionGroups13 = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 5);
  PreviewState().ReportNumber = (groupNumbers & ~kSectionGroups13) != 0 ? 14 : 13;
  const int style = brief && withAge ? 149 : withAge ? 107 : brief ? 98 : 109;
  PrintAwardListBlock(allInOne, fromWeek1, includePrevious, style);
  PreviewState().ReportNumber = saved;
}

}  // namespace nrx
