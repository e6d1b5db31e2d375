#include "treasury/fee_grids.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/dates.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "treasury/fee_entry.h"

namespace nrx {

namespace {

constexpr std::uint32_t kGreen = 0x189612;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kLocked = 0xE0FFE0;
constexpr std::uint32_t kLockedActiveRow = 0xA9DEA9;
constexpr std::uint32_t kEnterable = 0xF5FFF5;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kActive = 0xDDF4DD;
constexpr std::uint32_t kActiveText = 0xE72C16;
constexpr std::uint32_t kActiveRowText = 0xA01F10;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;

constexpr int kTeamWidths[kTeamGridColumns] = {35, 70, 30, 70, 30, 30, 30, 30, 30, 30, 70,
                                               70, 70, 70, 70, 5,  40, 60, 55, 55, 70, 65,
                                               50, 70, 50, 70, 50, 70, 50, 70, 60, 65, 70};
constexpr int kBowlerWidths[kBowlerGridColumns] = {
    20, 105, 35, 35, 55, 35, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 35, 50, 50, 40, 45, 55,
    5,  55,  50, 50, 30, 55, 50, 50, 55, 40, 70, 40, 70, 40, 70, 65, 65, 60, 60, 50, 50, 50};
constexpr int kMaxBowlerWidth = 757;
constexpr int kMaxOtherFeesWidth = 630;

TWeeklyFeesSet& Set() {
  return WeeklyFeesSet();
}

int LastWeeks() {
  return Treasury().Header.Get(treasury::LastWeeksPrepaid);
}

bool LastWeeksFlaggedOnly() {
  return Treasury().Header.Get(treasury::LastWeeksOptional) != 0;
}

bool SanctionsThroughTreasury() {
  return Treasury().Header.Get(treasury::SanctionMoneyTracking) != 0;
}

bool AnyBowlerFee() {
  for (int k = 1; k <= 3; ++k)
    if (BowlerOneTimeFee(k).Amount > 0) return true;
  return false;
}

std::string Money(std::int32_t v) {
  return CentsToMoneyBlankZero(v);
}
std::string Unsigned(std::int32_t v) {
  return CentsToMoneyBlankZero(v < 0 ? -v : v);
}
std::string Plain(std::int32_t v) {
  return CentsToDecimalBlankZero(v);
}
std::string Positive(std::int32_t v) {
  return v >= 1 ? CentsToMoney(v) : "";
}
std::string Yes(bool v) {
  return v ? "Y" : "";
}

int ShownWeek() {
  return std::clamp(Set().Work.ShownWeek, 0, kFeeWeeks - 1);
}

bool WithinTeamWeeks(int week) {
  const TWeeklyFeesSet& S = Set();
  if (S.Entry < 1 || S.Entry > static_cast<int>(S.Teams.size())) return true;
  const TFeeTeamEntry& e = S.Teams[static_cast<std::size_t>(S.Entry - 1)];
  return week >= e.FirstWeek && week <= e.LastWeek;
}

void Show(TFeeGridColumn& c) {
  c.Hidden = false;
}

int ShownWidth(const auto& columns) {
  int w = 0;
  for (const TFeeGridColumn& c : columns)
    if (!c.Hidden) w += c.Width;
  return w;
}

int TeamRowWeek(int row) {
  return Set().TeamTopWeek + row - 1;
}

const TBowlerWeekMoney* RowLine(int row, int week) {
  const int line = LineOfRow(row);
  if (line < 0 || week < 0 || week >= kFeeWeeks) return nullptr;
  return &Set().Work.Line(week, line);
}

}  // namespace

bool TeamWillPays(int fee) {
  if (fee < 1 || fee > 4) return false;
  return TeamSides()[1].Team.Get(
             team::AccountLineFlag[static_cast<std::size_t>(fee == 4 ? 6 : 2 + fee)]) != 0;
}

int BowlerSpacerRow() {
  return Set().Layout.BowlerLines + 1;
}

int BowlerTotalsRow() {
  return Set().Layout.BowlerLines + 2;
}

void LayoutFeeGrids() {
  TWeeklyFeesSet& S = Set();
  TFeeGridLayout& L = S.Layout;
  const int weeks = FeeSeasonWeeks();
  const bool teamOnly = FeesByTeamOnly();
  const int n = LastWeeks();
  for (int c = 0; c < kTeamGridColumns; ++c) {
    TFeeGridColumn& col = L.Team[static_cast<std::size_t>(c)];
    col = TFeeGridColumn{};
    col.Width = kTeamWidths[c];
    col.Heading = TeamCellText(0, c);
    col.MaxLength = c >= 4 && c <= 7                                      ? 1
                    : c == 0                                              ? 2
                    : c == 16 || c == 22 || c == 24 || c == 26 || c == 28 ? 1
                                                                          : 10;
  }
  for (int c = 0; c < kBowlerGridColumns; ++c) {
    TFeeGridColumn& col = L.Bowler[static_cast<std::size_t>(c)];
    col = TFeeGridColumn{};
    col.Width = kBowlerWidths[c];
    col.Heading = BowlerCellText(0, c);
    col.MaxLength = c == 5 || c == 16 || (c >= 30 && c <= 35 && c % 2 == 1) || c == 30 ? 1
                    : c == 19                                                          ? 2
                    : c == 20                                                          ? 5
                                                                                       : 10;
  }
  auto team = [&](int c) { Show(L.Team[static_cast<std::size_t>(c)]); };
  auto bowler = [&](int c) { Show(L.Bowler[static_cast<std::size_t>(c)]); };

  // The team grid.
  const int rows = teamOnly ? (S.OtherFees ? 16 : 17) : S.LongerList ? 4 : S.OtherFees ? 7 : 8;
  L.TeamBodyRows = std::min(rows - 1, weeks);
  L.TeamScrollBar = weeks > L.TeamBodyRows;
  L.TeamHeadingHeight = S.OtherFees ? (S.LongerList ? 45 : 50) : 32;
  const TOneTimeFee sponsor = TeamOneTimeFee(4);
  bool anyTeamFee = sponsor.Amount > 0;
  if (S.OtherFees) {
    for (int c : {0, 1, 16, 17, 18, 19}) team(c);
    bool feeShown = false;
    if (sponsor.Amount >= 1) {
      team(23);
      feeShown = true;
      if (sponsor.Optional) team(22);
    }
    for (int k = 1; k <= 3; ++k) {
      const TOneTimeFee f = TeamOneTimeFee(k);
      if (f.Amount <= 0) continue;
      team(23 + 2 * k);
      feeShown = true;
      if (f.Optional) team(22 + 2 * k);
    }
    if (feeShown) team(30);
  } else if (teamOnly) {
    for (int c : {0, 1, 3, 4, 5, 6, 7, 10, 11, 14, 15, 16, 17, 20}) team(c);
  } else {
    for (int c : {0, 1, 10, 11, 12, 13, 15, 16, 17, 32}) team(c);
    if (SanctionsThroughTreasury()) team(21);
  }
  for (int k = 1; k <= 3; ++k) anyTeamFee = anyTeamFee || TeamOneTimeFee(k).Amount > 0;
  if (anyTeamFee) team(31);
  if (S.OtherFees && ShownWidth(L.Team) > kMaxOtherFeesWidth) L.Team[30].Hidden = true;

  // The bowler grid; hidden in team-only mode.
  L.BowlerLines = S.LongerList ? 12 : 6;
  L.BowlerHeadingHeight = S.OtherFees ? 50 : 32;
  L.TotalsRowHidden = S.OtherFees;
  L.LastBowlerRowHidden = false;
  L.BowlerScrollBar = false;
  L.BowlerLeft = 0;
  L.WeekColumns = 0;
  if (teamOnly) {
    L.BowlerWidth = 0;
    L.Caption.clear();
    return;
  }
  const std::string teamText = [&] {
    if (S.Entry < 1 || S.Entry > static_cast<int>(S.Teams.size())) return std::string();
    return S.Teams[static_cast<std::size_t>(S.Entry - 1)].Name;
  }();
  if (S.OtherFees) {
    L.Caption = "OTHER FEES FOR TEAM " + teamText + " IN WEEK #" + std::to_string(ShownWeek());
    for (int c : {0, 1, 2, 5, 26, 27, 28, 29}) bowler(c);
    if (LastWeeksFlaggedOnly() && n > 0) bowler(30);
    for (int k = 1; k <= 3; ++k) {
      const TOneTimeFee f = BowlerOneTimeFee(k);
      if (f.Amount <= 0) continue;
      bowler(30 + 2 * k);
      if (f.Optional) bowler(29 + 2 * k);
    }
    if (AnyBowlerFee())
      for (int c : {37, 38, 39}) bowler(c);
  } else if (S.SummaryView) {
    L.Caption = "INDIVIDUAL PAYMENT SUMMARY FOR TEAM " + teamText;
    for (int c : {0, 1, 2, 5, 15, 23}) bowler(c);
    int c = std::min(weeks, 9);
    if (SanctionsThroughTreasury()) {
      c = 8;
      bowler(40);
    } else if (AnyBowlerFee()) {
      c = std::min(weeks, 8);
      bowler(39);
    }
    L.WeekColumns = c;
    for (int k = 0; k < c; ++k) bowler(6 + k);
  } else {
    L.Caption = teamText;
    for (int c : {0, 1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21, 22, 26, 27}) bowler(c);
    if (n > 0) {
      bowler(24);
      bowler(25);
    }
  }
  int width = ShownWidth(L.Bowler) + 1;
  for (int c : {37, 38}) {
    if (width <= kMaxBowlerWidth) break;
    if (!L.Bowler[static_cast<std::size_t>(c)].Hidden) {
      L.Bowler[static_cast<std::size_t>(c)].Hidden = true;
      width = ShownWidth(L.Bowler) + 1;
    }
  }
  if (width > kMaxBowlerWidth) {
    width = kMaxBowlerWidth;
    L.BowlerScrollBar = true;
    L.LastBowlerRowHidden = true;
  }
  L.BowlerWidth = width;
  if (width > 751 && width <= kMaxBowlerWidth) L.BowlerLeft = 760 - width;
}

std::string TeamCellText(int row, int col) {
  TWeeklyFeesSet& S = Set();
  if (row == 0) {
    static const char* const kHeadings[kTeamGridColumns] = {"Week",
                                                            "Date of Bowling",
                                                            "extra",
                                                            "Begining Balance",
                                                            "Reg",
                                                            "Abs",
                                                            "Vac",
                                                            "Sub",
                                                            "x5",
                                                            "x6",
                                                            "Amount Due",
                                                            "Amount Paid",
                                                            "Team Arrears",
                                                            "Team Credits",
                                                            "Ending Balance",
                                                            "",
                                                            "Team Fined",
                                                            "Fine Balance",
                                                            "Fine Amnt",
                                                            "Fine Paid",
                                                            "Payment Date",
                                                            "Sanction Payment",
                                                            "Pay Sponsor Fee",
                                                            "",
                                                            "Will Pay Fee",
                                                            "",
                                                            "Will Pay Fee",
                                                            "",
                                                            "Will Pay Fee",
                                                            "",
                                                            "Total Fees Due",
                                                            "One Time Fees Due",
                                                            "Envelope Total"};
    if (col < 0 || col >= kTeamGridColumns) return "";
    if (col == 23) return "Sponsor Fee " + CentsToMoney(TeamOneTimeFee(4).Amount);
    if (col == 25 || col == 27 || col == 29) {
      const TOneTimeFee f = TeamOneTimeFee((col - 23) / 2);
      return f.Name + " " + CentsToMoney(f.Amount);
    }
    return kHeadings[col];
  }
  const int week = TeamRowWeek(row);
  if (row < 1 || week < 1 || week > FeeSeasonWeeks() || week >= kFeeWeeks) return "";
  const TTeamWeekMoney& m = S.Work.TeamWeeks[static_cast<std::size_t>(week)];
  const TTeamWeekMoney& before = S.Work.TeamWeeks[static_cast<std::size_t>(week - 1)];
  const TBowlerWeekMoney& lines = S.Work.WeekTotals[static_cast<std::size_t>(week)];
  switch (col) {
    case 0:
      return std::to_string(m.Week);
    case 1: {
      const std::int32_t day =
          OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
      return day > 0 ? FormatShortDate(day) : "";
    }
    case 3:
      return Unsigned(m.PreviousBalance);
    case 4:
    case 5:
    case 6:
    case 7: {
      const int n = m.Lineage[static_cast<std::size_t>(col - 3)];
      return n >= 1 ? std::to_string(n) : "";
    }
    case 10:
      return Money(m.Due);
    case 11:
      return FeesByTeamOnly() ? Plain(m.Paid) : Money(m.Paid);
    case 12:
      return Unsigned(m.Arrears);
    case 13:
      return Money(m.Credits);
    case 14:
      return Unsigned(m.Balance);
    case 16:
      return Yes(m.Fined != 0);
    case 17:
      return Unsigned(m.FineBalanceBefore);
    case 18:
      return Positive(m.FineLevied);
    case 19:
      return Plain(m.FinePaid);
    case 20:
      return m.Date > 0 && m.Due != 0 ? FormatShortDate(static_cast<std::int32_t>(m.Date)) : "";
    case 21:
      return Positive(m.SanctionCollected);
    case 22:
      return Yes(TeamWillPays(4));
    case 23:
      return Plain(m.OneTimePaid[4]);
    case 24:
    case 26:
    case 28:
      return Yes(TeamWillPays((col - 22) / 2));
    case 25:
    case 27:
    case 29: {
      const std::int32_t v = m.OneTimePaid[static_cast<std::size_t>((col - 23) / 2)];
      return v >= 1 ? Plain(v) : "";
    }
    case 30:
      return Positive(m.OneTimeDue[0] - before.OneTimeDue[0]);
    case 31:
      return m.OneTimeBalance[0] < 0 ? CentsToMoney(m.OneTimeBalance[0]) : "";
    case 32: {
      std::int64_t total = std::int64_t{m.Paid} + m.OneTimePaid[0] + lines.OneTimePaid[0];
      if (week <= FeeSeasonWeeks() - LastWeeks()) total += lines.LastWeeksMovement;
      if (SanctionsThroughTreasury()) total += m.SanctionCollected;
      return total >= 1
                 ? CentsToMoney(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)))
                 : "";
    }
    default:
      return "";
  }
}

