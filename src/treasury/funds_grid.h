// The League Funds grid: every fund line's budget, the shown week's and the year's
// credits and debits and the current funds, read from the weekly summaries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nrx {

// Rows 1..20 under the heading row, columns 0..12.
inline constexpr int kFundsRows = 20;
inline constexpr int kFundsColumns = 13;

// The heading of column c.
std::string FundsHeading(int column);
// The text of a cell for week `week` (the summary of that week, week 0's budget).
std::string FundsCellText(int row, int column, int week);
bool IsFundsSpacerRow(int row);
// Rows and the layout: the last-weeks fund row only when the league has last weeks.
struct TFundsLayout {
  bool LastWeeksRow = true;
  int GridHeight = 356;
  int BankTop = 402;  // the bank labels; their boxes 2 pixels higher
};
TFundsLayout LayoutLeagueFundsGrid();

// The week's fee counts under the grid: the Regular count always, the others and
// "Discounts were:" only when there are any.
struct TFundsCount {
  std::string Text;
  bool Shown = true;
};
inline constexpr int kFundsCounts = 10;  // "Discounts were:" last
std::array<TFundsCount, kFundsCounts> FundsCountCaptions(int week);

struct TFundsColours {
  std::uint32_t Background = 0;
  std::uint32_t Text = 0;
};
TFundsColours FundsCellColours(int row, int column);

}  // namespace nrx
