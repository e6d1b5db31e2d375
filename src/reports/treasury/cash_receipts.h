// Two sections of the treasurer report, for one week and summed to a week: the cash
// receipts (what the bowling fees should have brought, what came in and where it goes,
// from the payment journal) and the league funds summary (every fund line's beginning
// balance, income, expenses and balance, from the weekly summaries). Each prints from
// the current page position.
#pragma once

#include <array>

namespace nrx {

void PrintCashReceipts(int week);
void PrintCashReceiptsToWeek(int week);
void PrintFundsSummary(int week);
void PrintFundsSummaryToWeek(int week);

// "Weekly Bowling Fees:" and the column headings at y; with `first` cleared the column
// positions (description, count, fee, required) are set first. The position below.
float PrintBowlingFeesHeading(std::array<float, 4>& x, float y, bool first);

}  // namespace nrx
