#include "treasury/weekly_fees_work.h"

#include <algorithm>

#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "treasury/checked_cents.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_rules.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr std::uint8_t kTeamOnly = 0x01;  // treasury options
constexpr std::uint8_t kSponsorOptional = 0x04;

int TreasurerWeeks() {
  return std::min<int>(Treasury().Header.Get(treasury::HighestNumWeeks), kFeeWeeks - 1);
}

// Fee j of the team: 1..3 the one-time team fees, 4 the sponsor fee.
struct TTeamFee {
  std::int32_t Amount = 0;
  int StartWeek = 0;
  bool Optional = false;
};
TTeamFee TeamFee(int j) {
  const TTreasuryHeader& h = Treasury().Header;
  TTeamFee f;
  if (j == 4) {
    f.Amount = h.Get(treasury::SponsorFeeAmount);
    f.StartWeek = h.Get(treasury::SponsorFeeDueWeek);
    f.Optional = (OpenLeague().Rules.Get(rules::TreasuryOptions) & kSponsorOptional) != 0;
    return f;
  }
  const std::size_t off = treasury::TeamFeeSlot(j - 1).off;
  f.Amount = h.Get(At<std::int32_t>{off + fee_slot::Amount.off});
  f.StartWeek = h.Get(At<std::uint8_t>{off + fee_slot::DueWeek.off});
  f.Optional = h.Get(At<std::uint8_t>{off + fee_slot::Optional.off}) != 0;
  return f;
}

// The shown team's "will pay" answer for fee j: the flag of its account line.
bool TeamWillPay(int j) {
  return TeamSides()[1].Team.Get(team::AccountLineFlag[static_cast<std::size_t>(2 + j)]) != 0;
}

std::int32_t CodeTotal(int week, int kind) {
  return TreasuryFiles()
      .FeeCodesByWeek[static_cast<std::size_t>(week)][static_cast<std::size_t>(kind)]
      .Get(fee_code::Amount[0]);
}

// One bowler week carried on from the week before (the fines, the balances, the to-date
// sums and the last-weeks fund); what the last weeks release goes into the previous
// balance.
void RollBowlerWeek(const TBowlerWeekMoney& P, TBowlerWeekMoney& R, int week,
                    const tFinanceBowler& entry, TChecked& c) {
  R.FineBalanceBefore = P.FineBalanceAfter;
  R.FineBalanceAfter = c.Fit(std::int64_t{R.FineBalanceBefore} - R.FineLevied + R.FinePaid);
  R.FinesPaidToDate = c.Fit(std::int64_t{P.FinesPaidToDate} + R.FinePaid);
  R.FinesLeviedToDate = c.Fit(std::int64_t{P.FinesLeviedToDate} + R.FineLevied);
  R.PreviousBalance = P.FeeBalance;
  R.LastWeeksToDate = c.Fit(std::int64_t{week == 1 ? 0 : P.LastWeeksToDate} + R.LastWeeksMovement);
  R.PaidToDate = c.Fit(std::int64_t{P.PaidToDate} + R.Paid);
  R.DueToDate = c.Fit(std::int64_t{P.DueToDate} + R.Due);
  R.OneTimePaid[0] = 0;
  R.OneTimeApplies[0] = 0;
  R.OneTimeBalance[0] = 0;
  R.OneTimePaidToDate[0] = 0;
  for (std::size_t k = 1; k <= 3; ++k) {
    R.OneTimeBalance[k] = week == 1 ? 0 : P.OneTimeBalance[k];
    R.OneTimePaidToDate[k] = week == 1 ? 0 : P.OneTimePaidToDate[k];
  }
  ApplyWeekFeeRules(R, week, entry, "");
  R.PreviousBalance = c.Fit(std::int64_t{R.PreviousBalance} + R.LastWeeksCredit);
  R.FeeBalance = c.Fit(std::int64_t{R.PreviousBalance} - R.Due + R.Paid);
}

