#include "treasury/money_folds.h"

#include <algorithm>
#include <string>

#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/records/bowler_record.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "treasury/checked_cents.h"
#include "treasury/money_reads.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

std::int32_t TeamCount() {
  return Treasury().Header.Get(treasury::TeamTransactionCount);
}
std::int32_t BowlerCount() {
  return Treasury().Header.Get(treasury::BowlerTransactionCount);
}

template <class Rec>
void ClearRecords(std::span<Rec> records, int lastIndex) {
  const int last = std::min(lastIndex, static_cast<int>(records.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    if constexpr (std::is_same_v<Rec, TTeamWeekMoney>)
      ClearTeamWeekMoney(records[static_cast<std::size_t>(i)]);
    else
      ClearFinanceBowler(records[static_cast<std::size_t>(i)]);
  }
}

template <class Rec>
bool InRange(std::span<Rec> records, int lastIndex, int i) {
  return i >= 0 && i <= lastIndex && i < static_cast<int>(records.size());
}

// Reads every transaction 1..count in order; a record that does not name itself (damaged
// or unreadable) is reported once and passed over, so that the rest still counts.
template <class Rec, class Visit>
void ScanTransactions(std::int32_t count, void (*read)(Rec&, std::int32_t), At<std::int32_t> number,
                      const char* what, Visit visit) {
  TMoneyReads reads;
  bool reported = false;
  for (std::int32_t n = 1; n <= count; ++n) {
    Rec t;
    read(t, n);
    if (t.Get(number) != n) {
      if (!reported)
        ShowInfo(std::string(what) + " " + std::to_string(n) +
                 " is damaged; the totals leave it out.");
      reported = true;
      continue;
    }
    visit(t, n);
  }
}

struct TFoldSums {
  bool ok = true;
  void Team(TTeamWeekMoney& m, const TTeamPayRec& t, int team) {
    ok = AccumulateTeamTransaction(m, t, team) && ok;
  }
  void Bowler(TBowlerWeekMoney& w, const TBowlerPayRec& t, int teamIndex) {
    ok = AccumulateBowlerTransaction(w, t, teamIndex) && ok;
  }
  int Result(int value, const char* what) const { return ok ? value : RefuseOverflow(what); }
};

// Every team transaction scanned, filtered by team and week (each >= 0 to filter), into
// the records by week (no week given) or team. The highest week met.
int ScanTeamTransactions(std::span<TTeamWeekMoney> records, int lastIndex, int team, int week,
                         bool addToTotal) {
  TFoldSums sums;
  int highest = 0;
  ScanTransactions<TTeamPayRec>(TeamCount(), ReadTeamTransaction, team_pay::Number,
                                "Team transaction", [&](const TTeamPayRec& t, std::int32_t) {
                                  const int owner = t.Get(team_pay::TeamNumber);
                                  const int w = t.Get(team_pay::Week);
                                  if (t.Get(team_pay::Deleted) != 0 ||
                                      (team >= 0 && owner != team) || (week >= 0 && w != week))
                                    return;
                                  const int number = team >= 0 ? team : owner;
                                  const int i = week < 0 ? w : number;
                                  if (!InRange(records, lastIndex, i)) return;
                                  sums.Team(records[static_cast<std::size_t>(i)], t, number);
                                  if (addToTotal) sums.Team(records[0], t, number);
                                  highest = std::max(highest, w);
                                });
  return sums.Result(highest, "The team fees");
}

}  // namespace

