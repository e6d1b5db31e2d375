// The season's estimated budget: what the regular fee of every bowler position in every
// week and the one-time fees that must be paid bring in per fund line, next to the
// budget the treasurer adjusts line by line (kept in week 0 of the weekly summaries).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "treasury/treasury_files.h"

namespace nrx {

// One-time fee income by fund line: 0 the total, 1..12 the lines.
struct TOneTimeIncome {
  std::array<std::int64_t, 13> Team{};
  std::array<std::int64_t, 13> Bowler{};
};

TOneTimeIncome& OneTimeIncome();

// Rows of the budget table.
inline constexpr int kBudgetTotalRow = 1;
inline constexpr int kBudgetOtherRow = 15;
inline constexpr int kBudgetIncomeRow = 17;
inline constexpr int kBudgetRows = 17;
// Columns that can be edited.
inline constexpr int kBudgetExpectedColumn = 8;
inline constexpr int kBudgetAdjustedColumn = 9;

// Weeks, teams and bowlers per team the budget counts.
struct TBudgetBase {
  int Weeks = 0;
  int Teams = 0;
  int Bowlers = 0;
};
TBudgetBase BudgetBase();

// The required one-time fees by fund line (a fee without a line counts on "General Funds").
void ComputeOneTimeFeeIncome();

// True while week 0 holds the budget (the rules' treasury option 0x20).
bool BudgetStored();
void SetBudgetStored(bool stored);

// The computed income of fund line k (0 the total, 1..12 the lines) with the regular
// fee of `codes`.
std::int64_t ExpectedIncome(const TFeeCodeSet& codes, int line);

// Stores the computed budget in week 0 and marks it stored. 0, or -1 when a figure would
// not fit its field (reported, nothing changed).
int RecomputeBudget(const TFeeCodeSet& codes);
// RecomputeBudget when the budget is not stored yet. 0 or -1.
int StoreBudgetIfNeeded(const TFeeCodeSet& codes);

// The figure of the budget table's column 8 or 9 in `row` (1..17), as money.
std::int64_t BudgetCell(const TFeeCodeSet& codes, int row, int column);
// The label of a budget row ("Total Collected", fund names, "Other Income", ...).
std::string BudgetRowLabel(int row);

// Takes a typed budget figure. 0, or -1 when refused (reported).
int CommitBudgetCell(const TFeeCodeSet& codes, int row, int column, std::int32_t value);

// Forgets the stored budget (its 15 values and the adjusted other income).
void ClearStoredBudget();

}  // namespace nrx