std::string BowlerCellText(int row, int col) {
  TWeeklyFeesSet& S = Set();
  const int n = LastWeeks();
  if (row == 0) {
    if (col >= 6 && col <= 14) return "Week " + std::to_string(S.FirstWeekColumn + col - 6);
    switch (col) {
      case 1:
        return "Name";
      case 2:
        return "Blr Status";
      case 3:
        return "Owes Sanc";
      case 4:
        return "Begin Balance";
      case 5:
        return "Disc. Type";
      case 15:
        return "YTD Due";
      case 16:
        return "Code";
      case 17:
        return "Amnt Due";
      case 18:
        return "Amnt Paid";
      case 19:
        return "Pmnt Meth";
      case 20:
        return "Check #";
      case 21:
        return "Fee Balance";
      case 23:
        return "YTD Paid";
      case 24:
        return "Lst " + std::to_string(n) + " Wks Amt";
      case 25:
        return "Lst " + std::to_string(n) + " Wks Bal";
      case 26:
        return "Blr Fine";
      case 27:
        return "Fine Balance";
      case 28:
        return "Fine Amnt";
      case 29:
        return "Fine Paid";
      case 30:
        return "Will Pay Last " + std::to_string(n) + " Weeks";
      case 31:
      case 33:
      case 35:
        return "Will Pay Fee";
      case 32:
      case 34:
      case 36: {
        const TOneTimeFee f = BowlerOneTimeFee((col - 30) / 2);
        return f.Name + "  " + CentsToMoney(f.Amount);
      }
      case 37:
        return "Total One Time Fees Due";
      case 38:
        return "Total One Time Fees Paid";
      case 39:
        return "One Time Fees Bal";
      case 40:
        return "Sanction Fees Paid";
      case 41:
        return "Ending Balance";
      case 42:
        return "xCredit";
      case 43:
        return "extra";
      default:
        return "";
    }
  }
  const int week = ShownWeek();
  if (row == BowlerTotalsRow()) {
    if (S.Layout.TotalsRowHidden) return "";
    const TBowlerWeekMoney& t = S.Work.WeekTotals[static_cast<std::size_t>(week)];
    if (col >= 6 && col <= 14) {
      const int w = S.FirstWeekColumn + col - 6;
      return w >= 0 && w < kFeeWeeks ? Money(S.Work.WeekTotals[static_cast<std::size_t>(w)].Paid)
                                     : "";
    }
    switch (col) {
      case 1:
        return "TOTAL ALL BOWLERS";
      case 4:
        return Unsigned(t.PreviousBalance);
      case 17:
        return Money(t.Due);
      case 18:
        return Money(t.Paid);
      case 21:
        return Unsigned(t.FeeBalance);
      case 24:
        return Money(t.LastWeeksMovement);
      case 27:
        return Positive(t.FineBalanceBefore);
      case 28:
        return Money(t.FineLevied);
      case 29:
        return Money(t.FinePaid);
      case 32:
      case 34:
      case 36:
        return Money(t.OneTimePaid[static_cast<std::size_t>((col - 30) / 2)]);
      case 37:
        return Money(t.OneTimeApplies[0]);
      case 39:
        return Unsigned(t.OneTimeBalance[0]);
      default:
        return "";  // "YTD Due" among them: the totals line holds no due to date
    }
  }
  if (row < 1 || row > S.Layout.BowlerLines) return "";
  const int line = LineOfRow(row);
  const TBowlerWeekMoney* r = RowLine(row, week);
  if (r == nullptr) return "";
  const TBowlerWeekMoney& R = *r;
  const tFinanceBowler& F = S.Work.Bowlers[static_cast<std::size_t>(line)];
  const TBowlerWeekMoney& Y = S.Work.Line(std::min(FeeTreasurerWeek() + 1, kFeeWeeks - 1), line);
  if (col >= 6 && col <= 14) {
    const int w = S.FirstWeekColumn + col - 6;
    if (w < 0 || w >= kFeeWeeks) return "";
    const TBowlerWeekMoney& X = S.Work.Line(w, line);
    if (X.Paid == 0 && X.PreviousBalance >= 1 && X.PreviousBalance != X.FeeBalance)
      return "Cr Used";
    return Money(X.Paid);
  }
  switch (col) {
    case 0:
      return std::to_string(S.BowlerTopLine + row);
    case 1:
      return F.Text.substr(0, F.Text.find('\t')) +
             (S.SeeSecretary[static_cast<std::size_t>(line)] != 0 ? "**" : "");
    case 2:
      return R.Status == ' ' || R.Status == 0 ? "" : std::string(1, R.Status);
    case 3:
      return Yes(F.SanctionFeesDue != 0);
    case 4:
      return Unsigned(R.PreviousBalance);
    case 5: {
      static const char kLetters[] = "SCE12";
      return R.DiscountCode >= 5 && R.DiscountCode <= 9
                 ? std::string(1, kLetters[R.DiscountCode - 5])
                 : "";
    }
    case 15:
      return Positive(Y.DueToDate);
    case 16:
      return R.FeeCode;
    case 17:
      return Positive(R.Due);
    case 18:
      return Plain(R.Paid);
    case 19:
      return R.Paid >= 1 || R.LastWeeksMovement >= 1 || R.OneTimePaid[0] >= 1 ? R.PayMethod : "";
    case 20: {
      if (R.CheckNumber < 1 || UpperCaseText(TrimText(R.PayMethod)) != "CH") return "";
      std::string s = std::to_string(R.CheckNumber);
      return s.size() < 5 ? std::string(5 - s.size(), ' ') + s : s;
    }
    case 21:
      return Unsigned(R.FeeBalance);
    case 23:
      return Positive(Y.PaidToDate);
    case 24:
      return Plain(R.LastWeeksMovement);
    case 25:
      return Money(R.LastWeeksShortfall < 0 ? R.LastWeeksShortfall : R.LastWeeksToDate);
    case 26:
      return Yes(R.Fined != 0);
    case 27:
      return Unsigned(R.FineBalanceBefore);
    case 28:
      return Positive(R.FineLevied);
    case 29:
      return Plain(R.FinePaid);
    case 30:
      return Yes(F.PaysLastWeeks != 0);
    case 31:
    case 33:
    case 35:
      return Yes(F.PaysSpecialFee[static_cast<std::size_t>((col - 31) / 2)] != 0);
    case 32:
    case 34:
    case 36:
      return Plain(R.OneTimePaid[static_cast<std::size_t>((col - 30) / 2)]);
    case 37:
      return Positive(R.OneTimeApplies[0]);
    case 38:
      return Positive(R.OneTimePaidToDate[0]);
    case 39:
      return R.OneTimeBalance[0] < 0 ? Unsigned(R.OneTimeBalance[0]) : "";
    case 40:
      return Positive(Y.SanctionPaidToDate);
    default:
      return "";
  }
}

