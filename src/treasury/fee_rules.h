// The treasury's fee rules: the fee codes of every week, what a fee kind costs in a week
// with a discount, and a bowler's week records rolled forward from week 1 (balances, the
// special bowler fees and the fund that prepays the last weeks). Reads nothing but the
// fee code files.
#pragma once

#include <span>
#include <string>

#include "treasury/week_money.h"

namespace nrx {

// A status letter of a regular bowler: none of P, Q, S, T, X.
bool IsRegularLetter(char c);

// Fills the fee-code table by week: slots 1..n with each week's codes, slot n + 1 with
// the file of week n + 1 or else week n's codes.
void LoadFeeCodesByWeek(int weeks);

// The fee in cents of fee kind `kind` (0..4; any other is Regular) in `week`, with
// discount code `discount` (5..10) taken off fund line by fund line.
std::int32_t GetFeeAmount(int week, int kind, int discount);

// The weekly fees line of the bowler in a side's slot.
void FillFinanceBowler(int side, int slot, int bowlerID, tFinanceBowler& entry);

// One week's last-weeks figures and special fees; a blank `status` takes the week
// record's own letter. In the last weeks of the season LastWeeksCredit is what leaves
// the fund for the bowler's fees (the money taken out, and what the remaining weeks no
// longer need, which also leaves the fund to date); the caller adds it to the balance.
void ApplyWeekFeeRules(TBowlerWeekMoney& week, int w, const tFinanceBowler& entry,
                       const std::string& status);

// Rolls records 1..n forward from record 0. 0, or -1 when a figure would not fit
// (reported; the records are left as they were).
int ComputeBowlerBalances(std::span<TBowlerWeekMoney> records, int n, int side, int slot);

}  // namespace nrx
