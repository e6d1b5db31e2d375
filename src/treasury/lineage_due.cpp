#include "treasury/lineage_due.h"

#include <algorithm>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "treasury/account_transactions.h"
#include "treasury/journal.h"
#include "treasury/sanction_money.h"
#include "treasury/sanction_records.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr char kTab = '\t';

// Sanctioning options of the rules record.
constexpr std::uint8_t kABCBit = 0x08, kWIBCBit = 0x10, kYABABit = 0x20;  // flags at 846
constexpr std::uint16_t kNABABit = 0x01;                                  // flags at 3725
constexpr std::uint8_t kSportBit = 0x02;                                  // flags at 851

const char* const kAssocNames[] = {"", "ABC", "WIBC", "YABA", "NABA"};

std::string Counted(char kind, const std::string& label, std::int64_t count,
                    const std::string& unit, std::int64_t total) {
  return std::string(1, kind) + kTab + label + kTab + std::to_string(count) + kTab + unit + kTab +
         std::to_string(total);
}
std::string Heading(const std::string& text) {
  return std::string("h") + kTab + text;
}
std::string Total(const std::string& label, std::int64_t amount) {
  return std::string("t") + kTab + label + kTab + std::to_string(amount);
}
std::int32_t Fit(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -INT32_MAX, INT32_MAX));
}

// The lineage share of fee code `code` in `week`: its amount for fund line 1.
std::int64_t LineageShare(int week, int code) {
  return TreasuryFiles()
      .FeeCodesByWeek[static_cast<std::size_t>(week)][static_cast<std::size_t>(code)]
      .Get(fee_code::Amount[1]);
}

}  // namespace

TLineageDue LineageDue(int week) {
  TLineageDue due;
  if (week < 0 || week >= kSummaryWeeks) return due;
  const TMoneySummaryRec& s = TreasuryFiles().Summary[static_cast<std::size_t>(week)];
  const int grace = Treasury().Header.Get(treasury::VacancyGraceWeeks);
  auto count = [&](int group, int l) {
    return std::max<std::int64_t>(0,
                                  s.Get(summary::Lineage[static_cast<std::size_t>(6 * group + l)]));
  };
  const char* const kinds[] = {"", "Regular bowlers", "Absent bowlers", "Vacant positions",
                               "Substitute bowlers"};
  const char* const discounts[] = {"",
                                   "Senior discounts",
                                   "Child discounts",
                                   "Employee discounts",
                                   "Type 1 discounts",
                                   "Type 2 discounts"};
  due.Entries.push_back(Heading("FEES:"));
  std::array<bool, 5> counted{};
  for (int k = 1; k <= 4; ++k) {
    if (k == 3 && week <= grace) continue;
    const std::int64_t n = count(k, 0), share = LineageShare(week, k);
    if (n <= 0 || share <= 0) continue;
    counted[static_cast<std::size_t>(k)] = true;
    due.Entries.push_back(Counted('f', kinds[k], n, std::to_string(share), n * share));
    due.Fees += n * share;
  }
  if (due.Fees < 1)
    due.Entries.push_back(Counted('f', "NO BOWLERS", 0, "0", 0));
  else
    due.Entries.push_back(Total("TOTAL =", due.Fees));
  due.Entries.push_back("-");
  const std::size_t discountHeading = due.Entries.size();
  due.Entries.push_back(Heading("DISCOUNTS:"));
  std::array<std::int64_t, 6> n{}, amount{};
  for (int k = 1; k <= 4; ++k) {
    if (!counted[static_cast<std::size_t>(k)]) continue;
    for (int l = 1; l <= 5; ++l) {
      // A discount never takes more lineage than the fee it reduces.
      const std::int64_t h = std::min(LineageShare(week, k), LineageShare(week, 4 + l));
      const std::int64_t m = count(k, l);
      if (h <= 0 || m <= 0) continue;
      n[static_cast<std::size_t>(l)] += m;
      amount[static_cast<std::size_t>(l)] += h * m;
    }
  }
  for (std::size_t l = 1; l <= 5; ++l)
    if (n[l] > 0) {
      due.Entries.push_back(Counted('d', discounts[l], n[l], "", amount[l]));
      due.Discounts += amount[l];
    }
  if (due.Discounts < 1) {
    // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    due.Entries[discountHeading] = "-";
    NRX_GCC12_STRING_COPY_END;
    due.TotalLabel = "FEES = " + CentsToMoney(Fit(due.Fees));
  } else {
    due.Entries.push_back(Total("TOTAL =", due.Discounts));
    due.TotalLabel = "FEES - DISC = " + CentsToMoney(Fit(due.Fees - due.Discounts));
  }
  due.PaidThisWeek = s.Get(summary::WeekPayments[1]);
  due.PaidThisSeason = s.Get(summary::PaymentsToDate[1]);
  due.Amount = Fit(std::max<std::int64_t>(0, due.Fees - due.Discounts - due.PaidThisWeek));
  return due;
}