bool IsBowlerCellReadOnly(int row, int col) {
  TWeeklyFeesSet& S = Set();
  if (FeesByTeamOnly() || row < 1 || row > S.Layout.BowlerLines) return true;
  if (col < 0 || col >= kBowlerGridColumns || S.Layout.Bowler[static_cast<std::size_t>(col)].Hidden)
    return true;
  const int line = LineOfRow(row);
  if (line < 1) return true;
  const int week = ShownWeek();
  const TBowlerWeekMoney& R = S.Work.Line(week, line);
  const tFinanceBowler& F = S.Work.Bowlers[static_cast<std::size_t>(line)];
  switch (col) {
    case kColDiscount:
    case kColPaid:
    case kColMethod:
    case 30:
    case 31:
    case 33:
    case 35:
      return false;
    case kColCode:
      return R.BowlerID < 1 || !WithinTeamWeeks(week);
    case kColCheck:
      return UpperCaseText(TrimText(R.PayMethod)) != "CH";
    case kColLastWeeksPaid:
      return LastWeeksFlaggedOnly() && F.PaysLastWeeks == 0;
    case kColBowlerFinePaid:
      return R.FineLevied == 0 && R.FinePaid == 0 && R.FineBalanceBefore == 0;
    case 32:
    case 34:
    case 36: {
      const int willPay = col - 1;
      return !S.Layout.Bowler[static_cast<std::size_t>(willPay)].Hidden &&
             F.PaysSpecialFee[static_cast<std::size_t>((col - 32) / 2)] == 0;
    }
    default:
      return true;
  }
}

