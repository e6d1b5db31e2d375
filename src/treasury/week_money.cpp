#include "treasury/week_money.h"

#include <cmath>
#include <limits>

#include "foundation/dates.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_codes.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

// Adds into `into` only when the sum fits; `ok` goes false otherwise.
void Add(std::int32_t& into, std::int64_t add, bool& ok) {
  if (!AddCents(into, add)) ok = false;
}

template <class W>
void NoteFolded(W& w, std::int32_t number) {
  std::size_t i = 0;
  while (i < w.Folded.size() && w.Folded[i] != 0) ++i;
  if (i + 1 < w.Folded.size()) {
    w.Folded[i] = number;
    return;
  }
  // The last slot: the oldest number drops out, so the newest twenty are kept.
  w.Folded.back() = number;
  for (std::size_t k = 0; k + 1 < w.Folded.size(); ++k) w.Folded[k] = w.Folded[k + 1];
  w.Folded.back() = 0;
}

double WholeDay(double d) {
  return std::isfinite(d) ? std::floor(d) : 0.0;
}

std::uint32_t Get32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}
void Put32(std::uint8_t* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

}  // namespace

void ClearFinanceBowler(TBowlerWeekMoney& w) {
  w = TBowlerWeekMoney{};
}

void ClearTeamWeekMoney(TTeamWeekMoney& m) {
  m = TTeamWeekMoney{};
}

void ClearFinanceBowlerEntry(tFinanceBowler& e) {
  e = tFinanceBowler{};
}

bool AccumulateBowlerTransaction(TBowlerWeekMoney& w, const TBowlerPayRec& t, int teamIndex) {
  using namespace bowler_pay;
  TBowlerWeekMoney r = w;
  const double date = WholeDay(t.Get(Date));
  if (!r.Loaded || !(r.Date > date)) {
    r.BowlerID = t.Get(BowlerID);
    r.Week = t.Get(Week);
    r.FeeCode = t.Get(FeeCode);
    r.PayMethod = t.Get(PayMethod);
    r.CheckNumber = t.Get(CheckNumber);
    r.Date = date;
    r.Status = t.Get(Status);
    r.LineNumber = t.Get(LineNumber);
    r.Fined = t.Get(Fined);
    r.DiscountCode = t.Get(DiscountCode);
    r.TeamIndex = static_cast<std::uint8_t>(teamIndex);
  }
  for (std::size_t k = 1; k < r.FeeKindCount.size(); ++k) r.FeeKindCount[k] = 0;
  r.DiscountCount.fill(0);
  bool ok = true;
  Add(r.Due, t.Get(Due), ok);
  Add(r.Paid, t.Get(Paid), ok);
  Add(r.LastWeeksMovement, t.Get(LastWeeksMovement), ok);
  Add(r.FineLevied, t.Get(FineLevied), ok);
  Add(r.FinePaid, t.Get(FinePaid), ok);
  r.PreviousBalance = t.Get(PreviousBalance);
  const std::int64_t balance = std::int64_t{r.PreviousBalance} - r.Due + r.Paid;
  r.FeeBalance = 0;
  Add(r.FeeBalance, balance, ok);
  r.OneTimeApplies[0] = 0;
  r.OneTimeBalance[0] = 0;
  for (std::size_t j = 1; j <= 3; ++j) {
    Add(r.OneTimePaid[j], t.Get(OneTimePaid[j]), ok);
    Add(r.OneTimePaid[0], t.Get(OneTimePaid[j]), ok);
    r.OneTimeApplies[j] = 0;
    r.OneTimeBalance[j] = 0;
  }
  if (!ok) return false;
  r.Loaded = 1;
  NoteFolded(r, t.Get(Number));
  w = r;
  return true;
}

