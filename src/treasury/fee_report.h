// The printed fee setup: the "Fee Report" (sanction fees, the weekly bowler fees with
// the payment rules, the discounts, the prize fund breakdown and the budget), the
// prizes report, and the point money winners. Every table prints from a position below
// the page top (inches) and hands back the position after it.
#pragma once

#include <array>
#include <vector>

#include "treasury/point_money.h"
#include "treasury/treasury_files.h"

namespace nrx {

// Fund lines 1..12 that the fee table showed (index 0 unused).
using TShownLines = std::array<bool, 13>;

float PrintSanctionFeeTable(float x, float y);
float PrintFeeSchedule(const TFeeCodeSet& codes, float x, float y, TShownLines& shown);
float PrintDiscountTable(const TFeeCodeSet& codes, float x, float y, const TShownLines& shown);
float PrintPrizeFundBreakdown(float y, float x);
float PrintBudgetSection(const TFeeCodeSet& codes, float y);

// Column positions of the prize fund breakdown from `startX`: 0 description, 1 place,
// 2..5 I S T B, 6 trophies, 7 trophy budget, 8 cash, then the enabled denominations.
// The number of positions filled.
int PrizeBreakdownColumns(std::array<float, 20>& positions, float startX);

// Each records its report and shows it (preview true) or leaves it recorded. The
// engine's result.
int PrintFeeReport(const TFeeCodeSet& codes, bool preview);
int PrintPrizesReport(bool preview);
int PrintPointMoneyWinners(const std::vector<TPointMoneyLine>& lines, bool teams, bool preview);

}  // namespace nrx