int FindOrAddKey(std::span<std::int16_t> keys, int count, std::int16_t key, bool add) {
  const int last = std::min(count, static_cast<int>(keys.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    std::int16_t& k = keys[static_cast<std::size_t>(i)];
    if (k == key) return i;
    if (k == 0) {
      if (!add) return -1;
      k = key;
      return i;
    }
  }
  return -1;
}

void CutTeamChain(std::int32_t number) {
  if (number <= 0) {
    TeamSides()[1].Team.Set(team::FeeChainHead, 0);
    return;
  }
  TTeamPayRec t;
  ReadTeamTransaction(t, number);
  if (t.Get(team_pay::Number) != number) return;
  t.Set(team_pay::Next, 0);
  WriteTeamTransaction(t, number);
}

int RebuildTeamChain(std::span<TTeamWeekMoney> records, int team) {
  TLeagueChange change;
  TFoldSums sums;
  int highest = 0;
  std::int32_t previous = 0;
  TTeamPayRec last;
  bool failed = false;
  ScanTransactions<TTeamPayRec>(
      TeamCount(), ReadTeamTransaction, team_pay::Number, "Team transaction",
      [&](TTeamPayRec& t, std::int32_t n) {
        if (t.Get(team_pay::TeamNumber) != team || t.Get(team_pay::Deleted) != 0) return;
        t.Set(team_pay::Previous, previous);
        if (previous > 0) {
          last.Set(team_pay::Next, n);
          failed = WriteTeamTransaction(last, previous) != previous || failed;
        } else {
          TeamSides()[1].Team.Set(team::FeeChainHead, n);
          failed = WriteSideTeam(1, false) != 0 || failed;
        }
        const int w = t.Get(team_pay::Week);
        if (InRange(records, static_cast<int>(records.size()) - 1, w))
          sums.Team(records[static_cast<std::size_t>(w)], t, team);
        highest = std::max(highest, w);
        previous = n;
        last = t;
      });
  if (previous > 0) {
    last.Set(team_pay::Next, 0);
    failed = WriteTeamTransaction(last, previous) != previous || failed;
  }
  if (failed || change.Commit() != 0) return -1;
  return sums.Result(highest, "A week of the team's fees");
}

int FoldTeamTransactions(std::span<TTeamWeekMoney> records, int lastIndex, int team, int week,
                         bool addToTotal) {
  ClearRecords(records, lastIndex);
  TFoldSums sums;
  int highest = 0;
  if (team > 0 && week < 0) {
    const std::int32_t head = TeamSides()[1].Team.Get(team::FeeChainHead);
    if (head <= 0) return TeamCount() > 0 ? RebuildTeamChain(records, team) : 0;
    std::int32_t previous = 0;
    for (std::int32_t n = head; n >= 1 && n <= TeamCount();) {
      TTeamPayRec t;
      ReadTeamTransaction(t, n);
      if (t.Get(team_pay::Number) != n) break;
      if (t.Get(team_pay::TeamNumber) != team || t.Get(team_pay::Deleted) != 0) {
        CutTeamChain(previous);
        break;
      }
      const int w = t.Get(team_pay::Week);
      if (InRange(records, lastIndex, w)) sums.Team(records[static_cast<std::size_t>(w)], t, team);
      highest = std::max(highest, w);
      const std::int32_t next = t.Get(team_pay::Next);
      if (next <= n) break;
      previous = n;
      n = next;
    }
    return sums.Result(highest, "A week of the team's fees");
  }
  return ScanTeamTransactions(records, lastIndex, team, week, addToTotal);
}

int FoldTeamTransactionsByWeek(std::span<TTeamWeekMoney> records, int lastIndex, int team) {
  ClearRecords(records, lastIndex);
  return ScanTeamTransactions(records, lastIndex, team, -1, false);
}

int FoldTeamTransactionsToWeek(std::span<TTeamWeekMoney> records, int lastIndex, int week,
                               bool addToTotal) {
  ClearRecords(records, lastIndex);
  TFoldSums sums;
  int highest = 0;
  ScanTransactions<TTeamPayRec>(
      TeamCount(), ReadTeamTransaction, team_pay::Number, "Team transaction",
      [&](const TTeamPayRec& t, std::int32_t) {
        const int owner = t.Get(team_pay::TeamNumber);
        const int w = t.Get(team_pay::Week);
        if (t.Get(team_pay::Deleted) != 0 || w > week || !InRange(records, lastIndex, owner))
          return;
        TTeamPayRec counted = t;
        if (w < week) counted.Set(team_pay::Arrears, 0);  // only the week's own change
        sums.Team(records[static_cast<std::size_t>(owner)], counted, owner);
        if (addToTotal) sums.Team(records[0], counted, owner);
        highest = std::max(highest, w);
      });
  return sums.Result(highest, "The team fees to date");
}

int FoldBowlerTransactions(std::span<TBowlerWeekMoney> records, int lastIndex,
                           std::span<std::int16_t> keys, int keyCount, int teamIndex, int week,
                           bool keyed, bool addToTotal) {
  ClearRecords(records, lastIndex);
  if (!keyed && teamIndex < 0 && week < 0) return 0;
  TFoldSums sums;
  int highest = 0;
  ScanTransactions<TBowlerPayRec>(
      BowlerCount(), ReadBowlerTransaction, bowler_pay::Number, "Bowler transaction",
      [&](const TBowlerPayRec& t, std::int32_t) {
        const std::int16_t id = t.Get(bowler_pay::BowlerID);
        if (id <= 0) return;
        const int own = t.Get(bowler_pay::TeamIndex);
        const int w = t.Get(bowler_pay::Week);
        const int i = keyed ? FindOrAddKey(keys, keyCount, id, false) : teamIndex >= 0 ? w : own;
        if (i < 0 || (teamIndex >= 0 && teamIndex != own) || (week >= 0 && week != w)) return;
        if (!InRange(records, lastIndex, i)) return;
        const int passed = teamIndex >= 1 ? teamIndex : own;
        sums.Bowler(records[static_cast<std::size_t>(i)], t, passed);
        if (addToTotal) sums.Bowler(records[0], t, passed);
        highest = std::max(highest, i);
      });
  return sums.Result(highest, "The bowler fees");
}

int FoldBowlerTransactionsToWeek(std::span<TBowlerWeekMoney> records, int lastIndex, int week,
                                 bool addToTotal) {
  ClearRecords(records, lastIndex);
  TFoldSums sums;
  int highest = 0;
  ScanTransactions<TBowlerPayRec>(BowlerCount(), ReadBowlerTransaction, bowler_pay::Number,
                                  "Bowler transaction", [&](const TBowlerPayRec& t, std::int32_t) {
                                    const int own = t.Get(bowler_pay::TeamIndex);
                                    if (t.Get(bowler_pay::BowlerID) <= 0 ||
                                        t.Get(bowler_pay::Week) > week || own == 0 ||
                                        !InRange(records, lastIndex, own))
                                      return;
                                    sums.Bowler(records[static_cast<std::size_t>(own)], t, own);
                                    if (addToTotal) sums.Bowler(records[0], t, own);
                                    highest = std::max(highest, own);
                                  });
  return sums.Result(highest, "The bowler fees to date");
}

int FoldBowlerTransactionsFiltered(std::span<TBowlerWeekMoney> records, int lastIndex, int bowlerID,
                                   int teamIndex, int week) {
  ClearRecords(records, lastIndex);
  TFoldSums sums;
  auto counts = [&](const TBowlerPayRec& t) {
    return (teamIndex < 0 || t.Get(bowler_pay::TeamIndex) == teamIndex) &&
           (week < 0 || t.Get(bowler_pay::Week) == week);
  };
  if (bowlerID > 0) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(bowlerID), b) != 0) return 0;
    for (std::int32_t n = b.Get(bowler::FeeChainHead); n >= 1 && n <= BowlerCount();) {
      TBowlerPayRec t;
      ReadBowlerTransaction(t, n);
      if (t.Get(bowler_pay::Number) != n) break;
      const int w = t.Get(bowler_pay::Week);
      if (counts(t) && InRange(records, lastIndex, w))
        sums.Bowler(records[static_cast<std::size_t>(w)], t, t.Get(bowler_pay::TeamIndex));
      const std::int32_t next = t.Get(bowler_pay::Next);
      if (next <= n) break;
      n = next;
    }
    return sums.Result(0, "The bowler's fees");
  }
  if (teamIndex <= 0 && week <= 0) return 0;
  ScanTransactions<TBowlerPayRec>(BowlerCount(), ReadBowlerTransaction, bowler_pay::Number,
                                  "Bowler transaction", [&](const TBowlerPayRec& t, std::int32_t) {
                                    if (!counts(t)) return;
                                    const int own = t.Get(bowler_pay::TeamIndex);
                                    const int w = t.Get(bowler_pay::Week);
                                    const int i = teamIndex > 0 && own == teamIndex ? w : own;
                                    const int passed = week > 0 && w == week ? own : w;
                                    if (InRange(records, lastIndex, i))
                                      sums.Bowler(records[static_cast<std::size_t>(i)], t, passed);
                                  });
  return sums.Result(0, "The bowler fees");
}

