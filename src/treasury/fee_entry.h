// The checks of a typed entry of the weekly fees grids: the text typed into a cell
// becomes the grid's pending entry; leaving the cell tests it and applies it to the shown
// week's money records and their pending transactions, with the balances rolled on, or
// refuses it with a message and keeps the cursor on the cell.
#pragma once

#include <string>
#include <string_view>

#include "treasury/weekly_fees_set.h"

namespace nrx {

// The pending entry of a text typed into column `col` of the bowler grid or team grid.
TFeeEntry ParseFeeEntry(bool bowlerGrid, int col, std::string_view text);
// Makes (row, col) the active cell of the grid and finishes an edit there with `text`.
void TypeBowlerCell(int row, int col, std::string_view text);
void TypeTeamCell(int row, int col, std::string_view text);

// Both grids' pending entries checked; true when both were accepted.
bool ValidateFeeGrids();
// 0 accepted, 100 the cell must be corrected.
int ValidateBowlerCell();
int ValidateTeamCell();

// The team's week rebuilt from its bowler lines.
void SumTeamWeekFromLines(int week);

}  // namespace nrx
