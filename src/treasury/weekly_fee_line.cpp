#include "treasury/weekly_fee_line.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "treasury/checked_cents.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_rules.h"
#include "treasury/journal.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr int kVacant = 3;
constexpr std::size_t kGeneralLine = 12;
constexpr std::size_t kOtherIncome = 13;
constexpr std::size_t kLastWeeksLine = 14;
constexpr std::uint8_t kTeamOnly = 0x01;  // treasury option

std::int32_t Item(const TPaymentRec& line, std::size_t i) {
  return line.Get(payment::Items[i]);
}

// Adds into a copy of the line so that a sum that does not fit leaves the line as it was.
struct TLineSums {
  TPaymentRec out;
  TChecked c;
  explicit TLineSums(const TPaymentRec& line) : out(line) {}
  void Add(At<std::int32_t> f, std::int64_t v) { out.Set(f, c.Fit(std::int64_t{out.Get(f)} + v)); }
  void AddItem(std::size_t i, std::int64_t v) { Add(payment::Items[i], v); }
  void AddLineage(std::size_t i, std::int64_t v) {
    const std::int64_t n = std::int64_t{out.Get(payment::Lineage[i])} + v;
    if (n < INT16_MIN || n > INT16_MAX)
      c.ok = false;
    else
      out.Set(payment::Lineage[i], static_cast<std::int16_t>(n));
  }
  void Add(const TFeeSplit& s, int sign) {
    Add(payment::FeesApplied, sign * s.FeesApplied);
    Add(payment::ArrearsPaid, sign * s.ArrearsPaid);
    Add(payment::NewCredit, sign * s.NewCredit);
    Add(payment::CreditUsed, sign * s.CreditUsed);
  }
  bool Keep(TPaymentRec& line) {
    if (!c.ok) return false;
    line = out;
    return true;
  }
};

// The fund line of a one-time fee slot or the sponsor fee; 0 (none chosen) is line 12.
std::size_t FundLineOf(std::uint8_t chosen) {
  return chosen >= 1 && chosen <= 12 ? chosen : kGeneralLine;
}
std::size_t SlotFundLine(BytesAt slot) {
  return FundLineOf(Treasury().Header.Get(At<std::uint8_t>{slot.off + fee_slot::FundLine.off}));
}

// Net total, income and payment from the items.
void Total(TLineSums& s) {
  std::int64_t net = 0;
  for (std::size_t i = 1; i < kLineItems; ++i) net += s.out.Get(payment::Items[i]);
  s.out.Set(payment::Items[0], s.c.Fit(net));
  s.out.Set(payment::Income, net >= 0 ? s.c.Fit(net) : 0);
  s.out.Set(payment::Payment, net < 0 ? s.c.Fit(-net) : 0);
}

bool VacantInGrace(int code, int week, int grace) {
  return code == kVacant && week <= grace;
}

TFundShares SharesOf(int week, int code, int discount, int grace) {
  TFundShares s{};
  if (week < 0 || week >= kSummaryWeeks || code < 0 || code >= kFeeCodes ||
      VacantInGrace(code, week, grace))
    return s;
  const TFeeCodeSet& codes = TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(week)];
  const TFeeCodeRec& fee = codes[static_cast<std::size_t>(code)];
  const bool off = discount >= 1 && discount < kFeeCodes;
  for (std::size_t j = 1; j <= 12; ++j) {
    std::int64_t v = fee.Get(fee_code::Amount[j]);
    if (off) v -= codes[static_cast<std::size_t>(discount)].Get(fee_code::Amount[j]);
    s[j] = static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
  }
  return s;
}

int BowlerGrace() {
  return Treasury().Header.Get(treasury::VacancyGraceWeeks);
}

// A count byte of the week record read as the signed change it records.
int CountChange(std::uint8_t b) {
  return static_cast<std::int8_t>(b);
}

}  // namespace

TWeekFeesLine::TWeekFeesLine() {
  ClearJournalRec(Line);
}

bool TWeekFeesLine::Pending() const {
  const int w = Line.Get(payment::Week);
  return w >= 0;
}