int PayLineage(std::int32_t amount, int week) {
  if (amount <= 0) return 0;
  TPaymentRec line;
  ClearJournalRec(line);
  StartJournalLine(line, "Lineage for Week " + std::to_string(week), payment::kLineageFees, week);
  line.Set(payment::Payment, amount);
  line.Set(payment::Items[1], -amount);
  line.Set(payment::Items[0], -amount);
  if (AppendJournalRecord(line) < 0) return -1;
  ShowInfo("Payment of " + CentsToMoney(amount) + " for Week " +
           std::to_string(line.Get(payment::Week)) + " lineage.");
  return 0;
}

std::array<bool, 5> SanctionAssociationsOn() {
  const TLeagueRules& r = OpenLeague().Rules;
  const std::uint8_t flags = r.Get(rules::LeagueFlags1);
  return {false, (flags & kABCBit) != 0, (flags & kWIBCBit) != 0, (flags & kYABABit) != 0,
          (r.Get(rules::LeagueFlags6) & kNABABit) != 0};
}

int FirstSanctionAssociation() {
  const std::array<bool, 5> on = SanctionAssociationsOn();
  for (int a = 1; a <= 4; ++a)
    if (on[static_cast<std::size_t>(a)]) return a;
  return 10;
}

TSanctionDue SanctionFeesDue(int assoc) {
  TSanctionDue d;
  if (assoc < 1 || assoc > 4) {
    d.Entries.push_back(Heading("Incorrect Association"));
    return d;
  }
  const std::string name = kAssocNames[assoc];
  d.Caption = name + " Sanctions Collected";
  d.Entries.push_back(Heading("Money Collected for " + name + ":"));
  std::array<std::int32_t, 5> received{};
  d.Discount = SanctionTotalsOfAssociation(d.Due, received, assoc);
  const TSanctionFeeSchedule& prices = TreasuryFiles().SanctionFees;
  const char* const levels[] = {"", "National", "State", "Local", "Sport"};
  std::int64_t collected = 0;
  for (int k = 1; k <= 4; ++k) {
    const std::int64_t r = received[static_cast<std::size_t>(k)];
    if (r <= 0) continue;
    const std::int64_t p = prices.Get(sanction_fees::Amount(assoc, k - 1));
    d.Entries.push_back(
        Counted('f', std::string(levels[k]) + " members", p > 0 ? r / p : 0, std::to_string(p), r));
    collected += r;
  }
  if (d.Discount > 0) {
    const std::int64_t p = prices.Get(sanction_fees::Amount(assoc, 5));  // the senior discount
    d.Entries.push_back(
        Counted('f', "Senior Disc.", p > 0 ? d.Discount / p : 0, std::to_string(p), d.Discount));
    collected -= d.Discount;
  }
  if (collected < 1)
    d.Entries.push_back(Counted('f', "No Fees Collected", 0, "0", 0));
  else
    d.Entries.push_back(Total("TOTAL", collected));
  const std::size_t off = treasury::SanctionEntries.off +
                          kSanctionEntrySize * static_cast<std::size_t>(assoc) +
                          sanction_totals::FeesPaid.off;
  const std::int32_t already = Treasury().Header.Get(At<std::int32_t>{off});
  if (already > 0) {
    d.Entries.push_back(Heading(""));
    d.Entries.push_back(Heading(""));
    d.Entries.push_back(Total("Already Paid", already));
  }
  d.StateShown = assoc != 1;
  d.SportShown = (OpenLeague().Rules.Get(rules::LeagueFlags5) & kSportBit) != 0 && assoc <= 2;
  d.Amount = Fit(collected - already);
  return d;
}

}  // namespace nrx