bool IsTeamCellReadOnly(int row, int col) {
  TWeeklyFeesSet& S = Set();
  const int week = TeamRowWeek(row);
  if (row < 1 || week < 1 || week > FeeSeasonWeeks() || week >= kFeeWeeks) return true;
  if (col < 0 || col >= kTeamGridColumns || S.Layout.Team[static_cast<std::size_t>(col)].Hidden)
    return true;
  if (week > FeeTreasurerWeek() + 1) return true;
  const TTeamWeekMoney& m = S.Work.TeamWeeks[static_cast<std::size_t>(week)];
  switch (col) {
    case 4:
    case 5:
    case 6:
    case 7:
      return !WithinTeamWeeks(week);
    case 8:
    case 9:
    case 22:
    case 24:
    case 26:
    case 28:
      return false;
    case kColTeamPaid:
      return !FeesByTeamOnly();
    case kColTeamFinePaid:
      return m.FineLevied == 0 && m.FinePaid == 0 && m.FineBalanceBefore == 0;
    case 23:
    case 25:
    case 27:
    case 29: {
      const int fee = col == 23 ? 4 : (col - 23) / 2;
      return !S.Layout.Team[static_cast<std::size_t>(col - 1)].Hidden && !TeamWillPays(fee);
    }
    default:
      return true;
  }
}