void StartJournalLine(TPaymentRec& line, const std::string& description, std::uint8_t type,
                      int week) {
  line.Set(payment::Week, static_cast<std::int8_t>(week >= 0 && week <= 127 ? week : -1));
  line.Set(payment::Date, TodayDay());
  line.Set(payment::WeekDate, WeekDateOf(week));
  line.Set(payment::Description, description.substr(0, 25));
  line.Set(payment::Type, type);
}

namespace {

// The account's name: the entry's text after its first " -", with the blank before it.
std::string AccountName(const std::string& text) {
  const std::size_t at = text.find(" -");
  return at == std::string::npos ? std::string() : text.substr(at + 2);
}

std::string ItemAmount(const TPaymentRec& line, std::size_t k, bool absolute) {
  if (k + 1 >= kLineItems) return CentsToMoney(0);
  const std::int64_t v = Item(line, k + 1);
  const std::int64_t shown = absolute && v < 0 ? -v : v;
  return CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(shown, -INT32_MAX, INT32_MAX)));
}

}  // namespace

std::vector<std::string> AccountNoteLines(const TPaymentRec& line, const std::string& heading,
                                          const std::vector<TCheckItem>& from) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < from.size(); ++k)
    if (from[k].Checked)
      out.push_back(ItemAmount(line, k, true) + " " + heading + AccountName(from[k].Text));
  return out;
}

std::vector<std::string> TransferNoteLines(const TPaymentRec& line, std::int32_t shownTotal,
                                           const std::vector<TCheckItem>& to,
                                           const std::vector<TCheckItem>& from) {
  std::vector<std::string> out;
  const std::int32_t amount = std::max(shownTotal, Item(line, 0));
  for (const TCheckItem& t : to)
    if (t.Checked) {
      out.push_back(CentsToMoney(amount) + " Transfer to " + t.Text);
      break;
    }
  for (std::size_t k = 0; k < from.size(); ++k)
    if (from[k].Checked)
      out.push_back(ItemAmount(line, k, true) + " Transfer from" + AccountName(from[k].Text));
  return out;
}

std::vector<std::string> AdjustmentNoteLines(const TPaymentRec& line,
                                             const std::vector<TCheckItem>& from) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < from.size(); ++k)
    if (from[k].Checked)
      out.push_back(ItemAmount(line, k, false) + " Adjustment to " + AccountName(from[k].Text));
  return out;
}

std::string WeekFeesJournalText(const TPaymentRec& line) {
  const std::string name = Item(line, 0) == Item(line, kOtherIncome) ? "Fines" : "Weekly Fees";
  if (line.Get(payment::Income) >= 1) return name + " Received";
  if (line.Get(payment::Payment) >= 1) return name + " Adjustment";
  for (std::size_t i = 0; i < kLineItems; ++i)
    if (Item(line, i) != 0) return "No Weekly Fees Received";
  return "";
}

bool SpreadFundLines(TPaymentRec& line, std::int32_t paid, const TFundShares& shares) {
  TLineSums s(line);
  std::int64_t total = 0;
  for (std::size_t j = 1; j <= 12; ++j) total += shares[j];
  std::int64_t left = paid;
  if (left < total) {
    s.AddItem(kGeneralLine, -(total - left));
    left = total;
  }
  for (std::size_t j = 1; j <= 12; ++j) {
    s.AddItem(j, shares[j]);
    left -= shares[j];
  }
  if (left > 0) s.AddItem(kGeneralLine, left);
  return s.Keep(line);
}

TFundShares FeeCodeShares(int week, int code, int discount) {
  return SharesOf(week, code, discount, BowlerGrace());
}

bool SpreadFeeByCode(TPaymentRec& line, const TBowlerWeekMoney& week, const TBowlerPayRec& t) {
  const int code = FindFeeCode(week.FeeCode);
  const int d = std::max<int>(0, t.Get(bowler_pay::DiscountCode));
  return SpreadFundLines(line, t.Get(bowler_pay::Paid), FeeCodeShares(week.Week, code, d));
}