template <class W>
void AddOneTimeBlocks(W& total, const W& line, TChecked& c) {
  for (std::size_t k = 0; k < line.OneTimePaid.size(); ++k) {
    total.OneTimePaid[k] = c.Fit(std::int64_t{total.OneTimePaid[k]} + line.OneTimePaid[k]);
    total.OneTimeApplies[k] = c.Fit(std::int64_t{total.OneTimeApplies[k]} + line.OneTimeApplies[k]);
    total.OneTimeBalance[k] = c.Fit(std::int64_t{total.OneTimeBalance[k]} + line.OneTimeBalance[k]);
    total.OneTimePaidToDate[k] =
        c.Fit(std::int64_t{total.OneTimePaidToDate[k]} + line.OneTimePaidToDate[k]);
  }
}

// The line's figures that a week total holds.
void AddToTotal(TBowlerWeekMoney& t, const TBowlerWeekMoney& r, TChecked& c, bool fines) {
  auto add = [&](std::int32_t& into, std::int32_t v) { into = c.Fit(std::int64_t{into} + v); };
  add(t.PreviousBalance, r.PreviousBalance);
  add(t.Due, r.Due);
  add(t.Paid, r.Paid);
  add(t.FeeBalance, r.FeeBalance);
  if (fines) {
    add(t.FineLevied, r.FineLevied);
    add(t.FinePaid, r.FinePaid);
  }
  add(t.LastWeeksMovement, r.LastWeeksMovement);
  add(t.LastWeeksToDate, r.LastWeeksToDate);
  add(t.LastWeeksRequired, r.LastWeeksRequired);
  AddOneTimeBlocks(t, r, c);
}

// Reads, changes and writes back each stored transaction of a week record (its folded
// numbers, in order, up to the first free one), as one change. 0, or -1.
template <class Rec, class Change>
int RewriteStored(const std::array<std::int32_t, kFoldedNumbers>& folded,
                  void (*read)(Rec&, std::int32_t), int (*write)(const Rec&, std::int32_t),
                  At<std::int32_t> number, Change change) {
  TLeagueChange guard;
  for (const std::int32_t n : folded) {
    if (n <= 0) break;
    Rec t;
    read(t, n);
    if (t.Get(number) != n) return -1;  // never a cleared record over a stored one
    change(t);
    if (write(t, n) != n) return -1;
  }
  return guard.Commit();
}

}  // namespace

bool BowlerPayHasAmounts(const TBowlerWeekMoney& week, const TBowlerPayRec& t) {
  using namespace bowler_pay;
  if (t.Get(Due) != 0 || t.Get(Paid) != 0 || t.Get(FineLevied) != 0 || t.Get(FinePaid) != 0 ||
      t.Get(LastWeeksMovement) != 0)
    return true;
  for (std::size_t k = 0; k < OneTimePaid.count; ++k)
    if (t.Get(OneTimePaid[k]) != 0) return true;
  for (std::size_t k = 1; k < week.FeeKindCount.size(); ++k)
    if (week.FeeKindCount[k] != 0) return true;
  for (std::size_t k = 1; k < week.DiscountCount.size(); ++k)
    if (week.DiscountCount[k] != 0) return true;
  return false;
}

bool TeamPayHasAmounts(const TTeamWeekMoney&, const TTeamPayRec& t) {
  using namespace team_pay;
  if (t.Get(Due) != 0 || t.Get(Paid) != 0 || t.Get(TeamPayment) != 0 || t.Get(FineLevied) != 0)
    return true;
  for (std::size_t k = 0; k < OneTimePaid.count; ++k)
    if (t.Get(OneTimePaid[k]) != 0) return true;
  return false;
}