bool AccumulateTeamTransaction(TTeamWeekMoney& m, const TTeamPayRec& t, int teamNumber) {
  using namespace team_pay;
  TTeamWeekMoney r = m;
  const double date = t.Get(Date);
  if (!r.Loaded || !(r.Date > date)) {
    r.TeamNumber = static_cast<std::uint16_t>(teamNumber);
    r.Week = t.Get(Week);
    r.FeeCode = t.Get(FeeCode);
    r.Date = std::isfinite(date) ? date : 0.0;
    for (std::size_t i = 0; i < 12; ++i) {
      r.BowlerIDs[i] = t.Get(BowlerIDs[i]);
      r.Status[i] = t.Get(Status[i]);
      r.Bowled[i] = t.Get(Bowled[i]);
    }
    r.Fined = t.Get(Fined);
    for (std::size_t i = 0; i < 5; ++i)
      r.Lineage[i] = static_cast<std::int16_t>(r.Lineage[i] + t.Get(Lineage[i]));
  }
  bool ok = true;
  r.PreviousBalance = t.Get(PreviousBalance);
  r.Balance = t.Get(Balance);
  Add(r.Arrears, t.Get(Arrears), ok);
  Add(r.Credits, t.Get(Credits), ok);
  Add(r.TeamPayment, t.Get(TeamPayment), ok);
  Add(r.Due, t.Get(Due), ok);
  Add(r.Paid, t.Get(Paid), ok);
  Add(r.FineLevied, t.Get(FineLevied), ok);
  Add(r.FinePaid, t.Get(FinePaid), ok);
  r.OneTimeDue[0] = 0;
  r.OneTimeBalance[0] = 0;
  for (std::size_t j = 1; j <= 4; ++j) {
    Add(r.OneTimePaid[j], t.Get(OneTimePaid[j]), ok);
    Add(r.OneTimePaid[0], t.Get(OneTimePaid[j]), ok);
    r.OneTimeBalance[j] = 0;
    r.OneTimeDue[j] = 0;
  }
  if (!ok) return false;
  r.Loaded = 1;
  NoteFolded(r, t.Get(Number));
  m = r;
  return true;
}

int LoadBowlerPaymentWeeks(std::int32_t head, std::span<TBowlerWeekMoney> weeks, int lastWeek,
                           bool clear) {
  if (lastWeek >= static_cast<int>(weeks.size())) lastWeek = static_cast<int>(weeks.size()) - 1;
  if (clear)
    for (int w = 0; w <= lastWeek; ++w) ClearFinanceBowler(weeks[static_cast<std::size_t>(w)]);
  const std::int32_t count = Treasury().Header.Get(treasury::BowlerTransactionCount);
  bool ok = true;
  for (std::int32_t n = head; n >= 1 && n <= count;) {
    TBowlerPayRec t;
    ReadBowlerTransaction(t, n);
    const int w = t.Get(bowler_pay::Week);
    if (w <= lastWeek && !AccumulateBowlerTransaction(weeks[static_cast<std::size_t>(w)], t,
                                                      t.Get(bowler_pay::TeamIndex)))
      ok = false;
    const std::int32_t next = t.Get(bowler_pay::Next);
    if (next <= n) break;
    n = next;
  }
  return ok ? 0 : RefuseOverflow("A week of the bowler's fees");
}

void BuildBowlerTransactionDelta(const TBowlerWeekMoney& w, TBowlerPayRec& t, std::int32_t due,
                                 std::int32_t paid, std::int32_t fineLevied,
                                 std::int32_t finePaid) {
  using namespace bowler_pay;
  t.Set(BowlerID, w.BowlerID);
  t.Set(PreviousBalance, w.PreviousBalance);
  t.Set(Week, w.Week);
  t.Set(FeeCode, w.FeeCode);
  t.Set(FeeCodeIndex, static_cast<std::int8_t>(FindFeeCode(w.FeeCode)));
  t.Set(TeamIndex, w.TeamIndex);
  t.Set(Status, w.Status);
  t.Set(PayMethod, w.PayMethod);
  t.Set(CheckNumber, w.CheckNumber);
  t.Set(Fined, w.Fined);
  t.Set(DiscountCode, w.DiscountCode);
  // Differences of amounts that each fit: they fit in two's complement, and the fold
  // adds them back with its own check.
  auto diff = [](std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
  };
  t.Set(Due, diff(due, w.Due));
  t.Set(Paid, diff(paid, w.Paid));
  t.Set(FineLevied, diff(fineLevied, w.FineLevied));
  t.Set(FinePaid, diff(finePaid, w.FinePaid));
  t.Set(Date, static_cast<double>(TodayDay()));
  t.Set(Previous, 0);
  t.Set(Next, 0);
  for (std::size_t i = 0; i < OneTimeDue.count; ++i) t.Set(OneTimeDue[i], 0);
  t.Changed = 1;
}

