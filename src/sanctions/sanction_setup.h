// The league sanctioning screen without its widgets: which associations sanction the
// league, the pages that follow from it, and the fee table every league shares (rows
// 1..8 the schedule's items, 8 the computed total; columns 1 the description, 2..5 ABC,
// WIBC, YABA, NABA).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nrx {

inline constexpr int kFeeTableRows = 8;
inline constexpr int kFeeTableColumns = 5;

// "Week n of m  ---  league  ---  date" of the sanctioning screens' captions.
std::string SanctionCaptionText();

// Association 1 ABC, 2 WIBC, 3 YABA, 4 NABA of the open league.
bool LeagueSanctionedBy(int assoc);
// Switches an association on or off; the league's records are to be computed again.
void SetLeagueSanctionedBy(int assoc, bool on);
// What follows from the switches: the "sanctioned at all" bit, and a league WIBC does not
// sanction plays at its bowlers per team.
void ApplySanctionSwitches();

enum TSanctionPage {
  kPageLeagueType,
  kPageSanctionFees,
  kPageNumbers,
  kPageOfficers,
  kPageAddresses,
  kPagePrinting,
  kSanctionPageCount
};
// The pages shown in set-up mode (tag 0) or application mode (tag 1).
std::array<bool, kSanctionPageCount> SanctionPagesShown(int tag);

// True when the cell may not be edited in this league.
bool IsFeeCellLocked(int row, int column);
std::string FeeCellText(int row, int column);
// The first editable cell from (row, column) on, rightwards and then down (step 1) or
// leftwards and up (step -1), wrapping round the table; false when every cell is locked.
bool NextEditableFeeCell(int& row, int& column, int step);
// Stores what was typed into an editable cell when it differs from what is there: a name
// (trimmed, at most 15 characters; a blank one refused with "This group must have a
// description") or an amount (refused below 0 with "Value must be positive."; the
// association's total follows). True when the schedule changed.
bool CommitFeeCell(int row, int column, std::string_view typed);

}  // namespace nrx
