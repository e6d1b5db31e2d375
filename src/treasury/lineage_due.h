// What the league owes others: the lineage due to the bowling center for a week, from
// the week's fee counts and each fee code's lineage share, and the sanction fees
// collected for an association and still to be sent. Both panels list small
// TAB-separated entries: "h" heading, "f" counted line (label, count, unit, total),
// "d" discount line (label, count, "", total), "t" total (label, amount), "-" empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

struct TLineageDue {
  std::vector<std::string> Entries;
  std::string TotalLabel;  // "FEES = ..." or "FEES - DISC = ..."
  std::int64_t Fees = 0, Discounts = 0;
  std::int32_t PaidThisWeek = 0, PaidThisSeason = 0;
  std::int32_t Amount = 0;  // what is still due this week, never below 0
};
TLineageDue LineageDue(int week);

// Pays `amount` of lineage for `week` as a "Lineage for Week <n>" journal line and says
// so. 0 paid or nothing to pay (amount <= 0), -1 not kept (reported).
int PayLineage(std::int32_t amount, int week);

// The associations the league is sanctioned with, by number 1 ABC .. 4 NABA.
std::array<bool, 5> SanctionAssociationsOn();
// The first of them in the order ABC, WIBC, YABA, NABA; 10 when none.
int FirstSanctionAssociation();

struct TSanctionDue {
  std::vector<std::string> Entries;
  std::string Caption;
  std::array<std::int32_t, 5> Due{};  // 0 the total due, 1..4 National, State, Local, Sport
  std::int32_t Discount = 0;
  bool StateShown = false, SportShown = false;
  std::int32_t Amount = 0;  // collected less what was already paid
};
TSanctionDue SanctionFeesDue(int assoc);

}  // namespace nrx