bool SpreadFeeDifference(TPaymentRec& line, const TBowlerWeekMoney& week, const TBowlerPayRec& t) {
  const std::int32_t paid = t.Get(bowler_pay::Paid);
  if (week.Due == t.Get(bowler_pay::Due)) {
    TFundShares none{};
    return SpreadFundLines(line, paid, none);
  }
  const int c = t.Get(bowler_pay::FeeCodeIndex);
  const int d = std::max<int>(0, t.Get(bowler_pay::DiscountCode));
  auto count = [&](int kind) {
    return kind >= 1 && kind <= 4 ? CountChange(week.FeeKindCount[static_cast<std::size_t>(kind)])
                                  : 0;
  };
  auto discountCount = [&](int code) {
    return code >= 5 && code <= 9
               ? CountChange(week.DiscountCount[static_cast<std::size_t>(code - 4)])
               : 0;
  };
  int o = -1;
  for (int k = 1; k <= 4 && o < 0; ++k)
    if (count(k) < 0) o = k;
  if (o < 0 && count(c) < 1) o = c;
  int e = -1;
  for (int k = 5; k <= 9 && e < 0; ++k)
    if (discountCount(k) < 0) e = k;
  if (e < 0 && (d == 0 || (discountCount(d) < 1 && c >= 0))) e = d;
  const TFundShares now = FeeCodeShares(week.Week, c, d);
  const TFundShares old = o >= 0 ? FeeCodeShares(week.Week, o, std::max(e, 0)) : TFundShares{};
  TFundShares shares{};
  for (std::size_t j = 1; j <= 12; ++j) shares[j] = now[j] - old[j];
  return SpreadFundLines(line, paid, shares);
}

TFeeSplit TeamFeeSplit(std::int64_t previous, std::int64_t paid, std::int64_t due) {
  return TeamBalanceChange(previous, paid, due, paid, paid - due);
}

TFeeSplit TeamBalanceChange(std::int64_t previous, std::int64_t paid, std::int64_t due,
                            std::int64_t amount, std::int64_t surplus) {
  TFeeSplit s;
  if (paid < due && previous > 0) s.CreditUsed = std::min(previous, due - paid);
  if (paid > due) {
    if (previous < 0) {
      const std::int64_t arrears = std::min(-previous, surplus);
      s.ArrearsPaid = arrears;
      amount -= arrears;
      surplus -= arrears;
    }
    // An overpayment beyond the arrears is credit, whatever the balance brought in.
    if (surplus > 0) {
      s.NewCredit = surplus;
      amount -= surplus;
    }
  }
  s.FeesApplied = amount;
  return s;
}

TFeeSplit BowlerFeeSplit(std::int64_t previous, std::int64_t paid, std::int64_t fee,
                         std::int64_t due) {
  TFeeSplit s;
  if (paid > fee) {
    s.FeesApplied = fee;
    const std::int64_t over = paid - fee;
    s.ArrearsPaid = previous < 0 ? std::min(over, -previous) : 0;
    s.NewCredit = over - s.ArrearsPaid;
  } else if (paid == fee) {
    s.FeesApplied = paid;
  } else if (previous > 0 && fee == 0) {
    s.NewCredit = paid;
  } else {
    s.FeesApplied = paid;
    if (previous > 0) s.CreditUsed = std::max<std::int64_t>(0, std::min(due - paid, previous));
  }
  return s;
}

void AddTeamBalanceChange(TPaymentRec& line, std::int32_t previous, std::int32_t paid,
                          std::int32_t due, std::int32_t amount, std::int32_t surplus) {
  TLineSums sums(line);
  sums.Add(TeamBalanceChange(previous, paid, due, amount, surplus), 1);
  sums.Keep(line);
}

bool PostTeamBalanceChange(TPaymentRec& line, const TTeamWeekMoney& week, const TTeamPayRec& t) {
  TLineSums s(line);
  const std::int64_t oldPaid = std::int64_t{week.Paid} - t.Get(team_pay::Paid);
  const std::int64_t oldDue = std::int64_t{week.Due} - t.Get(team_pay::Due);
  s.Add(TeamFeeSplit(week.PreviousBalance, oldPaid, oldDue), -1);
  s.Add(TeamFeeSplit(week.PreviousBalance, week.Paid, week.Due), 1);
  return s.Keep(line);
}