int ApplyTeamOneTimeFee(TWeeklyFeesWork& work, int fee, std::int32_t amount, bool choice) {
  if (fee < 1 || fee > 4) return 0;
  const auto j = static_cast<std::size_t>(fee);
  const int start = TeamFee(fee).StartWeek;
  const int current = std::min<int>(Treasury().Header.Get(treasury::TreasurerWeek), kFeeWeeks);
  const int last = std::min(std::max(start, current), kFeeWeeks);
  TeamSides()[1].Team.Set(team::AccountLineFlag[2 + j],
                          std::uint8_t{choice ? std::uint8_t{1} : std::uint8_t{0}});
  TLeagueChange change;
  for (int i = 1; i <= last; ++i) {
    TTeamWeekMoney& R = work.TeamWeeks[static_cast<std::size_t>(i)];
    TTeamPayRec& T = work.TeamPays[static_cast<std::size_t>(i)];
    if (T.Get(team_pay::Changed) == 0) {
      if (R.Loaded == 0) CopyTeamWeekForward(work.TeamWeeks[static_cast<std::size_t>(current)], R);
      BuildTeamTransactionDelta(R, T, R.Due, R.Paid, R.TeamPayment, R.FineLevied, R.FinePaid);
      T.Set(team_pay::Changed, std::uint8_t{0});
    }
    if (i >= start) {
      R.OneTimeDue[0] += amount - R.OneTimeDue[j];
      R.OneTimeDue[j] = amount;
      T.Set(team_pay::OneTimeDue[0], R.OneTimeDue[0]);
      T.Set(team_pay::OneTimeDue[j], amount);
    }
    if (i <= start || i <= current + 1 || TeamPayHasAmounts(R, T))
      T.Set(team_pay::Changed, std::uint8_t{1});
    if (T.Get(team_pay::Changed) != 0 || R.Folded[0] > 0) R.Loaded = 1;
    const std::int32_t total = R.OneTimeDue[0], due = R.OneTimeDue[j];
    if (RewriteStored<TTeamPayRec>(R.Folded, ReadTeamTransaction, WriteTeamTransaction,
                                   team_pay::Number, [&](TTeamPayRec& t) {
                                     t.Set(team_pay::OneTimeDue[0], total);
                                     t.Set(team_pay::OneTimeDue[j], due);
                                   }) != 0)
      return -1;
  }
  return change.Commit();
}

int ApplyBowlerOneTimeFee(TWeeklyFeesWork& work, int line, int fee, std::int32_t amount) {
  if (fee < 1 || fee > 3 || line < 0 || line >= kFeeLines) return 0;
  const auto j = static_cast<std::size_t>(fee);
  const std::size_t off = treasury::BowlerFeeSlot(fee - 1).off;
  const int start = Treasury().Header.Get(At<std::uint8_t>{off + fee_slot::DueWeek.off});
  const int current = Treasury().Header.Get(treasury::TreasurerWeek);
  const int last = std::min(std::max(start, current), kFeeWeeks - 1);
  tFinanceBowler& entry = work.Bowlers[static_cast<std::size_t>(line)];
  TLeagueChange change;
  for (int i = std::max(start, 0); i <= last; ++i) {
    TBowlerWeekMoney& R = work.Line(i, line);
    TBowlerPayRec& T = work.LinePay(i, line);
    if (T.Changed == 0) {
      BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, R.FineLevied, R.FinePaid);
      T.Changed = 0;
    }
    R.OneTimeApplies[0] += amount - R.OneTimeApplies[j];
    R.OneTimeApplies[j] = amount;
    T.Set(bowler_pay::OneTimeDue[0], R.OneTimeApplies[0]);
    T.Set(bowler_pay::OneTimeDue[j], amount);
    if (BowlerPayHasAmounts(R, T)) T.Changed = 1;
    if (T.Changed != 0 || R.Folded[0] > 0) R.Loaded = 1;
    if (T.Changed != 0) {
      if (RewriteBowlerTransactions(work, i, line) != 0) return -1;
      entry.Changed = i == work.ShownWeek ? 1 : 0;
    }
  }
  return change.Commit();
}

int RewriteBowlerTransactions(TWeeklyFeesWork& work, int week, int line) {
  const TBowlerWeekMoney& R = work.Line(week, line);
  return RewriteStored<TBowlerPayRec>(R.Folded, ReadBowlerTransaction, WriteBowlerTransaction,
                                      bowler_pay::Number, [&](TBowlerPayRec& t) {
                                        t.Set(bowler_pay::PayMethod, R.PayMethod);
                                        t.Set(bowler_pay::CheckNumber, R.CheckNumber);
                                        t.Set(bowler_pay::Status, R.Status);
                                        t.Set(bowler_pay::LineNumber, R.LineNumber);
                                        t.Set(bowler_pay::DiscountCode, R.DiscountCode);
                                        t.Set(bowler_pay::Fined, R.Fined);
                                      });
}