void SumTeamBowlerAccounts(TBowlerWeekMoney& r, int side) {
  r.OneTimeApplies.fill(0);
  r.OneTimeBalance.fill(0);
  r.LastWeeksShortfall = 0;
  r.LastWeeksToDate = 0;
  r.LastWeeksRequired = 0;
  r.PreviousBalance = 0;
  TChecked c;
  auto add = [&](std::int32_t& into, std::int64_t v) { into = c.Fit(std::int64_t{into} + v); };
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const TBowlerRec& b = TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
    using namespace bowler;
    add(r.FinesPaidToDate, b.Get(AccountLinePaid[7]));
    add(r.FinesLeviedToDate, b.Get(AccountLineDue[7]));
    add(r.FineBalanceAfter, -std::int64_t{b.Get(AccountLineOwed[7])});
    for (std::size_t k = 1; k <= 3; ++k) {
      if (b.Get(AccountLineFlag[2 + k]) == 0) continue;
      add(r.OneTimeApplies[k], b.Get(AccountLineDue[2 + k]));
      add(r.OneTimeBalance[k], b.Get(AccountLineOwed[2 + k]));
    }
    add(r.LastWeeksToDate, b.Get(AccountLinePaid[6]));
    if (b.Get(AccountLineFlag[6]) != 0) {
      add(r.LastWeeksShortfall, b.Get(AccountLineOwed[6]));
      add(r.LastWeeksRequired, b.Get(AccountLinePaid[6]));
    }
    add(r.PreviousBalance, b.Get(AccountLineOwed[2]));
  }
  for (std::size_t k = 1; k <= 3; ++k) {
    add(r.OneTimeApplies[0], r.OneTimeApplies[k]);
    add(r.OneTimeBalance[0], r.OneTimeBalance[k]);
  }
  if (!c.ok) RefuseOverflow("What the team's bowlers owe");
}