bool SplitBowlerPayment(const TBowlerWeekMoney& week, const TBowlerPayRec& t, TPaymentRec& line) {
  const std::int64_t fee = GetFeeAmount(week.Week, FindFeeCode(week.FeeCode), week.DiscountCode);
  const std::int64_t d = t.Get(bowler_pay::Due);
  const std::int64_t p = t.Get(bowler_pay::Paid);
  TLineSums s(line);
  s.Add(BowlerFeeSplit(week.PreviousBalance, week.Paid - p, fee - d, week.Due - d), -1);
  s.Add(BowlerFeeSplit(week.PreviousBalance, week.Paid, fee, week.Due), 1);
  return s.Keep(line);
}

int AskOverpayment(std::int32_t fee) {
  if (Program().ExpertiseLevel < 3) return kResultYes;
  return ShowDialog("This payment is more than the required fee of " + CentsToMoney(fee) +
                        ". Do you want to make an overpayment?",
                    kKindWarning, kBtnYes | kBtnNo | kBtnAbort);
}

int FlushWeekFeesLine(TWeekFeesLine& pending, int week) {
  TPaymentRec& line = pending.Line;
  const int p = line.Get(payment::Week);
  if (p < 1 || p > 127 || (week != -1 && p == week)) return 0;
  TTreasuryFiles& f = TreasuryFiles();
  if (!f.SummariesLoaded && LoadWeeklySummaries() != 0) return -1;
  if (line.Get(payment::Description) == "Week Fees")
    line.Set(payment::Description, WeekFeesJournalText(line).substr(0, 25));
  else if (line.Get(payment::Income) == 0 && line.Get(payment::Payment) == 0 &&
           line.Get(payment::Adjustment) == 0)
    line.Set(payment::Description, "");
  if (IsBlank(line.Get(payment::Description))) {
    ClearJournalRec(line);
    return 0;
  }
  const std::int32_t n = line.Get(payment::LineNumber);
  if (n == 0) {
    if (AddJournalLine(line) < 0) return -1;
    ClearJournalRec(line);
    return 0;
  }
  // A line rewritten in place: the lines after it are balanced again with it.
  const auto summaries = f.Summary;
  TLeagueChange change;
  if (PostJournalToSummary(line) != 0 || UpdateJournalBalance(line, p) != 0 ||
      WritePaymentJournal(line, n) != n || RebalanceJournalFrom(n + 1) != 0 ||
      SaveWeeklySummaries() != 0 || change.Commit() != 0) {
    f.Summary = summaries;
    return -1;
  }
  ClearJournalRec(line);
  return 0;
}

namespace {

int StartPosting(TWeekFeesLine& pending, int week) {
  if (FlushWeekFeesLine(pending, week) != 0) return -1;
  if (!pending.Pending()) {
    ClearJournalRec(pending.Line);
    StartJournalLine(pending.Line, "Week Fees", payment::kWeeklyFee, week);
  }
  return 0;
}

// Money of a one-time fee: its fund line and its breakdown field.
void AddOneTimeFee(TLineSums& s, std::size_t fundLine, At<std::int32_t> breakdown,
                   std::int32_t paid) {
  s.AddItem(fundLine, paid);
  s.Add(breakdown, paid);
}

}  // namespace

int PostTeamPayment(TWeekFeesLine& pending, const TTeamWeekMoney& week, const TTeamPayRec& t) {
  if (StartPosting(pending, week.Week) != 0) return -1;
  TPaymentRec work = pending.Line;
  const TLeagueRules& rules = OpenLeague().Rules;
  if ((rules.Get(rules::TreasuryOptions) & kTeamOnly) != 0) {
    if (!PostTeamBalanceChange(work, week, t)) return RefuseOverflow("The weekly fee line");
    TLineSums s(work);
    std::int64_t b = t.Get(team_pay::Paid);
    const int grace = rules.Get(rules::VacancyGraceWeeks);
    for (int k = 1; k <= 4; ++k) {
      const int n = t.Get(team_pay::Lineage[static_cast<std::size_t>(k)]);
      s.AddLineage(static_cast<std::size_t>(6 * k), n);
      if (n == 0 || VacantInGrace(k, week.Week, grace)) continue;
      const TFundShares shares = SharesOf(week.Week, k, 0, grace);
      for (std::size_t j = 1; j <= 12; ++j) {
        s.AddItem(j, std::int64_t{shares[j]} * n);
        b -= std::int64_t{shares[j]} * n;
      }
    }
    if (b != 0) s.AddItem(kGeneralLine, b);
    if (!s.Keep(work)) return RefuseOverflow("The weekly fee line");
  }
  TLineSums s(work);
  AddOneTimeFee(s, FundLineOf(Treasury().Header.Get(treasury::SponsorFeeFundLine)),
                payment::SponsorFeePaid, t.Get(team_pay::OneTimePaid[4]));
  for (int k = 1; k <= 3; ++k)
    AddOneTimeFee(s, SlotFundLine(treasury::TeamFeeSlot(k - 1)),
                  payment::TeamFeesPaid[static_cast<std::size_t>(k - 1)],
                  t.Get(team_pay::OneTimePaid[static_cast<std::size_t>(k)]));
  s.AddItem(kOtherIncome, t.Get(team_pay::FinePaid));
  Total(s);
  if (!s.Keep(work)) return RefuseOverflow("The weekly fee line");
  pending.Line = work;
  return 0;
}

