// The two payment grids of the weekly fees screen as a model: which columns a view shows
// and how wide they are, what every cell says, which cells may be entered, the colours
// of each cell and where the arrow keys lead. The screen paints what this answers.
#pragma once

#include <cstdint>
#include <string>

#include "treasury/weekly_fees_set.h"

namespace nrx {

// Bowler grid columns the entry checks name.
inline constexpr int kColDiscount = 5;
inline constexpr int kColYtdDue = 15;
inline constexpr int kColCode = 16;
inline constexpr int kColPaid = 18;
inline constexpr int kColMethod = 19;
inline constexpr int kColCheck = 20;
inline constexpr int kColLastWeeksPaid = 24;
inline constexpr int kColBowlerFinePaid = 29;
// Team grid columns.
inline constexpr int kColTeamPaid = 11;
inline constexpr int kColTeamFinePaid = 19;

// Lays out both grids for the view of the working set and the fee setup.
void LayoutFeeGrids();

// Heading and body texts. Rows count from the heading row 0.
std::string TeamCellText(int row, int col);
std::string BowlerCellText(int row, int col);

// Whether a cell may not be entered.
bool IsBowlerCellReadOnly(int row, int col);
bool IsTeamCellReadOnly(int row, int col);

// The team's "will pay" answer for team fee 1..3 or 4 the sponsor fee.
bool TeamWillPays(int fee);

// Colours as 0xRRGGBB.
struct TCellColours {
  std::uint32_t Background = 0;
  std::uint32_t Text = 0;
  bool operator==(const TCellColours&) const = default;
};
TCellColours TeamCellColours(int row, int col);
TCellColours BowlerCellColours(int row, int col);

// The bowler grid's rows: the spacer row and the totals row follow the bowler rows.
int BowlerSpacerRow();
int BowlerTotalsRow();

// An arrow key (or Tab and Enter, which act as one) on a grid: the pending entry is
// checked first; when it is refused the active cell stays (100). Else the active cell
// moves to the nearest cell that may be entered, scrolling when the edge is reached (0).
enum class TGridMove { Left, Right, Up, Down };
int MoveBowlerCell(TGridMove move);
int MoveTeamCell(TGridMove move);

}  // namespace nrx