void BuildBowlerTransaction(TBowlerWeekMoney& w, TBowlerPayRec& t) {
  using namespace bowler_pay;
  const int index = FindFeeCode(w.FeeCode);
  t.Set(BowlerID, w.BowlerID);
  t.Set(PreviousBalance, w.PreviousBalance);
  t.Set(Week, w.Week);
  t.Set(FeeCode, w.FeeCode);
  t.Set(FeeCodeIndex, static_cast<std::int8_t>(index));
  t.Set(TeamIndex, w.TeamIndex);
  t.Set(Status, w.Status);
  t.Set(LineNumber, w.LineNumber);
  t.Set(PayMethod, w.PayMethod);
  t.Set(DiscountCode, w.DiscountCode);
  t.Set(Due, w.Due);
  t.Set(Paid, w.Paid);
  t.Set(Fined, w.Fined);
  t.Set(FineLevied, w.FineLevied);
  t.Set(FinePaid, w.FinePaid);
  t.Set(FineBalanceBefore, w.FineBalanceBefore);
  t.Set(FineBalanceAfter, w.FineBalanceAfter);
  t.Set(LastWeeksMovement, w.LastWeeksMovement);
  t.Set(LastWeeksToDate, w.LastWeeksToDate);
  t.Set(LastWeeksShortfall, w.LastWeeksShortfall);
  for (std::size_t i = 0; i < 4; ++i) {
    t.Set(OneTimeDue[i], w.OneTimeApplies[i]);
    t.Set(OneTimePaid[i], w.OneTimePaid[i]);
    t.Set(At<std::int32_t>{103 + 4 * i}, 0);
  }
  t.Changed = 0;
  if (index > 0 && index < static_cast<int>(w.FeeKindCount.size()))
    w.FeeKindCount[static_cast<std::size_t>(index)] = 1;
  // Every discount counts, the senior discount (5) included, as the fees screen counts.
  if (w.DiscountCode >= 5 && w.DiscountCode <= 9)
    w.DiscountCount[static_cast<std::size_t>(w.DiscountCode - 4)] = 1;
}

void BuildTeamTransactionDelta(const TTeamWeekMoney& m, TTeamPayRec& t, std::int32_t due,
                               std::int32_t paid, std::int32_t teamPayment, std::int32_t fineLevied,
                               std::int32_t finePaid) {
  using namespace team_pay;
  auto diff = [](std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
  };
  t.Set(TeamNumber, m.TeamNumber);
  t.Set(Week, m.Week);
  t.Set(PreviousBalance, m.PreviousBalance);
  t.Set(Balance, diff(static_cast<std::int32_t>(static_cast<std::uint32_t>(m.PreviousBalance) +
                                                static_cast<std::uint32_t>(paid)),
                      due));
  t.Set(FeeCode, m.FeeCode);
  t.Set(Fined, m.Fined);
  for (std::size_t i = 0; i < 12; ++i) {
    t.Set(BowlerIDs[i], m.BowlerIDs[i]);
    t.Set(Status[i], m.Status[i]);
    t.Set(Bowled[i], m.Bowled[i]);
  }
  t.Set(Due, diff(due, m.Due));
  t.Set(Paid, diff(paid, m.Paid));
  t.Set(TeamPayment, diff(teamPayment, m.TeamPayment));
  t.Set(FineLevied, diff(fineLevied, m.FineLevied));
  t.Set(FinePaid, diff(finePaid, m.FinePaid));
  t.Set(Date, Now());
  for (std::size_t i = 0; i < 5; ++i) {
    t.Set(OneTimeDue[i], 0);
    t.Set(OneTimeBalance[i], 0);
  }
  t.Set(Previous, 0);
  t.Set(Next, 0);
  t.Set(Changed, std::uint8_t{1});
}

