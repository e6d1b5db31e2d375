#include "treasury/verify_funds.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "treasury/account_transactions.h"
#include "treasury/journal.h"
#include "treasury/money_reads.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/week_money.h"
#include "treasury/weekly_fee_line.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

bool GoOn() {
  const int level = Program().ExpertiseLevel;
  if (level < 3 &&
      ShowDialog("This will go through all of your Payment records and refigure your "
                 "balances.You may lose some payment information in this process. Are you sure "
                 "you want to continue?",
                 kKindWarning, kBtnYes | kBtnNo) != kResultYes)
    return false;
  if (level < 2 &&
      ShowDialog("This will completely recreate payment records. Are you sure you want to do this?",
                 kKindWarning, kBtnYes | kBtnNo | kBtnAbort) != kResultYes)
    return false;
  return true;
}

void ClearWeekSummary(int week) {
  using namespace summary;
  TTreasuryFiles& f = TreasuryFiles();
  TMoneySummaryRec& s = f.Summary[static_cast<std::size_t>(week)];
  for (std::size_t i = 0; i < kLineItems; ++i) {
    s.Set(WeekIncome[i], 0);
    s.Set(WeekPayments[i], 0);
  }
  s.Set(SanctionCollected, 0);
  s.Set(SanctionPaidOut, 0);
  for (std::size_t i = 0; i < kLineageCounts; ++i) s.Set(Lineage[i], std::int16_t{0});
  s.Set(BankBalance, f.Summary[static_cast<std::size_t>(week - 1)].Get(BankBalance));
  s.Set(ChangedFlag, std::uint8_t{1});
}

// The journal of weeks from..to: weekly fee lines emptied, every other live line posted
// again. The first line of those weeks, 0 when none, -1 when a week's totals would
// overflow.
std::int32_t RepostJournalWeeks(int from, int to) {
  const std::int32_t count = Treasury().Header.Get(treasury::JournalCount);
  std::int32_t first = 0;
  for (std::int32_t n = 1; n <= count; ++n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    const int week = line.Get(payment::Week);
    if (week < from || week > to) continue;
    const std::uint8_t type = line.Get(payment::Type);
    if (type == 0) continue;
    if (first == 0) first = n;
    if (type == payment::kWeeklyFee) {
      TPaymentRec cleared;
      ClearJournalRec(cleared);
      cleared.Set(payment::LineNumber, n);
      cleared.Set(payment::Week, line.Get(payment::Week));
      cleared.Set(payment::Date, line.Get(payment::Date));
      cleared.Set(payment::WeekDate, line.Get(payment::WeekDate));
      cleared.Set(payment::BankBalance, line.Get(payment::BankBalance));
      cleared.Set(payment::Description, "Weekly Fees - Cleared");
      cleared.Set(payment::Type, std::uint8_t{0});
      WritePaymentJournal(cleared, n);
    } else {
      // A transfer's save also counted it in the week's gross figures, outside the line.
      if (type == payment::kTransfer &&
          !AddTransferToWeek(week, std::int64_t{line.Get(payment::Income)}))
        return -1;
      PostJournalToSummary(line);
      UpdateJournalBalance(line, week);
    }
  }
  return first;
}

// A full snapshot of the loaded team's (and its bowlers') money of weeks from..to, posted
// into one weekly fee line a week. The snapshot only posts: it is never saved.
int PostTeamWeeks(std::vector<TWeekFeesLine>& lines, int from, int to) {
  TWeeklyFeesWork& W = WeeklyFeesSet().Work;
  for (int week = from; week <= to; ++week) {
    TWeekFeesLine& pending = lines[static_cast<std::size_t>(week - from)];
    TTeamWeekMoney& m = W.TeamWeeks[static_cast<std::size_t>(week)];
    TTeamPayRec& t = W.TeamPays[static_cast<std::size_t>(week)];
    BuildTeamTransaction(m, t);
    if (PostTeamPayment(pending, m, t) != 0) return -1;
    if (FeesByTeamOnly()) continue;
    for (int line = 1; line < kFeeLines; ++line) {
      if (W.Bowlers[static_cast<std::size_t>(line)].BowlerID <= 0) continue;
      TBowlerWeekMoney& b = W.Line(week, line);
      TBowlerPayRec& p = W.LinePay(week, line);
      BuildBowlerTransaction(b, p);
      if (PostBowlerPayment(pending, b, p) != 0) return -1;
    }
  }
  return 0;
}

