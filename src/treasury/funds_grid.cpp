#include "treasury/funds_grid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "foundation/money.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_codes.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr std::uint32_t kGreen = 0x189612, kYellow = 0xFFFF00, kPale = 0xF5FFF5, kBlack = 0;

int LastWeeks() {
  return Treasury().Header.Get(treasury::LastWeeksPrepaid);
}

// The week's and the year's credits and debits, and the current funds, of one line.
struct TFundsFigures {
  std::int32_t Budget = 0;
  std::int32_t WeekIn = 0, WeekOut = 0, YearIn = 0, YearOut = 0, Funds = 0;
};

TFundsFigures LineItem(const TMoneySummaryRec& s, std::int32_t budget, int item) {
  const auto i = static_cast<std::size_t>(item);
  return {budget,
          s.Get(summary::WeekIncome[i]),
          s.Get(summary::WeekPayments[i]),
          s.Get(summary::IncomeToDate[i]),
          s.Get(summary::PaymentsToDate[i]),
          s.Get(summary::BalanceToDate[i])};
}

std::int32_t Budget(int item) {
  return TreasuryFiles().Summary[0].Get(summary::Budget[static_cast<std::size_t>(item)]);
}

// A sum or difference of two stored figures, held to what a money text can show.
std::int32_t Held(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::string FundsHeading(int column) {
  static const std::array<const char*, kFundsColumns> headings = {
      "",       "Line Item", "Budgeted",     "", "Credit",       "Debit", "Total Change", "",
      "Credit", "Debit",     "Total Change", "", "Current Funds"};
  return column >= 0 && column < kFundsColumns ? headings[static_cast<std::size_t>(column)] : "";
}

bool IsFundsSpacerRow(int row) {
  return row == 2 || row == 4 || row == 19;
}

std::string FundsCellText(int row, int column, int week) {
  if (row < 1 || row > kFundsRows || column < 1 || column >= kFundsColumns ||
      IsFundsSpacerRow(row) || column == 3 || column == 7 || column == 11)
    return "";
  const auto& summaries = TreasuryFiles().Summary;
  const TMoneySummaryRec& s = summaries[static_cast<std::size_t>(
      week >= 0 && static_cast<std::size_t>(week) < summaries.size() ? week : 0)];
  std::string name;
  TFundsFigures f;
  if (row == 1 || row == 20) {
    name = row == 1 ? "Total Credited/Debited" : "Total Credits/Debits";
    f = LineItem(s, row == 1 ? Budget(0) : Held(std::int64_t{Budget(0)} + Budget(13)), 0);
  } else if (row == 3) {
    name = "Sanction Fees";
    f = {0,
         s.Get(summary::SanctionCollected),
         s.Get(summary::SanctionPaidOut),
         s.Get(summary::SanctionCollectedToDate),
         s.Get(summary::SanctionPaidOutToDate),
         s.Get(summary::SanctionBalanceToDate)};
  } else if (row <= 16) {
    name = FundLineName(row - 2);  // fund line row - 4
    f = LineItem(s, Budget(row - 4), row - 4);
  } else if (row == 17) {
    name = "Other Income";
    f = LineItem(s, Budget(13), 13);
  } else {
    name = "Last " + std::to_string(LastWeeks()) + " Weeks fund";
    f = LineItem(s, Budget(14), 14);
  }
  switch (column) {
    case 1:
      return name;
    case 2:
      return CentsToMoney(f.Budget);
    case 4:
      return CentsToMoney(f.WeekIn);
    case 5:
      return CentsToMoney(f.WeekOut);
    case 6:
      return CentsToMoney(Held(std::int64_t{f.WeekIn} - f.WeekOut));
    case 8:
      return CentsToMoney(f.YearIn);
    case 9:
      return CentsToMoney(f.YearOut);
    case 10:
      return CentsToMoney(Held(std::int64_t{f.YearIn} - f.YearOut));
    default:
      return CentsToMoney(f.Funds);
  }
}

TFundsLayout LayoutLeagueFundsGrid() {
  if (LastWeeks() > 0) return {};
  return {false, 336, 384};
}

std::array<TFundsCount, kFundsCounts> FundsCountCaptions(int week) {
  const auto& summaries = TreasuryFiles().Summary;
  const TMoneySummaryRec& s = summaries[static_cast<std::size_t>(
      week >= 0 && static_cast<std::size_t>(week) < summaries.size() ? week : 0)];
  // Lineage counts: groups all, regular, absent, vacant, substitute of six (all, then
  // the five discounts).
  auto count = [&s](std::size_t group, std::size_t k) {
    return static_cast<int>(s.Get(summary::Lineage[group * 6 + k]));
  };
  std::array<TFundsCount, kFundsCounts> out;
  const std::array<std::pair<int, const char*>, 9> items = {{
      {count(1, 0), " Regular bowlers"},
      {count(2, 0), " Absent bowlers"},
      {count(3, 0), " Vacant positions"},
      {count(4, 0), " Substitute bowlers"},
      {count(0, 1), " Senior discounts"},
      {count(0, 2), " Child discounts"},
      {count(0, 3), " Employee discounts"},
      {count(0, 4), " Type 1 discounts"},
      {count(0, 5), " Type 2 discounts"},
  }};
  bool discounts = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    out[i] = {std::to_string(items[i].first) + items[i].second, i == 0 || items[i].first > 0};
    if (i >= 4 && items[i].first > 0) discounts = true;
  }
  out[9] = {"Discounts were:", discounts};
  return out;
}

TFundsColours FundsCellColours(int row, int column) {
  if (IsFundsSpacerRow(row) || column == 3 || column == 7 || column == 11) return {kGreen, kYellow};
  if (column == 0) return {kGreen, kBlack};
  return {kPale, kBlack};
}

}  // namespace nrx
