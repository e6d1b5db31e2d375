#include "reports/treasury/fee_worksheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/treasurer_report.h"
#include "reports/treasury/treasury_print_internal.h"
#include "treasury/team_money.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

using namespace treasury_print;

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
TWeeklyFeesSet& S() {
  return WeeklyFeesSet();
}
int TeamEntries() {
  return static_cast<int>(S().Teams.size());
}

// The printing flag is set while a print runs; the shown team is loaded again at the
// end, whatever happened.
class TPrintingScope {
 public:
  TPrintingScope() : entry_(S().Entry) { S().Printing = true; }
  ~TPrintingScope() {
    if (entry_ >= 1) RecomputeTeamWeek(entry_);
    S().Printing = false;
  }
  TPrintingScope(const TPrintingScope&) = delete;
  TPrintingScope& operator=(const TPrintingScope&) = delete;

 private:
  int entry_;
};

// The treasurer's week moved to the shown week for a report (the working set's report
// mode), and put back at the end.
class TReportWeekScope {
 public:
  explicit TReportWeekScope(int week)
      : moved_(week != Treasury().Header.Get(treasury::TreasurerWeek)) {
    if (moved_) BeginReportWeek(week);
  }
  ~TReportWeekScope() {
    if (moved_) EndReportWeek();
  }
  TReportWeekScope(const TReportWeekScope&) = delete;
  TReportWeekScope& operator=(const TReportWeekScope&) = delete;

 private:
  bool moved_;
};

// Every team of the team list saved and loaded in turn, so that all reach the week.
void BringTeamsToWeek() {
  for (int e = 1; e <= std::min(TeamEntries(), 200); ++e) ReloadTeamAt(e);
  SaveTeamMoney();
}

// ---- The Financial Work Sheet.

enum : int { kPrevious = 1, kDue, kPaid, kSponsor, kLastWeeks, kSpecial, kTotal, kEnding };

struct TSheetColumns {
  std::array<bool, 9> Shown{};
  std::array<float, 9> X{};
};

TSheetColumns SheetColumns() {
  TSheetColumns c;
  bool special = false;
  for (int k = 1; k <= 3; ++k)
    special = special || TeamOneTimeFee(k).Amount > 0 || BowlerOneTimeFee(k).Amount > 0;
  c.Shown = {false,
             true,
             true,
             true,
             TeamOneTimeFee(4).Amount > 0,
             Treasury().Header.Get(treasury::LastWeeksPrepaid) > 0,
             special,
             true,
             true};
  float x = 1.5f;
  for (int k = kPrevious; k <= kEnding; ++k) {
    if (!c.Shown[U(k)]) continue;
    x += 0.65f;
    c.X[U(k)] = x + (k == kTotal ? 0.1f : k == kEnding ? 0.2f : 0.0f);
  }
  return c;
}

struct TCell {
  std::string Text;
  TColor Colour = kNavy;
};

TCell Signed(std::int64_t v) {
  return {Money(v), v < 0 ? kRed : kNavy};
}
// Arrears as the positive amount in red, a credit with " cr" in green, blank for 0.
TCell OwedOrCredit(std::int64_t v) {
  if (v < 0) return {Money(-v), kRed};
  if (v > 0) return {Money(v) + " cr", kGreen};
  return {};
}

TCell BowlerCell(const TBowlerWeekMoney& w, int column, bool payments) {
  if (!payments) return column == kPrevious ? OwedOrCredit(w.PreviousBalance) : TCell{};
  switch (column) {
    case kPrevious:
      return w.PreviousBalance != 0 ? Signed(w.PreviousBalance) : TCell{};
    case kDue: {
      const std::int64_t v = std::int64_t{w.Due} - w.PreviousBalance;
      return v > 0 ? Signed(v) : TCell{};
    }
    case kPaid:
      return w.Paid > 0 ? Signed(w.Paid) : TCell{};
    case kLastWeeks:
      return w.LastWeeksMovement != 0 ? Signed(w.LastWeeksMovement) : TCell{};
    case kSpecial:
      return w.OneTimePaid[0] != 0 ? Signed(w.OneTimePaid[0]) : TCell{};
    case kTotal: {
      const std::int64_t v = std::int64_t{w.Paid} + w.OneTimePaid[0] + w.LastWeeksMovement;
      return v != 0 ? Signed(v) : TCell{};
    }
    case kEnding:
      if (w.FeeBalance < 0) return {Money(w.FeeBalance), kRed};
      if (w.FeeBalance > 0) return {Money(w.FeeBalance) + " cr", kGreen};
      return {Money(0), kBlack};
    default:
      return {};
  }
}

