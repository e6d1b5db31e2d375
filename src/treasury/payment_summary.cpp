#include "treasury/payment_summary.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "treasury/money_folds.h"
#include "treasury/money_reads.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

constexpr int kLastRecord = 200;

// Sums the figures the summary shows; each held to the 32-bit range.
void AddInto(std::int32_t& total, std::int32_t v) {
  total = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{total} + v, INT32_MIN, INT32_MAX));
}

void AddTeamFigures(TTeamWeekMoney& total, const TTeamWeekMoney& t) {
  AddInto(total.Paid, t.Paid);
  AddInto(total.Due, t.Due);
  AddInto(total.PreviousBalance, t.PreviousBalance);
  AddInto(total.FinePaid, t.FinePaid);
  AddInto(total.FineBalanceAfter, t.FineBalanceAfter);
  AddInto(total.Arrears, t.Arrears);
  AddInto(total.Credits, t.Credits);
  for (std::size_t k = 0; k < total.OneTimePaid.size(); ++k) {
    AddInto(total.OneTimePaid[k], t.OneTimePaid[k]);
    AddInto(total.OneTimeBalance[k], t.OneTimeBalance[k]);
  }
}

std::int32_t Sum(std::initializer_list<std::int64_t> values) {
  std::int64_t total = 0;
  for (std::int64_t v : values) total += v;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

}  // namespace

void BuildTeamPaymentSummary(TPaymentSummary& summary, bool byWeek, int week, int teamNumber,
                             const std::string&) {
  TMoneyReads reads;  // the team's view folds the team file once a week
  summary.ByWeek = byWeek;
  summary.Week = week;
  summary.Team = teamNumber;
  summary.Names.clear();
  std::span<TTeamWeekMoney> teams(summary.Teams);
  std::span<TBowlerWeekMoney> bowlers(summary.Bowlers);
  if (byWeek) {
    FoldTeamTransactions(teams, kLastRecord, -1, week, true);
    FoldBowlerTransactions(bowlers, kLastRecord, {}, 0, -1, week, false, true);
    const TWeekRec& wk = OpenLeague().Weeks[static_cast<std::size_t>(std::clamp(week, 0, 99))];
    summary.Rows = std::min<int>(wk.Get(week::WeekTeamCount), kLastRecord);
    for (int p = 1; p <= summary.Rows; ++p) {
      const int record = wk.Get(week::TeamRecordOf[static_cast<std::size_t>(p)]);
      summary.Names.push_back(
          TeamNameTable()[static_cast<std::size_t>(std::clamp(record, 0, 200))]);
    }
    return;
  }
  // One team, week by week: each week's fold of that team into its row, and the
  // totals summed over the rows.
  summary.Rows = FeeSeasonWeeks();
  for (TTeamWeekMoney& t : summary.Teams) ClearTeamWeekMoney(t);
  const bool known = teamNumber >= 1 && teamNumber <= kLastRecord;
  if (known) {
    // One scan of the file for all the weeks.
    std::vector<TTeamWeekMoney> weeks(201);
    FoldTeamTransactionsByWeek(weeks, kLastRecord, teamNumber);
    for (int w = 1; w <= summary.Rows; ++w) {
      summary.Teams[static_cast<std::size_t>(w)] = weeks[static_cast<std::size_t>(w)];
      AddTeamFigures(summary.Teams[0], summary.Teams[static_cast<std::size_t>(w)]);
    }
  }
  if (known)
    FoldBowlerTransactions(bowlers, kLastRecord, {}, 0, teamNumber, -1, false, true);
  else
    for (TBowlerWeekMoney& b : summary.Bowlers) ClearFinanceBowler(b);
}

TPaymentSummaryHeader PaymentSummaryHeader(bool byWeek, int week) {
  TPaymentSummaryHeader h;
  h.Captions = {"No",         "Team",       "Wkly Fees", "Lst Wks",   "Sponser Fee", "Blr Fines",
                "Team Fines", "Blr Fee 1",  "Blr Fee 2", "Blr Fee 3", "Team Fee 1",  "Team Fee 2",
                "Team Fee 3", "Total Recd", "Arrears",   "Credits"};
  if (!byWeek) h.Captions[1] = "Week";
  h.Shown.fill(true);
  h.Shown[3] = Treasury().Header.Get(treasury::LastWeeksPrepaid) > 0;
  h.Shown[4] = TeamOneTimeFee(4).Amount > 0;
  for (int k = 1; k <= 3; ++k) {
    h.Shown[static_cast<std::size_t>(6 + k)] = BowlerOneTimeFee(k).Amount > 0;
    h.Shown[static_cast<std::size_t>(9 + k)] = TeamOneTimeFee(k).Amount > 0;
  }
  h.Shown[15] = !FeesByTeamOnly();
  h.Caption = "Team Payment Summary for week " + std::to_string(week);
  return h;
}

std::string PaymentSummaryCaption(const TPaymentSummary& summary, const std::string& teamName) {
  return summary.ByWeek ? "Payments Summary by Team for Week " + std::to_string(summary.Week)
                        : "Payments Summary by Week for " + teamName;
}

int PaymentSummaryItems(const TPaymentSummary& summary) {
  return summary.Rows + 2;
}

std::string PaymentSummaryItem(const TPaymentSummary& summary, int item) {
  const int items = PaymentSummaryItems(summary);
  if (item < 0 || item >= items) return "";
  if (item == items - 2) {
    std::string line = "\t\t";
    for (int i = 0; i < 111; ++i) line += " -";
    return line;
  }
  const bool totals = item == items - 1;
  const std::size_t k = totals ? 0 : static_cast<std::size_t>(item + 1);
  const TTeamWeekMoney& T = summary.Teams[k];
  const TBowlerWeekMoney& B = summary.Bowlers[k];
  const bool teamOnly = FeesByTeamOnly();
  std::string e = "\t";
  if (totals)
    e += "\tTOTAL";
  else if (summary.ByWeek)
    e += std::to_string(item + 1) + "\t" +
         (k - 1 < summary.Names.size() ? summary.Names[k - 1] : std::string());
  else
    e += "\tWeek " + std::to_string(item + 1);
  e += '\t';
  auto add = [&e](std::int32_t cents) { e += CentsToMoneyBlankZero(cents) + '\t'; };
  const std::int32_t weekly = teamOnly ? T.Paid : B.Paid;
  const std::int32_t lastWeeks = std::max(0, B.LastWeeksMovement);
  add(weekly);
  add(lastWeeks);
  add(T.OneTimePaid[4]);
  add(B.FinePaid);
  add(T.FinePaid);
  for (std::size_t f = 1; f <= 3; ++f) add(B.OneTimePaid[f]);
  for (std::size_t f = 1; f <= 3; ++f) add(T.OneTimePaid[f]);
  add(Sum({weekly, T.FinePaid, T.OneTimePaid[0], B.FinePaid, lastWeeks, B.OneTimePaid[0]}));
  if (totals) {
    add(0);
  } else {
    const std::int32_t balance = teamOnly ? Sum({T.PreviousBalance, -std::int64_t{T.Due}, T.Paid})
                                 : T.Arrears < 0 ? T.Arrears
                                                 : T.Credits;
    add(Sum({balance, T.FineBalanceAfter, T.OneTimeBalance[0], B.FineBalanceAfter,
             B.OneTimeBalance[0], B.LastWeeksShortfall}));
  }
  if (!teamOnly) add(T.Credits);
  return e;
}

}  // namespace nrx
