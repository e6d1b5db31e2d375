// The weekly fees working set: everything the weekly fees screen holds while it is open,
// in one place: the selected team's money records and bowler lines, the line table of
// the bowler grid, the team list, the grids' pending entries and the screen's flags. The
// screen only paints it; tests start each case from a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "treasury/money_records.h"
#include "treasury/weekly_fees_work.h"

namespace nrx {

// A typed entry waiting for its check: upper case, trimmed, its first character (blank
// for an empty text) and the value read from it.
struct TFeeEntry {
  std::string Text;
  char First = ' ';
  std::int32_t Value = 0;
};

// An entry of the team list: the team's number and the team record to read, its name,
// and the first and last week in which it is in a week's team order.
struct TFeeTeamEntry {
  int Number = 0;
  int Record = 0;
  std::string Name;
  int FirstWeek = 0;
  int LastWeek = 0;
  bool Old = false;  // met in an earlier week, no longer in the order
};

// A grid column as the screen lays it out; widths in the screen's pixels.
struct TFeeGridColumn {
  std::string Heading;
  int Width = 0;
  int MaxLength = 0;
  bool Hidden = true;
};

inline constexpr int kTeamGridColumns = 33;
inline constexpr int kBowlerGridColumns = 44;

struct TFeeGridLayout {
  std::array<TFeeGridColumn, kTeamGridColumns> Team{};
  std::array<TFeeGridColumn, kBowlerGridColumns> Bowler{};
  int TeamBodyRows = 0;
  int TeamHeadingHeight = 32;
  bool TeamScrollBar = false;
  int BowlerLines = 6;  // bowler rows 1..BowlerLines; a spacer row and the totals row follow
  int BowlerHeadingHeight = 32;
  bool TotalsRowHidden = false;
  bool LastBowlerRowHidden = false;
  int BowlerWidth = 0;
  int BowlerLeft = 0;  // 0: where the screen puts it; else the left edge
  bool BowlerScrollBar = false;
  int WeekColumns = 0;  // week columns of the Summary view
  std::string Caption;  // the caption of the bowler panel the view shows
};

// The account summary lines (11 lines of 16 bytes) a save would have written while a
// report had moved the treasurer's week.
using TAccountLines = std::array<std::uint8_t, 11 * 16>;

struct TWeeklyFeesSet {
  TWeeklyFeesWork Work;
  // Row r (1-based) of the bowler grid shows line LineTable[r]; -1 none.
  std::array<std::int16_t, kFeeLines> LineTable{};
  int RowCount = 0;
  std::array<std::uint8_t, kFeeLines> SeeSecretary{};  // by line: the "**" notice
  std::array<std::int16_t, kFeeLines> BowlerIDs{};     // the team's bowlers of every week
  std::vector<TFeeTeamEntry> Teams;                    // in the order of the team list
  int Entry = 0;                                       // the selected entry, 1-based
  int TeamRecord = 0;                                  // the team record of the loaded team

  // What the grids show.
  int TeamTopWeek = 1;
  int BowlerTopLine = 0;
  int FirstWeekColumn = 1;
  bool TeamOnlyView = false;
  bool OtherFees = false;  // "Other Fees" pressed, else "Reg. Fees"
  bool SummaryView = false;
  bool LongerList = false;
  TFeeGridLayout Layout;
  int BowlerRow = 1, BowlerCol = 16;  // the active cells
  int TeamRow = 1, TeamCol = 4;

  // The screen's flags.
  bool Busy = false;
  bool Validating = false;
  bool BowlerEditPending = false;
  bool TeamEditPending = false;
  bool MoneyChanged = false;
  bool Printing = false;
  bool UndoShown = false;
  bool Stay = false;
  TFeeEntry BowlerEntry;
  TFeeEntry TeamEntry;

  // The journal line selected on the Transaction Summary tab, which the account
  // commands (delete, note) act on; cleared (week 255) when none is selected.
  TPaymentRec SelectedLine{};

  // While a report has moved the treasurer's week: the week it came from, and the
  // summaries a save worked out for the report's week, by team number and bowler ID.
  bool ReportMode = false;
  int ReportFromWeek = 0;
  std::map<int, TAccountLines> ReportTeamLines;
  std::map<int, TAccountLines> ReportBowlerLines;

  TWeeklyFeesSet();
};

TWeeklyFeesSet& WeeklyFeesSet();

// A one-time fee of the fee setup: team fees 1..3 and 4 the sponsor fee, bowler fees 1..3.
struct TOneTimeFee {
  std::int32_t Amount = 0;
  std::string Name;
  int StartWeek = 0;
  bool Optional = false;
};
TOneTimeFee TeamOneTimeFee(int k);
TOneTimeFee BowlerOneTimeFee(int k);
// The season's weeks as the treasurer knows them, and the treasurer's week.
int FeeSeasonWeeks();
int FeeTreasurerWeek();
// "Show Team Only": fees entered per team.
bool FeesByTeamOnly();
// A fresh working set (the screen's opening; every test case).
void ResetWeeklyFeesSet();

// The line shown in bowler row `row` (top line counted), -1 when none.
int LineOfRow(int row);

// Moves the treasurer's week to `week` for a report; saves then keep the money
// summaries of the records on the treasurer's own week and hold the report week's in
// the working set. EndReportWeek puts the week back.
void BeginReportWeek(int week);
void EndReportWeek();
// The account lines of a team or bowler for the report week, or nullptr outside report
// mode or when the working set holds none.
const TAccountLines* ReportTeamAccountLines(int teamNumber);
const TAccountLines* ReportBowlerAccountLines(int bowlerID);

}  // namespace nrx