void BuildTeamTransaction(const TTeamWeekMoney& m, TTeamPayRec& t) {
  using namespace team_pay;
  t.Set(TeamNumber, m.TeamNumber);
  t.Set(Week, m.Week);
  for (std::size_t i = 0; i < 5; ++i)
    t.Set(Lineage[i], static_cast<std::int8_t>(static_cast<std::uint8_t>(m.Lineage[i] & 0xFF)));
  t.Set(FeeCode, m.FeeCode);
  t.Set(TeamPayment, m.TeamPayment);
  t.Set(Due, m.Due);
  t.Set(Paid, m.Paid);
  t.Set(Fined, m.Fined);
  t.Set(FineLevied, m.FineLevied);
  t.Set(FinePaid, m.FinePaid);
  t.Set(Date, m.Date);
  for (std::size_t i = 0; i < 12; ++i) {
    t.Set(BowlerIDs[i], m.BowlerIDs[i]);
    t.Set(Status[i], m.Status[i]);
    t.Set(Bowled[i], m.Bowled[i]);
  }
  for (std::size_t i = 0; i < 5; ++i) {
    t.Set(OneTimePaid[i], m.OneTimePaid[i]);
    t.Set(OneTimeBalance[i], m.OneTimeBalance[i]);
    t.Set(OneTimeDue[i], m.OneTimeDue[i]);
  }
  t.Set(Changed, std::uint8_t{0});
}

void MergeBowlerIds(std::span<std::int16_t> list, int last, std::span<const std::int16_t> source,
                    int n, int first) {
  last = std::min(last, static_cast<int>(list.size()) - 1);
  n = std::min(n, static_cast<int>(source.size()) - 1);
  if (first < 0 || first > last) return;
  int at = first;
  while (at <= last && list[static_cast<std::size_t>(at)] != 0) ++at;
  if (at > last) at = first;
  for (int s = 0; s <= n; ++s) {
    const std::int16_t id = source[static_cast<std::size_t>(s)];
    if (id == 0) continue;
    bool found = false;
    for (int k = first; k < at && !found; ++k) found = list[static_cast<std::size_t>(k)] == id;
    if (found || at > last) continue;
    list[static_cast<std::size_t>(at++)] = id;
  }
}

bool SumPayItems(std::span<std::uint8_t> lines, int n) {
  constexpr std::size_t kLine = 16;
  n = std::min(n, static_cast<int>(lines.size() / kLine) - 1);
  std::uint8_t flag = 0;
  std::int64_t paid = 0, owed = 0, due = 0;
  for (int i = 1; i <= n; ++i) {
    const std::uint8_t* p = lines.data() + kLine * static_cast<std::size_t>(i);
    if (p[0] != 0) flag = 1;
    paid += static_cast<std::int32_t>(Get32(p + 1));
    const auto o = static_cast<std::int32_t>(Get32(p + 5));
    if (o > 0) owed += o;
    due += static_cast<std::int32_t>(Get32(p + 9));
  }
  constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
  for (std::int64_t v : {paid, owed, due})
    if (v > kMost || v < kLeast) return false;
  std::fill_n(lines.data(), kLine, std::uint8_t{0});
  lines[0] = flag;
  Put32(lines.data() + 1, static_cast<std::int32_t>(paid));
  Put32(lines.data() + 5, static_cast<std::int32_t>(owed));
  Put32(lines.data() + 9, static_cast<std::int32_t>(due));
  return true;
}

void ClearTreasurerData() {
  ClearTreasuryHeader(Treasury().Header, false);
  ResetFeeCodes(TreasuryFiles().FeeCodes, kFeeCodes - 1);
}

}  // namespace nrx