int RenumberBowlerLine(TWeeklyFeesWork& work, int line, int number) {
  if (line < 0 || line >= kFeeLines) return 0;
  const auto n = static_cast<std::uint8_t>(std::clamp(number, 0, 255));
  TLeagueChange change;
  for (int w = 0; w < kFeeWeeks; ++w) {
    TBowlerWeekMoney& R = work.Line(w, line);
    if (RewriteStored<TBowlerPayRec>(
            R.Folded, ReadBowlerTransaction, WriteBowlerTransaction, bowler_pay::Number,
            [&](TBowlerPayRec& t) { t.Set(bowler_pay::LineNumber, n); }) != 0)
      return -1;
  }
  if (change.Commit() != 0) return -1;
  // Memory follows only once the files did.
  for (int w = 0; w < kFeeWeeks; ++w) {
    work.Line(w, line).LineNumber = n;
    work.LinePay(w, line).Set(bowler_pay::LineNumber, n);
  }
  return 0;
}

void EmptyFeesWork(TWeeklyFeesWork& work, const TTeamPayRec& team, const TBowlerPayRec& line) {
  static const TBowlerWeekMoney kEmptyLine{};
  work.TeamWeeks.fill(TTeamWeekMoney{});
  work.TeamPays.fill(team);
  work.Lines.resize(static_cast<std::size_t>(kFeeWeeks) * kFeeLines);
  for (TBowlerWeekMoney& l : work.Lines)
    if (!(l == kEmptyLine)) l = kEmptyLine;
  work.LinePays.resize(static_cast<std::size_t>(kFeeWeeks) * kFeeLines);
  for (TBowlerPayRec& p : work.LinePays)
    if (p.Changed != line.Changed || p.bytes != line.bytes) p = line;
  work.Bowlers.fill(tFinanceBowler{});
  work.WeekTotals.fill(TBowlerWeekMoney{});
  work.Pending = TWeekFeesLine{};
  work.Team = 0;
  work.ShownWeek = 0;
}

TBowlerWeekMoney& TWeeklyFeesWork::Line(int week, int line) {
  return Lines.at(static_cast<std::size_t>(week) * kFeeLines + static_cast<std::size_t>(line));
}

TBowlerPayRec& TWeeklyFeesWork::LinePay(int week, int line) {
  return LinePays.at(static_cast<std::size_t>(week) * kFeeLines + static_cast<std::size_t>(line));
}

void CopyTeamWeekForward(const TTeamWeekMoney& from, TTeamWeekMoney& to) {
  to.FineBalanceBefore = from.FineBalanceAfter;
  to.PreviousBalance = from.Balance;
  to.BowlerIDs = from.BowlerIDs;
  to.Status = from.Status;
  to.OneTimeDue = from.OneTimeDue;
  to.OneTimeBalance = from.OneTimeBalance;
  to.Loaded = 0;
}

