#include "reports/treasury/cash_receipts.h"

#include <string>

#include "foundation/dates.h"
#include "league/records/treasury_header.h"
#include "reports/treasury/treasury_print_internal.h"
#include "treasury/fee_rules.h"
#include "treasury/journal.h"
#include "treasury/treasury_files.h"

namespace nrx {

using namespace treasury_print;

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

int LastWeeks() {
  return Treasury().Header.Get(treasury::LastWeeksPrepaid);
}

// The journal lines of a period folded: the summary S, the weekly-fee receipts by kind
// R[1..12], and the deposits, withdrawals and refunds.
struct TReceipts {
  TMoneySummaryRec S{};
  std::array<std::int64_t, 13> R{};
  std::int64_t Deposits = 0, Withdrawals = 0, Refunds = 0;
};

std::array<std::int32_t, 13> ReceiptsByKind(const TPaymentRec& p) {
  using namespace payment;
  return {0,
          p.Get(FeesApplied),
          p.Get(CreditUsed),
          p.Get(NewCredit),
          p.Get(ArrearsPaid),
          p.Get(LastWeeksPaid),
          p.Get(BowlerFeesPaid[0]),
          p.Get(BowlerFeesPaid[1]),
          p.Get(BowlerFeesPaid[2]),
          p.Get(TeamFeesPaid[0]),
          p.Get(TeamFeesPaid[1]),
          p.Get(TeamFeesPaid[2]),
          p.Get(SponsorFeePaid)};
}

void AddTo(TMoneySummaryRec& s, At<std::int32_t> field, std::int64_t v) {
  s.Set(field, Fit(s.Get(field) + v));
}

TReceipts FoldJournal(int week, bool toWeek) {
  TReceipts r;
  ClearWeeklySummary(r.S);
  const std::int32_t count = Treasury().Header.Get(treasury::JournalCount);
  for (std::int32_t n = 1; n <= count; ++n) {
    TPaymentRec p;
    ReadPaymentJournal(p, n);
    const int w = p.Get(payment::Week);  // signed: a line without a week reads -1
    if (toWeek ? w > week : w != week) continue;
    const std::uint8_t type = p.Get(payment::Type);
    switch (type) {
      case payment::kWeeklyFee: {
        AddJournalToWeek(r.S, p);
        const auto by = ReceiptsByKind(p);
        for (int k = 1; k <= 12; ++k) r.R[U(k)] += by[U(k)];
        break;
      }
      case payment::kLineageFees:
        AddTo(r.S, summary::WeekPayments[1], -std::int64_t{p.Get(payment::Items[1])});
        break;
      case payment::kSanctionCollected:
        AddTo(r.S, summary::SanctionCollected, p.Get(payment::SanctionAmount));
        break;
      case payment::kSanctionPayment:
        AddTo(r.S, summary::SanctionPaidOut, -std::int64_t{p.Get(payment::SanctionAmount)});
        break;
      case payment::kDeposit:
        if (!toWeek) r.Deposits += p.Get(payment::Items[0]);
        break;
      case payment::kWithdrawal:
        if (!toWeek) r.Withdrawals -= p.Get(payment::Items[0]);
        break;
      case payment::kSanctionRefund:
        if (!toWeek) r.Refunds -= p.Get(payment::SanctionAmount);
        break;
      default:
        break;
    }
  }
  return r;
}

constexpr const char* kKinds[] = {"", "Regular Fees", "Absent Fees", "Vacant Fees",
                                  "Substitute Fees"};
constexpr const char* kDiscounts[] = {"",         "Senior",          "Child",
                                      "Employee", "Discount Type 1", "Discount Type 2"};

// A labelled amount on the receipts' lines: label at the description, amount at the
// required column.
void Line(const std::array<float, 4>& x, float& y, const std::string& label, std::int64_t v) {
  Text(label, 10, x[0], y, kBlack);
  Right(Money(v), 10, x[3], y, 0.7f, v < 0 ? kRed : kBlack);
  y += kRow;
}

void CashReceipts(int week, bool toWeek) {
  const TReceipts r = FoldJournal(week, toWeek);
  const TMoneySummaryRec& S = r.S;
  const std::string n = std::to_string(week);
  std::array<float, 4> x{};
  float y = 0.5f;
  Text(toWeek ? "Weekly Cash Receipts: Summary to Week " + n : "Weekly Cash Receipts", 14, 0.5f, y,
       kGreen);
  y = PrintBowlingFeesHeading(x, y + 0.3f, false);
  const auto newPage = [&](const char* title) {
    E().PrnStartNewPage(true);
    y = 0.5f;
    Text(title, 14, 0.5f, y, kGreen);
    y += 0.3f;
  };
  std::int64_t due = 0;
  for (int k = 1; k <= 4; ++k) {
    const int c0 = S.Get(summary::Lineage[U(6 * k)]);
    if (c0 <= 0) continue;
    std::array<int, 6> cd{};
    int w = 0, rows = 1;
    for (int d = 1; d <= 5; ++d) {
      cd[U(d)] = S.Get(summary::Lineage[U(6 * k + d)]);
      w += cd[U(d)];
      if (cd[U(d)] != 0) ++rows;
    }
    if (y + kRow * static_cast<float>(rows) + 0.8f > BodyBottom()) {
      newPage(toWeek ? "Weekly Cash Receipts Summary: (Continued):"
                     : "Weekly Cash Receipts (Continue):");
      y = PrintBowlingFeesHeading(x, y, true);
    }
    auto row = [&](const std::string& label, int count, std::int32_t fee) {
      Text(label, 10, x[0], y, kBlack);
      Right(std::to_string(count), 10, x[1], y, 0.7f, kBlack);
      Right(Money(fee), 10, x[2], y, 0.7f, kBlack);
      const std::int64_t product = std::int64_t{fee} * count;
      Right(Money(product), 10, x[3], y, 0.7f, kBlack);
      due += product;
      y += kRow;
    };
    const std::int32_t e = GetFeeAmount(week, k, 0);
    if (w < c0 && e > 0) row(kKinds[k], c0 - w, e);
    for (int d = 1; d <= 5; ++d) {
      const std::int32_t j = GetFeeAmount(week, k, d + 4);
      if (cd[U(d)] > 0 && j > 0) row(std::string(kKinds[k]) + ", " + kDiscounts[d], cd[U(d)], j);
    }
  }
  const auto& R = r.R;
  y += kRow;
  if (toWeek) {
    Line(x, y, "Money Due to week " + n, due);
    Line(x, y, "Money Received to week " + n, R[1]);
    const std::int64_t short_ = due - R[1] - R[2] - R[4];
    if (short_ > 0) Line(x, y, "Arrearages for bowling to week " + n, short_);
  } else {
    Line(x, y, "Money Due this week", due);
    Line(x, y, "Money Received this week", R[1]);
    if (R[2] > 0) Line(x, y, "Credit applied for this week' bowling", R[2]);
    const std::int64_t short_ = due - R[1] - R[2];
    if (short_ > 0) Line(x, y, "Arrearages for this week's bowling", short_);
  }
  if (y + 3.5f > BodyBottom())
    newPage("Weekly Cash Receipts (Continue):");
  else
    y += 0.3f;
  Text(toWeek ? "How Receipts are Figured:" : "How this Week's Receipts are Figured:", 12, 0.5f, y,
       kGreen);
  y += 0.3f;
  Text("Description", 10, 0.5f, y, kBlack);
  Right("Total", 10, 3.8f, y, 0.7f, kBlack);
  y += kRow;
  std::int64_t total = 0;
  auto figure = [&](const std::string& label, std::int64_t v) {
    if (toWeek ? v <= 0 : v == 0) return;
    Text(label, 10, 0.5f, y, kBlack);
    Right(Money(v), 10, 3.8f, y, 0.7f, v < 0 ? kRed : kNavy);
    total += v;
    y += kRow;
  };
  if (toWeek) {
    figure("Weekly Fees Received", R[1] + R[2] + R[4]);
    figure("Pre-Payments for Bowling", R[3] - R[2]);
  } else {
    figure("Received for this week's bowling", R[1]);
    figure("Pre-Payments for Bowling", R[3]);
    figure("Arrears Paid", R[4]);
  }
  figure("Last " + std::to_string(LastWeeks()) + " Weeks", R[5]);
  for (int k = 1; k <= 3; ++k) figure("Special Bowler Fee " + std::to_string(k), R[U(5 + k)]);
  for (int k = 1; k <= 3; ++k) figure("Special Team Fee " + std::to_string(k), R[U(8 + k)]);
  figure("Team Sponsor Fees", R[12]);
  figure("Fines paid", S.Get(summary::WeekIncome[13]));
  figure("Sanction Fees Collected", S.Get(summary::SanctionCollected));
  if (!toWeek) figure("Other Funds Collected", r.Deposits);
  y += 0.2f;
  const std::array<float, 4> totals{0.5f, 0, 0, 3.8f};
  Line(totals, y, "TOTAL", total);
  const std::int64_t lineage = S.Get(summary::WeekPayments[1]);
  const std::int64_t paidOut = S.Get(summary::SanctionPaidOut);
  Line(totals, y, "Lineage Paid", lineage);
  if (paidOut > 0) Line(totals, y, "Sanction Fees Paid", paidOut);
  std::int64_t net = total - lineage - (paidOut > 0 ? paidOut : 0);
  if (!toWeek) {
    if (r.Refunds != 0) Line(totals, y, "Sanction Refund", r.Refunds);
    if (r.Withdrawals > 0) Line(totals, y, "Other Withdrawals", r.Withdrawals);
    net -= r.Refunds + (r.Withdrawals > 0 ? r.Withdrawals : 0);
  }
  Line(totals, y, "NET RECEIPTS", net);
  E().PrnSetY(E().TopIn + y);
}

// A funds summary cell: blank line for 0, red when negative.
void FundCell(std::int64_t v, float right, float y, const std::string& mark = "") {
  if (v == 0) {
    Right(kBlankCell, 10, right - 0.7f, y, 0.7f, kNavy);
    return;
  }
  Right(Money(v) + mark, 10, right - 0.7f, y, 0.7f, v < 0 ? kRed : kNavy);
}

void FundsSummary(int week, bool toWeek) {
  const auto& all = TreasuryFiles().Summary;
  const int n = std::clamp(week, 1, kSummaryWeeks - 1);
  const TMoneySummaryRec& S = all[U(n)];
  const TMoneySummaryRec& B = all[U(n - 1)];
  const TMoneySummaryRec& budget = all[0];
  const std::string date = FormatShortDate(S.Get(summary::WeekDate)) + ":";
  float y = 1.0f;
  Text((toWeek ? "League Funds Summary to Week " : "League Funds Summary for Week ") +
           std::to_string(week),
       12, 0.5f, y, kGreen);
  y += 0.4f;
  // Right edges of the value columns.
  const std::vector<float> right =
      toWeek ? std::vector<float>{1.8f, 2.9f, 3.6f, 4.3f}
             : std::vector<float>{1.8f, 2.9f, 3.6f, 4.3f, 5.4f, 6.1f, 6.8f};
  if (toWeek) {
    Text("Financial Summary to ", 12, 2.9f - 0.7f, y, kGreen);
    Text(date, 12, 2.9f - 0.7f, y + kRow, kGreen);
  } else {
    if (week > 1) {
      Right("Previous", 12, 1.1f, y, 0.7f, kGreen);
      Right("Balance", 12, 1.1f, y + kRow, 0.7f, kGreen);
    }
    Text("Weekly Financial Summary:", 12, 2.9f - 0.7f, y, kGreen);
    Text("Financial Summary to ", 12, 5.4f - 0.7f, y, kGreen);
    Text(date, 12, 5.4f - 0.7f, y + kRow, kGreen);
  }
  y += 0.5f;
  Text("Description", 10, 0.1f, y, kBlack);
  const std::vector<const char*> heads =
      toWeek ? std::vector<const char*>{"Budget", "Income", "Expenses", "Balance"}
             : std::vector<const char*>{"Beginning", "Income",   "Expenses", "Balance",
                                        "Income",    "Expenses", "Balance"};
  for (std::size_t i = 0; i < heads.size(); ++i)
    Right(heads[i], 10, right[i] - 0.7f, y, 0.7f, kBlack);
  y += kRow + 0.05f;
  bool footnote = false;
  auto values = [&](int k) -> std::vector<std::int64_t> {
    const std::size_t ku = U(k);
    const std::int64_t wi = S.Get(summary::WeekIncome[ku]), wp = S.Get(summary::WeekPayments[ku]);
    const std::int64_t ti = S.Get(summary::IncomeToDate[ku]),
                       tp = S.Get(summary::PaymentsToDate[ku]),
                       tb = S.Get(summary::BalanceToDate[ku]);
    if (toWeek) return {budget.Get(summary::Budget[ku]), ti, tp, tb};
    return {B.Get(summary::BalanceToDate[ku]), wi, wp, wi - wp, ti, tp, tb};
  };
  auto row = [&](const std::string& label, const std::vector<std::int64_t>& v, bool star) {
    Text(label, 10, 0.1f, y, kBlack);
    for (std::size_t i = 0; i < v.size(); ++i) {
      const bool income = i == (toWeek ? 1u : 1u);
      FundCell(v[i], right[i], y, star && income && v[i] < 0 ? "*" : "");
    }
    y += kRow;
  };
  for (int k = 1; k <= 14; ++k) {
    const std::size_t ku = U(k);
    const bool shown = budget.Get(summary::Budget[ku]) > 0 || S.Get(summary::WeekIncome[ku]) != 0 ||
                       S.Get(summary::WeekPayments[ku]) != 0 ||
                       S.Get(summary::IncomeToDate[ku]) > 0 ||
                       S.Get(summary::PaymentsToDate[ku]) > 0;
    if (!shown) continue;
    std::string label = k <= 12   ? Treasury().Header.Get(treasury::FundNames[ku])
                        : k == 13 ? "Other Income"
                                  : "Last " + std::to_string(LastWeeks()) + " Weeks fund";
    std::vector<std::int64_t> v = values(k);
    if (k == 13) {
      // The to-date form marks its to-date income, the weekly form this week's income.
      if (S.Get(summary::WeekIncome[12]) < 0) footnote = true;
    }
    row(label, v, k == 13);
  }
  const bool sanctionRow = S.Get(summary::SanctionCollectedToDate) > 0 ||
                           S.Get(summary::SanctionPaidOutToDate) > 0 ||
                           S.Get(summary::SanctionBalanceToDate) > 0;
  std::vector<std::int64_t> totals = values(0);
  y += 0.05f;
  row(sanctionRow ? "SUBTOTALS" : "TOTALS", totals, false);
  if (sanctionRow) {
    const std::int64_t c = S.Get(summary::SanctionCollected), p = S.Get(summary::SanctionPaidOut);
    const std::int64_t ct = S.Get(summary::SanctionCollectedToDate),
                       pt = S.Get(summary::SanctionPaidOutToDate),
                       bt = S.Get(summary::SanctionBalanceToDate);
    std::vector<std::int64_t> s =
        toWeek ? std::vector<std::int64_t>{0, ct, pt, bt}
               : std::vector<std::int64_t>{
                     B.Get(summary::SanctionBalanceToDate), c, p, c - p, ct, pt, bt};
    Text("Sanction Fees", 10, 0.1f, y, kBlack);
    for (std::size_t i = 0; i < s.size(); ++i)
      if (!(toWeek && i == 0)) FundCell(s[i], right[i], y);
    y += kRow;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += totals[i];
    row("TOTALS", s, false);
  }
  y += 0.3f;
  const std::int64_t bank =
      std::int64_t{S.Get(summary::BalanceToDate[0])} + S.Get(summary::SanctionBalanceToDate);
  const float lastRight = right.back();
  const float toDateIncome = right[toWeek ? 1 : 4] - 0.7f;
  Right("BANK BALANCE:", 12, toDateIncome - 0.25f - 1.5f, y, 1.5f, kBlack);
  Right(Money(bank), 12, lastRight - 1.0f, y, 1.0f, bank < 0 ? kRed : kNavy);
  y += kRow;
  if (footnote) {
    y += 0.5f;
    Text("* Income for General Funds negative due to unpaid Weekly Fees", 10, 0.5f, y, kRed);
    y += kRow;
  }
  E().PrnSetY(E().TopIn + y);
}

}  // namespace

float PrintBowlingFeesHeading(std::array<float, 4>& x, float y, bool first) {
  if (!first) x = {0.5f, 3.5f, 4.5f, 5.5f};
  Text("Weekly Bowling Fees:", 12, x[0], y, kGreen);
  y += 0.5f;
  Right("Blrs", 10, x[1], y, 0.7f, kBlack);
  Right("@", 10, x[2], y, 0.7f, kBlack);
  Right("Required", 10, x[3], y, 0.7f, kBlack);
  return y + kRow;
}

void PrintCashReceipts(int week) {
  CashReceipts(week, false);
}
void PrintCashReceiptsToWeek(int week) {
  CashReceipts(week, true);
}
void PrintFundsSummary(int week) {
  FundsSummary(week, false);
}
void PrintFundsSummaryToWeek(int week) {
  FundsSummary(week, true);
}

}  // namespace nrx