TCellColours TeamCellColours(int row, int col) {
  TWeeklyFeesSet& S = Set();
  if (row == 0 || col == 15) {
    const int fee = col == 23 ? 4 : col == 25 || col == 27 || col == 29 ? (col - 23) / 2 : 0;
    const int C = FeeTreasurerWeek();
    if (row == 0 && fee > 0 &&
        S.Work.TeamWeeks[static_cast<std::size_t>(C)]
                .OneTimeBalance[static_cast<std::size_t>(fee)] < 0)
      return {0xA01F10, kYellow};
    return {kGreen, kYellow};
  }
  const int week = TeamRowWeek(row);
  const bool inWeeks = week >= 1 && week < kFeeWeeks;
  const TTeamWeekMoney* m = inWeeks ? &S.Work.TeamWeeks[static_cast<std::size_t>(week)] : nullptr;
  if (col == 3 || col == 14) {
    const std::int32_t v = m == nullptr ? 0 : col == 3 ? m->PreviousBalance : m->Balance;
    return {kLocked, v < 0 ? kRed : kBlack};
  }
  if (col == 12 || col == 31) return {kLocked, kRed};
  const bool activeRow = row == S.TeamRow;
  if (IsTeamCellReadOnly(row, col)) return {activeRow ? kLockedActiveRow : kLocked, kBlack};
  if (activeRow && col == S.TeamCol) return {kActive, kActiveText};
  if (activeRow) return {kEnterable, kActiveRowText};
  return {kWhite, kBlack};
}