TCell TeamCell(int week, int column, bool payments) {
  const auto& work = S().Work;
  const TTeamWeekMoney& t = work.TeamWeeks[U(std::clamp(week, 0, kFeeWeeks))];
  if (payments) {
    const std::int64_t special = t.OneTimePaid[0], sponsor = t.OneTimePaid[4];
    switch (column) {
      case kSponsor:
        return t.OneTimeBalance[4] > 0 && sponsor != 0 ? Signed(sponsor) : TCell{};
      case kSpecial: {
        // Only a net refund shows here: the paid fees are in the total.
        std::int64_t v = special - (sponsor < 0 ? sponsor : 0);
        if (v > 0) v = 0;
        return v != 0 ? Signed(v) : TCell{};
      }
      case kTotal:
        return special != 0 ? Signed(special) : TCell{};
      default:
        return {};
    }
  }
  if (column != kPrevious) return {};
  if (FeesByTeamOnly()) return OwedOrCredit(t.PreviousBalance);
  const TTeamWeekMoney& before = work.TeamWeeks[U(std::clamp(week - 1, 0, kFeeWeeks))];
  if (before.Arrears < 0) return {Money(-std::int64_t{before.Arrears}), kRed};
  if (before.Credits > 0) return {Money(before.Credits) + " cr", kGreen};
  return {};
}

// Bold 10 "Fees Paid" is wider than the 0.65-inch step of the columns: the headings are
// a point smaller, so neighbours keep apart.
constexpr int kHeadingSize = 9;

void SheetHeading(int week, bool payments, const TSheetColumns& c) {
  Text("Weekly Team Fees Worksheet", 14, 0, 0.25f, kGreen, "arial", kFontBold);
  E().PrnNewLine();
  Text((payments ? "Payments for Week " : "For Week ") + std::to_string(week), 14, 0.25f, 0, kGreen,
       "Arial", kFontBold);
  E().PrnNewLine();
  E().PrnNewLine();
  static constexpr std::array<std::array<const char*, 2>, 9> kHeadings{{{"", ""},
                                                                        {"Previous", "Balance"},
                                                                        {"Bowling", "Fees Due"},
                                                                        {"Bowling", "Fees Paid"},
                                                                        {"Team", "Sponsor"},
                                                                        {"Last", "Weeks"},
                                                                        {"Special", "Fees"},
                                                                        {"Total", "Paid"},
                                                                        {"Ending", "Balance"}}};
  for (std::size_t line = 0; line < 2; ++line) {
    for (int k = kPrevious; k <= kEnding; ++k)
      if (c.Shown[U(k)])
        Centred(kHeadings[U(k)][line], kHeadingSize, c.X[U(k)], 0, 0.5f, kBlue, kFontBold);
    E().PrnNewLine();
  }
  for (int k = kPrevious; k <= kEnding; ++k)
    if (c.Shown[U(k)])
      E().PrnColorLine(true, kNavy, c.X[U(k)], E().CurYIn - E().TopIn, 0.5f, 0.01f);
}

// The lines of the loaded team the sheet lists.
std::vector<int> SheetLines(int week, bool payments) {
  std::vector<int> lines;
  auto& work = S().Work;
  for (int l = 1; l < kFeeLines; ++l) {
    const tFinanceBowler& b = work.Bowlers[U(l)];
    if (b.BowlerID <= 0) continue;
    const TBowlerWeekMoney& w = work.Line(week, l);
    bool take = w.PreviousBalance != 0 || w.Due != 0 || w.Paid != 0;
    if (!payments)
      take = take || w.Status == 'P' || (w.Status != 'S' && w.Status != 'T' && b.OnRoster != 0);
    if (take) lines.push_back(l);
  }
  return lines;
}

void WorksheetBody(int week, bool payments) {
  TPrintEngine& e = E();
  e.LineSpacing = 1.2f;
  const TSheetColumns c = SheetColumns();
  SheetHeading(week, payments, c);
  const float lineHeight = 0.2f * 1.2f;
  for (int pos = 1; pos <= TeamEntries(); ++pos) {
    ReloadTeamAt(pos);
    const std::vector<int> lines = SheetLines(week, payments);
    if (e.PrnSpaceLeft() < lineHeight * static_cast<float>(lines.size() + 5)) {
      e.PrnStartNewPage(true);
      SheetHeading(week, payments, c);
    }
    e.PrnNewLine();
    const TFeeTeamEntry& entry = S().Teams[U(pos - 1)];
    Text(std::to_string(pos) + (entry.Old ? " - OLD " : " - ") + entry.Name, 10, 0, 0, kBlue,
         "Arial", kFontBold);
    for (int k = kPrevious; k <= kEnding; ++k) {
      if (!c.Shown[U(k)]) continue;
      const TCell cell = TeamCell(week, k, payments);
      if (!cell.Text.empty()) Right(cell.Text, 10, c.X[U(k)], 0, 0.5f, cell.Colour);
    }
    for (int l : lines) {
      e.PrnNewLine();
      const tFinanceBowler& b = S().Work.Bowlers[U(l)];
      Text(b.Text.substr(0, b.Text.find('\t')), 10, 0.5f, 0, kBlack);
      const TBowlerWeekMoney& w = S().Work.Line(week, l);
      for (int k = kPrevious; k <= kEnding; ++k) {
        if (!c.Shown[U(k)] || k == kSponsor) continue;
        const TCell cell = BowlerCell(w, k, payments);
        Right(cell.Text.empty() ? kBlankCell : cell.Text, 10, c.X[U(k)], 0, 0.5f, cell.Colour);
      }
    }
    e.PrnNewLine();
  }
  e.LineSpacing = 1.0f;
}