int PostBowlerPayment(TWeekFeesLine& pending, const TBowlerWeekMoney& week,
                      const TBowlerPayRec& t) {
  if (StartPosting(pending, week.Week) != 0) return -1;
  TPaymentRec work = pending.Line;
  {
    // Lineage: the kinds whose counts moved, their discounts, and all bowlers.
    TLineSums s(work);
    const int code = FindFeeCode(week.FeeCode);
    int group = code >= 1 && code <= 4 ? code : 0;
    for (int k = 1; k <= 4; ++k) {
      const int n = CountChange(week.FeeKindCount[static_cast<std::size_t>(k)]);
      if (n == 0) continue;
      s.AddLineage(static_cast<std::size_t>(6 * k), n);
      if (n > 0) group = k;
    }
    for (std::size_t d = 1; d <= 5; ++d) {
      const int n = CountChange(week.DiscountCount[d]);
      if (n == 0) continue;
      if (group > 0) s.AddLineage(static_cast<std::size_t>(6 * group) + d, n);
      s.AddLineage(d, n);
    }
    std::int64_t all = 0;
    for (std::size_t k = 1; k <= 4; ++k) all += s.out.Get(payment::Lineage[6 * k]);
    s.AddLineage(0, all - s.out.Get(payment::Lineage[0]));
    if (!s.Keep(work)) return RefuseOverflow("The weekly fee line");
  }
  const bool whole = week.Paid == t.Get(bowler_pay::Paid) && week.Due == t.Get(bowler_pay::Due);
  bool ok = true;
  if (whole)
    ok = SpreadFeeByCode(work, week, t);
  else if (week.Paid != 0 || week.Due != 0 || t.Get(bowler_pay::Paid) != 0 ||
           t.Get(bowler_pay::Due) != 0)
    ok = SpreadFeeDifference(work, week, t);
  if (!ok || !SplitBowlerPayment(week, t, work)) return RefuseOverflow("The weekly fee line");
  TLineSums s(work);
  const std::int32_t m = t.Get(bowler_pay::LastWeeksMovement);
  s.AddItem(kLastWeeksLine, m);
  if (m > 0) s.Add(payment::LastWeeksPaid, m);
  if (m < 0) {
    const int S = OpenLeague().Rules.Get(rules::NumWeeks);
    const int L = Treasury().Header.Get(treasury::LastWeeksPrepaid);
    if (week.Week < S - L)
      s.Add(payment::LastWeeksPaid, m);
    else
      s.AddItem(kGeneralLine, -std::int64_t{m});
  }
  for (int k = 1; k <= 3; ++k)
    AddOneTimeFee(s, SlotFundLine(treasury::BowlerFeeSlot(k - 1)),
                  payment::BowlerFeesPaid[static_cast<std::size_t>(k - 1)],
                  t.Get(bowler_pay::OneTimePaid[static_cast<std::size_t>(k)]));
  s.AddItem(kOtherIncome, t.Get(bowler_pay::FinePaid));
  Total(s);
  if (!s.Keep(work)) return RefuseOverflow("The weekly fee line");
  pending.Line = work;
  return 0;
}

}  // namespace nrx