TCellColours BowlerCellColours(int row, int col) {
  TWeeklyFeesSet& S = Set();
  if (row == 0) {
    if (col == 32 || col == 34 || col == 36) {
      const TOneTimeFee f = BowlerOneTimeFee((col - 30) / 2);
      if (f.Amount > 0 && ShownWeek() >= f.StartWeek) return {0x0A0AD2, 0xFFFF50};
    }
    return {kGreen, kYellow};
  }
  if (col <= 2 || col == 22 || row == BowlerSpacerRow()) return {kGreen, kYellow};
  const int week = ShownWeek();
  const bool totals = row == BowlerTotalsRow();
  const TBowlerWeekMoney* r =
      totals ? &S.Work.WeekTotals[static_cast<std::size_t>(week)] : RowLine(row, week);
  if (col == 3) return {kLocked, 0xC62513};
  if (r == nullptr) return {kLocked, kBlack};
  const TBowlerWeekMoney& R = *r;
  const bool balance = col == 4 || col == 21 || col == 25 || col == 27 || col == 39 ||
                       (col == 24 && (totals || IsBowlerCellReadOnly(row, col)));
  if (balance) {
    const std::int32_t v =
        col == 4    ? R.PreviousBalance
        : col == 21 ? R.FeeBalance
        : col == 24 ? R.LastWeeksMovement
        : col == 25 ? (R.LastWeeksShortfall < 0 ? R.LastWeeksShortfall : R.LastWeeksToDate)
        : col == 27 ? R.FineBalanceBefore
                    : R.OneTimeBalance[0];
    return {kLocked, v < 0 ? kRed : kBlack};
  }
  const bool activeRow = row == S.BowlerRow;
  if (totals || IsBowlerCellReadOnly(row, col))
    return {activeRow && !totals ? kLockedActiveRow : kLocked, kBlack};
  const bool active = activeRow && col == S.BowlerCol;
  if (col == kColLastWeeksPaid) {
    const std::uint32_t text = R.LastWeeksMovement < 0 ? kRed : kBlack;
    return {active ? kActive : activeRow ? kEnterable : kWhite, text};
  }
  if (active) return {kActive, kActiveText};
  if (col == 32 || col == 34 || col == 36) {
    const auto k = static_cast<std::size_t>((col - 30) / 2);
    if (R.OneTimePaid[k] < 0) return {kEnterable, kActiveText};
    if (R.OneTimeBalance[k] < 0) return {0xE8FF97, kActiveText};
    return {kEnterable, R.OneTimeApplies[k] > 0 ? kBlack : 0x008000};
  }
  if (activeRow) return {kEnterable, kActiveRowText};
  return {kEnterable, kBlack};
}