// ---- The season's pay envelope summary.

constexpr float kSummaryBottom = 9.5f;

float WeekX(int n) {
  return 1.5f + static_cast<float>((n - 1) % 10 + 1) * 0.5f;
}

std::int64_t TeamWeekFigure(int w, bool withBowlers) {
  const auto& work = S().Work;
  const TTeamWeekMoney& t = work.TeamWeeks[U(w)];
  std::int64_t v = std::int64_t{t.FinePaid} + t.OneTimePaid[0];
  if (withBowlers && FeesByTeamOnly()) {
    const TBowlerWeekMoney& sum = work.WeekTotals[U(w)];
    v +=
        std::int64_t{t.Paid} + sum.Paid + sum.FinePaid + sum.LastWeeksMovement + sum.OneTimePaid[0];
  }
  return v;
}

void BlockHeading(int from, int to, bool withBowlers, const std::string& teamText) {
  TPrintEngine& e = E();
  if (e.CurYIn >= kSummaryBottom) {
    e.PrnStartNewPage(true);
    Centred("Pay Envelope Summary for Season (Continued)", 12, 0.25f, 0, 6.5f, kBlue);
    e.PrnNewLine();
  }
  for (int n = from; n <= to; ++n) Text("Week " + std::to_string(n), 8, WeekX(n), 0, kBlack);
  e.PrnNewLine();
  for (int n = from; n <= to; ++n) Text("Paid", 8, WeekX(n), 0, kBlack);
  e.PrnNewLine();
  Text(teamText, 8, 0.3f, 0, kBlue);
  for (int n = from; n <= to; ++n)
    Right(CentsToMoneyBlankZero(Fit(TeamWeekFigure(n, withBowlers))), 8, WeekX(n), 0, 0.4f, kNavy);
}

void SeasonSummary() {
  TPrintEngine& e = E();
  const bool teamOnly = FeesByTeamOnly();
  const int weeks = std::clamp(FeeSeasonWeeks(), 1, kFeeWeeks - 1);
  e.PrnNewLine();
  e.PrnNewLine();
  Centred("Pay Envelope Summary for Season", 12, 0.25f, 0, 6.5f, kBlue);
  e.PrnNewLine();
  for (int pos = 1; pos <= TeamEntries(); ++pos) {
    ReloadTeamAt(pos);
    const std::string teamText = std::to_string(pos) + " " + S().Teams[U(pos - 1)].Name;
    for (int from = 1; from <= weeks; from += 10) {
      const int to = std::min(weeks, from + 9);
      e.PrnNewLine();
      BlockHeading(from, to, true, teamText);
      if (!teamOnly) {
        int count = 0;
        for (int row = 1; row <= S().RowCount; ++row) {
          const int l = S().LineTable[U(row)];
          if (l < 1) continue;
          e.PrnNewLine();
          if (e.CurYIn >= kSummaryBottom) {
            BlockHeading(from, to, false, teamText);
            e.PrnNewLine();
            count = 0;
          }
          ++count;
          if (count > 1 && count % 5 == 1) e.PrnHalfLine();
          const tFinanceBowler& b = S().Work.Bowlers[U(l)];
          Text(std::to_string(count) + " " + b.Text.substr(0, b.Text.find('\t')), 8, 0.3f, 0,
               kBlue);
          for (int n = from; n <= to; ++n) {
            const TBowlerWeekMoney& w = S().Work.Line(n, l);
            const std::int64_t v = std::int64_t{w.Paid} + w.FinePaid + w.LastWeeksMovement +
                                   w.OneTimePaid[1] + w.OneTimePaid[2] + w.OneTimePaid[3];
            Right(CentsToMoneyBlankZero(Fit(v)), 8, WeekX(n), 0, 0.4f, kNavy);
          }
        }
      }
      e.PrnNewLine();
    }
    if (teamOnly)
      e.PrnNewLine();
    else if (pos < TeamEntries())
      e.PrnStartNewPage(true);
  }
}