void RollTeamWeeksForward(TWeeklyFeesWork& work, int start) {
  const int last = std::min(TreasurerWeeks() + 1, kFeeWeeks);
  start = std::max(start, 1);
  const bool teamOnly = (OpenLeague().Rules.Get(rules::TreasuryOptions) & kTeamOnly) != 0;
  const int perTeam = Treasury().Header.Get(treasury::HighestBowlersPerTeam);
  TChecked c;
  for (int i = start; i <= last; ++i) {
    const TTeamWeekMoney& P = work.TeamWeeks[static_cast<std::size_t>(i - 1)];
    TTeamWeekMoney& R = work.TeamWeeks[static_cast<std::size_t>(i)];
    R.FineBalanceBefore = P.FineBalanceAfter;
    R.FineBalanceAfter = c.Fit(std::int64_t{R.FineBalanceBefore} - R.FineLevied + R.FinePaid);
    R.PreviousBalance = c.Fit(std::int64_t{P.Balance} - R.FineBalanceBefore);
    R.FinesPaidToDate = c.Fit(std::int64_t{P.FinesPaidToDate} + R.FinePaid);
    R.FinesLeviedToDate = c.Fit(std::int64_t{P.FinesLeviedToDate} + R.FineLevied);
    if (teamOnly) {
      std::int64_t due = 0;
      for (int k = 1; k <= 4; ++k)
        due += std::int64_t{R.Lineage[static_cast<std::size_t>(k)]} * CodeTotal(i, k);
      R.Due = c.Fit(due);
      R.EstimatedDue = c.Fit(std::int64_t{CodeTotal(i, 1)} * perTeam);
    }
    R.Balance = c.Fit(std::int64_t{R.PreviousBalance} - R.Due + R.Paid + R.FineBalanceAfter);
    R.OneTimeDue[0] = 0;
    R.OneTimePaid[0] = 0;
    R.OneTimeBalance[0] = 0;
    R.OneTimePaidToDate[0] = 0;
    for (std::size_t j = 1; j <= 4; ++j) {
      const TTeamFee fee = TeamFee(static_cast<int>(j));
      const bool skipped = i < fee.StartWeek || (fee.Optional && !TeamWillPay(static_cast<int>(j)));
      R.OneTimeDue[j] = skipped ? 0 : fee.Amount;
      const bool charged = !skipped && i == fee.StartWeek;
      R.OneTimeBalance[j] = c.Fit((i == 1 ? 0 : std::int64_t{P.OneTimeBalance[j]}) +
                                  R.OneTimePaid[j] - (charged ? R.OneTimeDue[j] : 0));
      R.OneTimePaidToDate[j] =
          c.Fit((i == 1 ? 0 : std::int64_t{P.OneTimePaidToDate[j]}) + R.OneTimePaid[j]);
      R.OneTimeDue[0] = c.Fit(std::int64_t{R.OneTimeDue[0]} + R.OneTimeDue[j]);
      R.OneTimePaid[0] = c.Fit(std::int64_t{R.OneTimePaid[0]} + R.OneTimePaid[j]);
      R.OneTimePaidToDate[0] = c.Fit(std::int64_t{R.OneTimePaidToDate[0]} + R.OneTimePaidToDate[j]);
      if (R.OneTimeBalance[j] < 0)
        R.OneTimeBalance[0] = c.Fit(std::int64_t{R.OneTimeBalance[0]} + R.OneTimeBalance[j]);
    }
    if (R.Loaded == 0) break;
  }
  if (!c.ok) RefuseOverflow("The team's balances");
}

int RollBowlerWeeksForward(TWeeklyFeesWork& work, int line, int start) {
  if (line < 0 || line >= kFeeLines) return 0;
  start = std::max(start, 1);
  if (start >= kFeeWeeks) return 0;
  std::vector<TBowlerWeekMoney> saved;
  for (int i = start; i < kFeeWeeks; ++i) saved.push_back(work.Line(i, line));
  const tFinanceBowler& entry = work.Bowlers[static_cast<std::size_t>(line)];
  TChecked c;
  for (int i = start; i < kFeeWeeks; ++i) {
    TBowlerWeekMoney& R = work.Line(i, line);
    RollBowlerWeek(work.Line(i - 1, line), R, i, entry, c);
    if (R.Loaded == 0) break;
  }
  if (!c.ok) {
    for (int i = start; i < kFeeWeeks; ++i)
      work.Line(i, line) = saved[static_cast<std::size_t>(i - start)];
    return RefuseOverflow("The bowler's balances");
  }
  work.LinePay(start, line)
      .Set(bowler_pay::LastWeeksToDate, work.Line(start, line).LastWeeksToDate);
  return 0;
}

void SumWeekLines(TWeeklyFeesWork& work, int week) {
  TBowlerWeekMoney& total = work.WeekTotals.at(static_cast<std::size_t>(week));
  ClearFinanceBowler(total);
  TChecked c;
  for (int j = 0; j < kFeeLines; ++j) {
    const TBowlerWeekMoney& r = work.Line(week, j);
    if (j > 0 && r.BowlerID < 1) break;
    AddToTotal(total, r, c, true);
  }
  total.Week = static_cast<std::uint16_t>(week);
  total.TeamIndex = static_cast<std::uint8_t>(std::clamp(work.Team, 0, 255));
  if (!c.ok) RefuseOverflow("The totals of week " + std::to_string(week));
}