namespace {

// The first enterable cell of `row` at or right of `col`, else left of it; -1 none.
template <class ReadOnly>
int EnterableIn(int row, int col, int columns, ReadOnly readOnly) {
  for (int c = std::max(col, 0); c < columns; ++c)
    if (!readOnly(row, c)) return c;
  for (int c = std::min(col, columns) - 1; c >= 0; --c)
    if (!readOnly(row, c)) return c;
  return -1;
}

// The search of a target that may not be entered: from the row to the last, then from
// row 1.
template <class ReadOnly>
bool Settle(int& row, int& col, int rows, int columns, ReadOnly readOnly) {
  if (!readOnly(row, col)) return true;
  for (int pass = 0; pass < 2; ++pass)
    for (int r = pass == 0 ? row : 1; r <= (pass == 0 ? rows : row - 1); ++r) {
      const int c = EnterableIn(r, col, columns, readOnly);
      if (c >= 0) {
        row = r;
        col = c;
        return true;
      }
    }
  return false;
}

template <class ReadOnly>
void Step(TGridMove move, int& row, int& col, int rows, int columns, ReadOnly readOnly,
          auto scrollDown, auto scrollUp) {
  const int startRow = row, startCol = col;
  switch (move) {
    case TGridMove::Right: {
      for (int c = col + 1; c < columns; ++c)
        if (!readOnly(row, c)) {
          col = c;
          return;
        }
      for (int r = row + 1; r <= rows; ++r)
        for (int c = 1; c < columns; ++c)
          if (!readOnly(r, c)) {
            row = r;
            col = c;
            return;
          }
      scrollDown();
      break;
    }
    case TGridMove::Left: {
      for (int c = col - 1; c >= 0; --c)
        if (!readOnly(row, c)) {
          col = c;
          return;
        }
      for (int r = row - 1; r >= 1; --r)
        for (int c = columns - 1; c >= 0; --c)
          if (!readOnly(r, c)) {
            row = r;
            col = c;
            return;
          }
      scrollUp();
      break;
    }
    case TGridMove::Down:
      if (row >= rows) {
        scrollDown();
        break;
      }
      ++row;
      break;
    case TGridMove::Up:
      if (row <= 1) {
        scrollUp();
        break;
      }
      --row;
      break;
  }
  if (!Settle(row, col, rows, columns, readOnly)) {
    row = startRow;
    col = startCol;
  }
}

}  // namespace

