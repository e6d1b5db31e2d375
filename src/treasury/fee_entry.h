// The checks of a typed entry of the weekly fees grids: the text typed into a cell
// becomes the grid's pending entry; leaving the cell tests it and applies it to the shown
// week's money records and their pending transactions, with the balances rolled on, or
// refuses it with a message and keeps the cursor on the cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/typed_amount.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

// The largest amount an amount cell takes, either way.
inline constexpr std::int32_t kLargestFeeAmount = kLargestTypedAmount;

// The amount typed into the money field `field`, or nothing after a message naming the
// field when the text holds no amount, or one beyond kLargestFeeAmount either way.
std::optional<std::int32_t> TypedFeeAmount(std::string_view text, std::string_view field);
// Whether column `col` of the bowler grid or team grid holds an amount of money.
bool IsAmountCell(bool bowlerGrid, int col);
// The pending entry of a text typed into column `col` of the bowler grid or team grid.
TFeeEntry ParseFeeEntry(bool bowlerGrid, int col, std::string_view text);
// Makes (row, col) the active cell of the grid and finishes an edit there with `text`.
void TypeBowlerCell(int row, int col, std::string_view text);
void TypeTeamCell(int row, int col, std::string_view text);

// Both grids' pending entries checked; true when both were accepted.
bool ValidateFeeGrids();
// 0 accepted, 100 the cell must be corrected. An amount cell's text that holds no
// amount, or more than kLargestFeeAmount, is refused with a message naming the cell and
// changes nothing: the cell shows its amount as before and the cursor may move on.
int ValidateBowlerCell();
int ValidateTeamCell();

// The team's week rebuilt from its bowler lines.
void SumTeamWeekFromLines(int week);

}  // namespace nrx
