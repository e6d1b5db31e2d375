#include "brackets/payout_view.h"

#include <algorithm>

#include "brackets/brackets_state.h"
#include "foundation/money.h"

namespace nrx {

namespace {

int SetsInUse() {
  return std::clamp<int>(Brackets().Block.Header.Get(bracket_header::SetsInUse), 0,
                         kBracketDefinitions);
}

bool ValidSet(int set) {
  return set >= 1 && set <= kPayoutSets;
}

std::string Money(std::int64_t cents) {
  return CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}

std::string Totals(std::int32_t refunds, std::int32_t winnings, int column) {
  const std::int64_t r = std::max(refunds, 0), w = std::max(winnings, 0);
  return Money(column == 0 ? r : column == 1 ? w : r + w);
}

}  // namespace

std::vector<std::string> PayoutSortItems() {
  std::vector<std::string> items = {"Name",         "Lane Number",  "Team",
                                    "Total Refund", "Total Payout", "Total of Refunds and Payouts"};
  const int sets = SetsInUse();
  for (const char* kind : {"Total Payout for: ", "Total Refund for: "})
    for (int s = 1; s <= sets; ++s)
      items.push_back(kind + Brackets().Block.Def(s).Get(bracket_def::Title));
  return items;
}

int PayoutSortKeyOfItem(int item) {
  const int sets = SetsInUse();
  return item < 6 + sets ? item : item - sets + 16;
}

std::string PayoutNameText(const tPayoutObject& entry) {
  return entry.FirstName + " " + entry.LastName;
}

std::string PayoutLaneText(const tPayoutObject& entry) {
  return entry.Lane == 0 ? "None" : std::to_string(entry.Lane);
}

bool PayoutInSet(const tPayoutObject& entry, int set) {
  return ValidSet(set) && entry.WinningsBySet[static_cast<std::size_t>(set)] != -1;
}

std::string PayoutSetText(const tPayoutObject& entry, int set) {
  if (!ValidSet(set)) return "";
  const std::int32_t won = entry.WinningsBySet[static_cast<std::size_t>(set)];
  const std::int32_t refund = entry.RefundsBySet[static_cast<std::size_t>(set)];
  if (won == -1) return refund > 0 ? Money(refund) + " / $0.00" : "Not Entered";
  return refund > 0 ? Money(refund) + " / " + Money(won) : Money(won);
}

std::string PayoutTotalText(const tPayoutObject& entry, int column) {
  return Totals(entry.RefundsBySet[0], entry.WinningsBySet[0], column);
}

std::string PayoutSetFooter(int set) {
  if (!ValidSet(set)) return "";
  const TPayoutState& p = Brackets().Payouts;
  return Money(p.BracketRefundsTotals[static_cast<std::size_t>(set)]) + " / " +
         Money(p.BracketWinningsTotals[static_cast<std::size_t>(set)]);
}

std::string PayoutTotalFooter(int column) {
  const TPayoutState& p = Brackets().Payouts;
  return Totals(p.BracketRefundsTotals[0], p.BracketWinningsTotals[0], column);
}

}  // namespace nrx