int RecomputeTeamWeeksFrom(TWeeklyFeesWork& work, int start) {
  start = std::max(start, 1);
  const int weeks = TreasurerWeeks();
  const int current = Treasury().Header.Get(treasury::TreasurerWeek);
  TChecked c;
  for (int i = start; i <= weeks; ++i) {
    TBowlerWeekMoney& total = work.WeekTotals[static_cast<std::size_t>(i)];
    ClearFinanceBowler(total);
    std::int64_t arrears = 0, credits = 0, dueSum = 0, paidSum = 0;
    for (int j = 0; j < kFeeLines; ++j) {
      TBowlerWeekMoney& R = work.Line(i, j);
      const bool takesPart = R.Loaded != 0 || (i <= current + 1 && R.BowlerID > 0);
      if (!takesPart) {
        if (j > 0 && R.BowlerID < 1) break;
        continue;
      }
      TBowlerPayRec& T = work.LinePay(i, j);
      if (!R.FeeCode.empty()) {
        const std::int32_t due = GetFeeAmount(i, FindFeeCode(R.FeeCode), R.DiscountCode);
        if (due != R.Due) {
          // A pending transaction the treasurer already typed keeps its amounts: only the
          // due's difference is added to it.
          if (T.Changed != 0)
            T.Set(bowler_pay::Due, c.Fit(std::int64_t{T.Get(bowler_pay::Due)} + due - R.Due));
          else
            BuildBowlerTransactionDelta(R, T, due, R.Paid, R.FineLevied, R.FinePaid);
          T.Changed = 1;
          R.Due = due;
          R.Loaded = 1;
        }
      }
      RollBowlerWeek(work.Line(i - 1, j), R, i, work.Bowlers[static_cast<std::size_t>(j)], c);
      // What the last weeks released is recorded with the week, so that the stored
      // transactions carry it.
      const std::int64_t released = std::int64_t{work.Line(i - 1, j).LastWeeksToDate} +
                                    R.LastWeeksMovement - R.LastWeeksToDate;
      if (released > 0) {
        if (T.Changed == 0)
          BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, R.FineLevied, R.FinePaid);
        T.Set(bowler_pay::LastWeeksMovement,
              c.Fit(std::int64_t{T.Get(bowler_pay::LastWeeksMovement)} - released));
        T.Set(bowler_pay::LastWeeksToDate, R.LastWeeksToDate);
        T.Changed = 1;
        R.LastWeeksMovement = c.Fit(std::int64_t{R.LastWeeksMovement} - released);
        R.Loaded = 1;
      }
      if (R.FeeBalance > 0) credits += R.FeeBalance;
      if (R.FeeBalance < 0) arrears += R.FeeBalance;
      dueSum += R.Due;
      paidSum += R.Paid;
      AddToTotal(total, R, c, false);
    }
    total.Week = static_cast<std::uint16_t>(i);
    total.TeamIndex = static_cast<std::uint8_t>(std::clamp(work.Team, 0, 255));
    TTeamWeekMoney& m = work.TeamWeeks[static_cast<std::size_t>(i)];
    const std::int32_t a = c.Fit(arrears), cr = c.Fit(credits), d = c.Fit(dueSum),
                       p = c.Fit(paidSum);
    if (i <= current && (m.Arrears != a || m.Credits != cr || m.Due != d || m.Paid != p)) {
      TTeamPayRec& y = work.TeamPays[static_cast<std::size_t>(i)];
      const std::int32_t oldArrears = y.Get(team_pay::Arrears);
      const std::int32_t oldCredits = y.Get(team_pay::Credits);
      if (y.Get(team_pay::Changed) != 0) {  // typed already: the differences are added
        y.Set(team_pay::Due, c.Fit(std::int64_t{y.Get(team_pay::Due)} + d - m.Due));
        y.Set(team_pay::Paid, c.Fit(std::int64_t{y.Get(team_pay::Paid)} + p - m.Paid));
      } else {
        BuildTeamTransactionDelta(m, y, d, p, m.TeamPayment, m.FineLevied, m.FinePaid);
      }
      y.Set(team_pay::Arrears, c.Fit(std::int64_t{oldArrears} + a - m.Arrears));
      y.Set(team_pay::Credits, c.Fit(std::int64_t{oldCredits} + cr - m.Credits));
      y.Set(team_pay::Changed, std::uint8_t{1});
      m.Arrears = a;
      m.Credits = cr;
      m.Due = d;
      m.Paid = p;
      m.Loaded = 1;
    }
  }
  return c.ok ? 0 : RefuseOverflow("The team's weeks");
}

}  // namespace nrx
