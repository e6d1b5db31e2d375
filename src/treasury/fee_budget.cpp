#include "treasury/fee_budget.h"

#include <limits>

#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_slots.h"

namespace nrx {

namespace {

constexpr std::uint8_t kSponsorOptional = 0x04;
constexpr std::uint8_t kBudgetStoredBit = 0x20;
constexpr int kOtherIncomeItem = 13;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

TMoneySummaryRec& WeekZero() {
  return TreasuryFiles().Summary[0];
}

std::int32_t Stored(int item) {
  return WeekZero().Get(summary::Budget[U(item)]);
}
void Store(int item, std::int32_t v) {
  WeekZero().Set(summary::Budget[U(item)], v);
}
void MarkWeekZeroChanged() {
  WeekZero().Set(summary::ChangedFlag, std::uint8_t{1});
}

bool Fits(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

int LineOf(int fundLine) {
  return fundLine >= 1 && fundLine <= 12 ? fundLine : 12;
}

std::int32_t AdjustedOther() {
  return Treasury().Header.Get(treasury::AdjustedOtherIncome);
}
std::int32_t ExpectedOther() {
  return Treasury().Header.Get(treasury::ExpectedOtherIncome);
}

std::int32_t RegularAmount(const TFeeCodeSet& codes, int line) {
  return codes[1].Get(fee_code::Amount[U(line)]);
}

}  // namespace

TOneTimeIncome& OneTimeIncome() {
  static TOneTimeIncome income;
  return income;
}

TBudgetBase BudgetBase() {
  const TTreasuryHeader& h = Treasury().Header;
  return {h.Get(treasury::HighestNumWeeks), Rules().Get(rules::NumTeams),
          h.Get(treasury::HighestBowlersPerTeam)};
}

void ComputeOneTimeFeeIncome() {
  TOneTimeIncome& in = OneTimeIncome();
  in = TOneTimeIncome{};
  const TTreasuryHeader& h = Treasury().Header;
  const TBudgetBase b = BudgetBase();
  const auto add = [](std::array<std::int64_t, 13>& into, int line, std::int64_t amount) {
    into[U(LineOf(line))] += amount;
    into[0] += amount;
  };
  for (int k = 0; k < 3; ++k) {
    const BytesAt slot = treasury::TeamFeeSlot(k);
    if (h.Get(SlotField(slot, fee_slot::Optional)) == 0)
      add(in.Team, h.Get(SlotField(slot, fee_slot::FundLine)),
          std::int64_t{h.Get(SlotField(slot, fee_slot::Amount))} * b.Teams);
  }
  if ((Rules().Get(rules::TreasuryOptions) & kSponsorOptional) == 0)
    add(in.Team, h.Get(treasury::SponsorFeeFundLine),
        std::int64_t{h.Get(treasury::SponsorFeeAmount)} * b.Teams);
  for (int k = 0; k < 3; ++k) {
    const BytesAt slot = treasury::BowlerFeeSlot(k);
    if (h.Get(SlotField(slot, fee_slot::Optional)) == 0)
      add(in.Bowler, h.Get(SlotField(slot, fee_slot::FundLine)),
          std::int64_t{h.Get(SlotField(slot, fee_slot::Amount))} * b.Teams * b.Bowlers);
  }
}

bool BudgetStored() {
  return (Rules().Get(rules::TreasuryOptions) & kBudgetStoredBit) != 0;
}

void SetBudgetStored(bool stored) {
  const std::uint8_t o = Rules().Get(rules::TreasuryOptions);
  Rules().Set(rules::TreasuryOptions,
              static_cast<std::uint8_t>(stored ? o | kBudgetStoredBit : o & ~kBudgetStoredBit));
}

std::int64_t ExpectedIncome(const TFeeCodeSet& codes, int line) {
  const TBudgetBase b = BudgetBase();
  const TOneTimeIncome& in = OneTimeIncome();
  return in.Team[U(line)] + in.Bowler[U(line)] +
         std::int64_t{b.Weeks} * b.Teams * b.Bowlers * RegularAmount(codes, line);
}

int RecomputeBudget(const TFeeCodeSet& codes) {
  std::array<std::int64_t, 13> value{};
  for (int k = 0; k <= 12; ++k) {
    value[U(k)] = ExpectedIncome(codes, k);
    if (!Fits(value[U(k)])) return RefuseOverflow("The estimated budget");
  }
  for (int k = 0; k <= 12; ++k) Store(k, static_cast<std::int32_t>(value[U(k)]));
  Store(kOtherIncomeItem, AdjustedOther());
  SetBudgetStored(true);
  MarkWeekZeroChanged();
  return 0;
}

int StoreBudgetIfNeeded(const TFeeCodeSet& codes) {
  return BudgetStored() ? 0 : RecomputeBudget(codes);
}

std::string BudgetRowLabel(int row) {
  if (row == kBudgetTotalRow) return "Total Collected";
  if (row == kBudgetOtherRow) return "Other Income";
  if (row == kBudgetIncomeRow) return "Total Income";
  if (row >= 3 && row <= 14) return FundLineName(row);
  return "";
}

std::int64_t BudgetCell(const TFeeCodeSet& codes, int row, int column) {
  const bool stored = BudgetStored();
  const bool expected = column == kBudgetExpectedColumn || !stored;
  if (row == kBudgetTotalRow) return expected ? ExpectedIncome(codes, 0) : Stored(0);
  if (row >= 3 && row <= 14) return expected ? ExpectedIncome(codes, row - 2) : Stored(row - 2);
  if (row == kBudgetOtherRow) {
    if (column == kBudgetExpectedColumn) return ExpectedOther();
    return stored ? Stored(kOtherIncomeItem) : AdjustedOther();
  }
  if (row == kBudgetIncomeRow) {
    if (column == kBudgetExpectedColumn) return ExpectedIncome(codes, 0) + ExpectedOther();
    return stored ? std::int64_t{Stored(0)} + Stored(kOtherIncomeItem)
                  : ExpectedIncome(codes, 0) + AdjustedOther();
  }
  return 0;
}

int CommitBudgetCell(const TFeeCodeSet& codes, int row, int column, std::int32_t value) {
  TTreasuryHeader& h = Treasury().Header;
  if (column == kBudgetExpectedColumn && row == kBudgetOtherRow) {
    if (value == ExpectedOther()) return 0;
    h.Set(treasury::ExpectedOtherIncome, value);
    if (AdjustedOther() == 0 || Stored(0) == 0) {
      h.Set(treasury::AdjustedOtherIncome, value);
      Store(kOtherIncomeItem, value);
      MarkWeekZeroChanged();
    }
    return 0;
  }
  if (column != kBudgetAdjustedColumn) return 0;
  if (value < 0) {
    ShowDialog("Income must be postitive.", kKindInformation, kBtnOk);
    return -1;
  }
  if (row == kBudgetOtherRow) {
    const std::int64_t total = std::int64_t{Stored(0)} + value - Stored(kOtherIncomeItem);
    if (value != Stored(kOtherIncomeItem) && !Fits(total))
      return RefuseOverflow("The budget's total");
    h.Set(treasury::AdjustedOtherIncome, value);
    if (value != Stored(kOtherIncomeItem)) {
      Store(0, static_cast<std::int32_t>(total));
      Store(kOtherIncomeItem, value);
    }
    MarkWeekZeroChanged();
    return 0;
  }
  if (row < 3 || row > 14) return 0;
  const int line = row - 2;
  if (BudgetStored()) {
    if (value == Stored(line)) return 0;
    std::int64_t sum = value;
    for (int k = 1; k <= 14; ++k)
      if (k != line) sum += Stored(k);
    if (!Fits(sum)) return RefuseOverflow("The budget's total");
    Store(line, value);
    Store(0, static_cast<std::int32_t>(sum));
    MarkWeekZeroChanged();
    return 0;
  }
  if (value == ExpectedIncome(codes, line)) return 0;
  if (RecomputeBudget(codes) != 0) return -1;
  const std::int64_t total = std::int64_t{Stored(0)} + value - Stored(line);
  if (!Fits(total)) return RefuseOverflow("The budget's total");
  Store(0, static_cast<std::int32_t>(total));
  Store(line, value);
  SetBudgetStored(true);
  MarkWeekZeroChanged();
  return 0;
}

void ClearStoredBudget() {
  for (int k = 0; k < kLineItems; ++k) Store(k, 0);
  Treasury().Header.Set(treasury::AdjustedOtherIncome, std::int32_t{0});
  SetBudgetStored(false);
  MarkWeekZeroChanged();
}

}  // namespace nrx