void FillTeamWeekFromTeamRec(TTeamWeekMoney& r, int side) {
  const TTeamRec& t = TeamSides()[side].Team;
  using namespace team;
  TChecked c;
  r.Balance = c.Fit(-std::int64_t{t.Get(AccountLineOwed[2])});
  r.PreviousBalance = c.Fit(std::int64_t{r.Due} - r.Paid + r.Balance);
  r.OneTimeDue[0] = 0;
  r.OneTimeBalance[0] = 0;
  for (std::size_t j = 1; j <= 4; ++j) {
    if (t.Get(AccountLineFlag[2 + j]) == 0) continue;
    r.OneTimeDue[j] = t.Get(AccountLineDue[2 + j]);
    r.OneTimeBalance[j] = c.Fit(-std::int64_t{t.Get(AccountLineOwed[2 + j])});
    r.OneTimeDue[0] = c.Fit(std::int64_t{r.OneTimeDue[0]} + r.OneTimeDue[j]);
    if (r.OneTimeBalance[j] < 0)
      r.OneTimeBalance[0] = c.Fit(std::int64_t{r.OneTimeBalance[0]} + r.OneTimeBalance[j]);
  }
  r.Fined = r.Fined != 0 && t.Get(AccountLineFlag[7]) != 0 ? 1 : 0;
  r.FinesLeviedToDate = t.Get(AccountLineDue[7]);
  r.FinesPaidToDate = t.Get(AccountLinePaid[7]);
  r.FineBalanceAfter = c.Fit(-std::int64_t{t.Get(AccountLineOwed[7])});
  if (!c.ok) RefuseOverflow("The team's balances");
}

}  // namespace nrx
