// The results screen's payouts page without the grid: the sort choices, the texts of an
// entrant's row per set and in total, and the footers of the week's totals.
#pragma once

#include <string>
#include <vector>

#include "brackets/payout_list.h"

namespace nrx {

// "Name" ... "Total of Refunds and Payouts", then the payout and the refund of each set
// in use by its title.
std::vector<std::string> PayoutSortItems();
// The payout sort key of item `item`.
int PayoutSortKeyOfItem(int item);

std::string PayoutNameText(const tPayoutObject& entry);
std::string PayoutLaneText(const tPayoutObject& entry);  // "None" for 0
// Set `set` (1..16) of an entrant: "Not Entered", a refund with " / $0.00", or the
// winnings after any refund.
std::string PayoutSetText(const tPayoutObject& entry, int set);
// The entrant takes part in the set (its column shows in blue rather than grey).
bool PayoutInSet(const tPayoutObject& entry, int set);
// Column 0 "Total Refund", 1 "Total Payout", 2 "Total".
std::string PayoutTotalText(const tPayoutObject& entry, int column);

// The footers: set `set`'s refunds and winnings joined by " / "; the week's totals.
std::string PayoutSetFooter(int set);
std::string PayoutTotalFooter(int column);

}  // namespace nrx