// Weeks from..to rebuilt. Every team is loaded once: what its load leaves pending is
// saved and posted, then its money of those weeks is taken into the week's new line,
// which goes into the journal once the weeks are cleared.
int VerifyWeeks(int from, int to) {
  TMoneyReads reads;  // every team's transactions are read for each week posted
  TWeeklyFeesSet& S = WeeklyFeesSet();
  const int shownWeek = S.Work.ShownWeek;
  const int entry = S.Entry;
  const bool busy = S.Busy;
  TLeagueChange change;
  std::vector<TWeekFeesLine> lines(static_cast<std::size_t>(to - from + 1));
  // The shown team is loaded again at the end, whatever happens: the saves need not keep
  // the working set for a failure.
  int rc = SaveTeamMoney(false);
  S.Busy = true;  // saved right after its load, a team is not saved again on leaving it
  for (int e = 1; rc == 0 && e <= static_cast<int>(S.Teams.size()); ++e) {
    if (ReloadTeamAt(e) != 0) continue;
    rc = SaveTeamMoney(false);
    if (rc == 0) rc = PostTeamWeeks(lines, from, to);
  }
  if (rc == 0) rc = FlushWeekFeesLine(S.Work.Pending, -1);
  std::int32_t first = 0;
  if (rc == 0) {
    for (int w = from; w <= to; ++w) ClearWeekSummary(w);
    CarrySummariesForward(from);
    first = RepostJournalWeeks(from, to);
    if (first < 0) rc = RefuseOverflow("The totals of week " + std::to_string(from));
    for (std::size_t i = 0; rc == 0 && i < lines.size(); ++i)
      if (FlushWeekFeesLine(lines[i], -1) != 0) rc = -1;
  }
  if (rc == 0 && first > 0) rc = RebalanceJournalFrom(first);
  if (rc == 0) rc = SaveWeeklySummaries();
  // The shown team again, its snapshots dropped.
  S.Busy = true;
  S.Work.ShownWeek = shownWeek;
  if (entry >= 1) ReloadTeamAt(entry);
  S.Busy = busy;
  return change.Finish(rc);
}

}  // namespace

int VerifyWeek(int week, bool ask) {
  if (week < 1 || week >= kSummaryWeeks) return 0;
  if (ask && !GoOn()) return 1;
  const int rc = VerifyWeeks(week, week);
  if (rc == 0 && ask) ShowInfo("Recalculation is now complete for week " + std::to_string(week));
  return rc;
}

int RelinkBowlerPayments() {
  const std::int32_t count = Treasury().Header.Get(treasury::BowlerTransactionCount);
  const int bowlers = OpenLeague().Rules.Get(rules::NextBowlerID);
  TMoneyReads reads;
  TLeagueChange change;
  int rc = 0;
  for (int id = 1; rc == 0 && id < bowlers && id <= INT16_MAX; ++id) {
    TBowlerRec bowler;
    if (read_any_bowler(static_cast<std::int16_t>(id), bowler) != 0) continue;
    const std::int32_t head = bowler.Get(bowler::FeeChainHead);
    if (head <= 0 || head > count) continue;
    TBowlerPayRec a;
    ReadBowlerTransaction(a, head);
    const std::int32_t next = std::min(a.Get(bowler_pay::Next), count + 1);
    for (std::int32_t j = head + 1; j < next; ++j) {
      TBowlerPayRec b;
      ReadBowlerTransaction(b, j);
      const int owner = b.Get(bowler_pay::BowlerID);
      if (b.Get(bowler_pay::Previous) != head || (owner != id && owner != -id && owner != 0))
        continue;
      a.Set(bowler_pay::Next, j);
      if (WriteBowlerTransaction(a, head) < 0) rc = -1;
      if (rc == 0 && owner <= 0) {
        b.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(id));
        if (WriteBowlerTransaction(b, j) < 0) rc = -1;
        // The records after it that were cut off too.
        std::int32_t k = b.Get(bowler_pay::Next), from = j;
        while (rc == 0 && k > from && k >= 1 && k <= count) {
          TBowlerPayRec c;
          ReadBowlerTransaction(c, k);
          if (c.Get(bowler_pay::BowlerID) != -id) break;
          c.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(id));
          if (WriteBowlerTransaction(c, k) < 0) rc = -1;
          from = k;
          k = c.Get(bowler_pay::Next);
        }
      }
      break;
    }
  }
  rc = change.Finish(rc);
  if (rc == 0) ShowInfo("Relinking finished. Records restored to prior state.");
  return rc;
}

int VerifyChangedWeeks(int lastWeek) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  if (!S.MoneyChanged) return 0;
  const int last = std::clamp(lastWeek, 0, kSummaryWeeks - 1);
  // A change carries its balances into every later week: from the first week changed on.
  int from = S.Work.ShownWeek >= 1 ? S.Work.ShownWeek : last + 1;
  for (int w = 1; w < from && w <= last; ++w)
    if (TreasuryFiles().Summary[static_cast<std::size_t>(w)].Get(summary::ChangedFlag) != 0)
      from = w;
  int rc = from <= last ? VerifyWeeks(from, last) : 0;
  if (rc == 0) rc = SaveWeeklySummaries();
  if (rc == 0) S.MoneyChanged = false;
  return rc;
}

}  // namespace nrx