int MoveBowlerCell(TGridMove move) {
  TWeeklyFeesSet& S = Set();
  if (ValidateBowlerCell() != 0) return 100;
  // The last row with a line ends the moves down.
  const int rows = std::clamp(S.RowCount - S.BowlerTopLine, 1, S.Layout.BowlerLines);
  auto readOnly = [](int r, int c) { return IsBowlerCellReadOnly(r, c); };
  auto down = [&] {
    if (S.BowlerTopLine + S.Layout.BowlerLines < S.RowCount) ++S.BowlerTopLine;
  };
  auto up = [&] {
    if (S.BowlerTopLine > 0) --S.BowlerTopLine;
  };
  // Left on "Disc. Type" brings the week columns back a week; the cursor stays.
  if (move == TGridMove::Left && S.BowlerCol == kColDiscount && S.FirstWeekColumn > 1) {
    --S.FirstWeekColumn;
    return 0;
  }
  Step(move, S.BowlerRow, S.BowlerCol, rows, kBowlerGridColumns, readOnly, down, up);
  return 0;
}

int MoveTeamCell(TGridMove move) {
  TWeeklyFeesSet& S = Set();
  if (ValidateTeamCell() != 0) return 100;
  const int rows = S.Layout.TeamBodyRows;
  auto readOnly = [](int r, int c) { return IsTeamCellReadOnly(r, c); };
  auto down = [&] {
    if (S.TeamTopWeek + rows - 1 < FeeSeasonWeeks()) ++S.TeamTopWeek;
  };
  auto up = [&] {
    if (S.TeamTopWeek > 1) --S.TeamTopWeek;
  };
  Step(move, S.TeamRow, S.TeamCol, rows, kTeamGridColumns, readOnly, down, up);
  return 0;
}

}  // namespace nrx
