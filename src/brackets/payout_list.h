// The week's payout list: one entry per entrant owed winnings or a refund, with the
// program-wide money totals per set and the orders the results screen lists it in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "brackets/bracket_account.h"

namespace nrx {

inline constexpr int kPayoutSets = 16;  // elements 1..16; element 0 is the sum

struct tPayoutObject {
  std::int16_t EntrantId = 0;
  std::string FirstName;      // 15
  std::string LastName;       // 15, "BYE" for 65535
  std::string MiddleInitial;  // 1
  std::int16_t Lane = 0;
  std::int16_t Reserved = 0;
  std::array<std::int16_t, kPayoutSets + 1> PlacesBySet{};
  // -1: not involved in that set; element 0 sums the others that are not negative.
  std::array<std::int32_t, kPayoutSets + 1> WinningsBySet;
  std::array<std::int32_t, kPayoutSets + 1> RefundsBySet;
  // The entrant's bracket account after the update.
  std::int32_t Refunds = 0, FeesDue = 0, AmountPaid = 0, Winnings = 0, AmountPaidOut = 0,
               Balance = 0;

  tPayoutObject() {
    WinningsBySet.fill(-1);
    RefundsBySet.fill(-1);
  }
};

struct TPayoutState {
  std::vector<tPayoutObject> List;
  std::array<std::int32_t, kPayoutSets + 1> BracketWinningsTotals{};
  std::array<std::int32_t, kPayoutSets + 1> BracketRefundsTotals{};
  std::array<std::int32_t, kPayoutSets + 1> BracketHouseTotals{};
  // 0 name, 1 lane, 2 last name, 3..5 refunds, payouts and both, 6..21 the payout of a
  // set, 22..37 the refund of a set; anything else orders by lane.
  int PayoutSortKey = 0;
};

void ClearPayoutList();
// Index in the payout list, -1 when absent.
int FindPayoutObject(std::int32_t entrantId);
// Rebuilds the list and the totals from the week's sets in use, brings the accounts of
// the paid and refunded entrants up to date (all of them or, on a failure, none) and
// sorts the list. 0, -1 (reported) or -99 when the league is locked.
int BuildPayoutList(int week);
// The list in the order of the current sort key; equal entries keep their order.
void SortPayoutList();
// The account reconciled with its entrant's payout object; its Balance leaves the
// extra amount out.
void ApplyPayoutTotals(TBracketAccount& account);
// > 0 when `a` sorts after `b` under the current sort key, < 0 before, 0 equal.
int ComparePayouts(const tPayoutObject& a, const tPayoutObject& b);

struct TRefundEntry {
  bool Found = false;
  int Position = 0;  // 1..64
};
// The first of the process state's refunds for the entrant with a count above 0.
TRefundEntry FindRefundEntry(std::int32_t entrantId);

}  // namespace nrx