// The report's name and ID from an item of the team/bowler list.
std::string ItemName(const std::string& item) {
  return item.substr(0, item.find('\t'));
}
int ItemNumber(const std::string& item) {
  const std::size_t tab = item.find('\t');
  if (tab == std::string::npos) return 0;
  try {
    return std::stoi(item.substr(tab + 1));
  } catch (...) {
    return 0;
  }
}

int ShownWeek() {
  return S().Work.ShownWeek;
}

// The team's table and then its bowlers' tables, to the first line without a name.
void TeamAndBowlerTables(int team) {
  PrintTeamPaymentTable(team, ShownWeek(), true);
  for (int l = 1; l < kFeeLines; ++l) {
    if (S().Work.Bowlers[U(l)].Text.empty()) break;
    PrintBowlerPaymentTable(l, ShownWeek(), true);
  }
}

}  // namespace

int PrintWorksheet(int week, int destination, bool payments) {
  const TPrintingScope printing;
  week = std::clamp(week, 1, kFeeWeeks - 1);  // "next week" of the season's last week
  StartTreasuryReport("Financial Work Sheet");
  E().PrnHalfLine();
  WorksheetBody(week, payments);
  E().PrnResetColumns();
  return E().PrnCloseReportPreview(destination == 1, 0);
}

int PrintPayEnvelopeSummary() {
  const TPrintingScope printing;
  StartTreasuryReport("Pay Enevelop Summary");
  E().PrnHalfLine();
  SeasonSummary();
  return E().PrnCloseReportPreview(true, 0);
}

void PrintTeamPayEnvelopes() {
  TLeagueRules& rules = Rules();
  const std::int16_t leagueWeek = rules.Get(rules::CurrentWeek);
  const int week = ShownWeek();
  const bool other = week != Treasury().Header.Get(treasury::TreasurerWeek);
  const TPrintingScope printing;
  const TReportWeekScope moved(week);
  if (other) {
    const TWeekRec& wr = OpenLeague().Weeks[U(std::clamp(week, 0, 100))];
    if (wr.Get(week::WeekTeamCount) != rules.Get(rules::NumTeams))
      ShowInfo(
          "Some information in this report may be missing or incorrect for some teams. "
          "\r\nTo see the correct information for all teams, you will need to return the "
          "league to week " +
          std::to_string(week));
    BringTeamsToWeek();
  }
  rules.Set(rules::CurrentWeek, static_cast<std::int16_t>(week));
  RunPayEnvelopeReport();
  rules.Set(rules::CurrentWeek, leagueWeek);
}

int PrintArrears(bool teams, bool byTeam) {
  const TPrintingScope printing;
  const TReportWeekScope moved(ShownWeek());
  BringTeamsToWeek();
  StartTreasuryReport("Arrears Reports");
  E().PrnHalfLine();
  if (teams)
    PrintTeamsInArrears();
  else
    PrintBowlersInArrears(byTeam);
  return E().PrnCloseReportPreview(true, 0);
}

int PrintPaymentRecordLine(const std::string& item, int index) {
  const int number = ItemNumber(item);
  if (index > 0) {
    StartTreasuryReport("Bowler Payment History");
    PrintBowlerActivityHistory(number, -1, ItemName(item));
  } else {
    StartTreasuryReport("Team Payment History");
    PrintTeamActivityHistory(number);
  }
  return E().PrnCloseReportPreview(true, 0);
}

int PrintTeamAndBowlerRecord(const std::string& item, int index, int& team, bool last, bool first) {
  if (first) {
    StartTreasuryReport("Team & Bowler Payment Historys");
    E().PrnHalfLine();
  } else {
    E().PrnStartNewPage(true);
  }
  if (index == 0) {
    team = ItemNumber(item);
    PrintTeamActivityHistory(team);
  } else {
    PrintBowlerActivityHistory(ItemNumber(item), team, ItemName(item));
  }
  return last ? E().PrnCloseReportPreview(true, 0) : 0;
}

int PrintPaymentHistory(int line, int team, int option) {
  if (line < 0) return 0;
  S().Printing = true;
  switch (option) {
    case 2:
      StartTreasuryReport("Payment History Report for Team");
      TeamAndBowlerTables(team);
      break;
    case 3:
      StartTreasuryReport("Payment History Report");
      for (int pos = 1; pos <= TeamEntries(); ++pos) {
        if (pos > 1) E().PrnStartNewPageTitled(true, false, "Payment History Report");
        ReloadTeamAt(pos);
        TeamAndBowlerTables(pos);
      }
      break;
    default:
      if (line > 0) {
        StartTreasuryReport("Bowler Payment History Report");
        PrintBowlerPaymentTable(line, ShownWeek(), true);
      } else {
        StartTreasuryReport("Team Payment History Report");
        PrintTeamPaymentTable(team, ShownWeek(), true);
      }
  }
  const int result = E().PrnCloseReportPreview(true, 0);
  S().Printing = false;
  return result;
}

}  // namespace nrx
