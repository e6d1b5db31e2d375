// The money page of the bracket designer: the payout table by places and byes with its
// expense, take-in and difference, which cells may be typed in, what typing an amount
// does to the rest of the table, and the standard payout methods offered for the size.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "brackets/bracket_block.h"
#include "brackets/bracket_templates.h"

namespace nrx {

// Table rows: 1 house profit, 2..9 places 1..8, then the three computed rows.
inline constexpr int kPayoutRowHouse = 1;
inline constexpr int kPayoutRowLastPlace = 9;
inline constexpr int kPayoutRowExpense = 10;
inline constexpr int kPayoutRowTakeIn = 11;
inline constexpr int kPayoutRowDifference = 12;
inline constexpr int kPayoutColumns = 9;  // columns 1..9: byes 0..8

std::string PayoutRowHeading(int row);
std::string PayoutColumnHeading(const TBracketDef& def, int column);
// The places that may be paid: the entrants of the last game.
int PlacesPaidChoices(const TBracketDef& def);
bool PayoutRowShown(const TBracketDef& def, int row);
bool PayoutColumnShown(const TBracketDef& def, int column);

// The amount of a table cell (rows 1..12, columns 1..9) and its text: rows 1..9 blank for
// 0, the computed rows "0.00".
std::int64_t PayoutCellAmount(const TBracketDef& def, int row, int column);
std::string PayoutCellText(const TBracketDef& def, int row, int column);
// A place is filled after the place above it, a bye column after the column to its left.
bool PayoutCellEditable(const TBracketDef& def, int row, int column);

// Asked before a place is set higher than the place above it; true goes on.
using TAskHigherPayout = std::function<bool()>;
// The typed amount `cents` for cell (row, column) of rows 1..9: written there and into
// every column to its right; 0 below the house profit clears this place and every place
// below it from this column on. Answering No to the higher-payout question changes
// nothing. True when the table changed.
bool CommitPayoutCell(TBracketDef& def, int row, int column, std::int32_t cents,
                      const TAskHigherPayout& askHigher);

inline constexpr const char* kHigherPayoutQuestion =
    "The payout for this place is higher than the previous place.  Are you sure you want to do "
    "this?";

// The stored methods for the definition's bracket size (indexes into `methods`), each
// shown as "<description> (<size> bowlers)", and the one matching the set, -1 for none.
struct TPayoutMethodChoices {
  std::vector<std::size_t> Methods;
  std::vector<std::string> Items;  // "Custom Finance Setup" first
  int Selected = 0;                // item index
};
TPayoutMethodChoices PayoutMethodChoices(const TBracketDef& def,
                                         const std::vector<tPayoutSaveObject>& methods);
// "5.00 Fee / 2 Places / $8.00 Profit" as the description a new method starts with.
std::string DefaultPayoutDescription(const TBracketDef& def);

}  // namespace nrx
