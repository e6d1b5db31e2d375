// Editing a week's fee setup: the fees split over the fund lines, the discounts, the
// one-time team and bowler fees with the sponsor fee and the last-weeks prepayment, the
// grace weeks, and closing it all into the league's files at once.
#pragma once

#include <cstdint>
#include <string>

#include "treasury/treasury_files.h"

namespace nrx {

// The fee setup being edited: the codes of one week (negative: that week and all
// future weeks) and the set the week had when the editing began.
struct TFeeSetupEdit {
  int ShownWeek = 1;
  TFeeCodeSet Codes{};
  TFeeCodeSet Before{};
};

// Columns of the tables (1 the row label or description).
// Fees: 2..5 the Regular, Absent, Vacant and Substitute fees; discounts: 2..6 SD..D2.
// Team fees (row 1 the sponsor fee, 2..4 fees 1..3): 1 description, 2 amount, 3 due week,
// 4 due date, 5 payment required, 6 fund line. Bowler fees (row 1 the last weeks, 2..4
// fees 1..3): the same with 3 the number of weeks and the rest one column later.
inline constexpr int kTeamFeeColumns = 6;
inline constexpr int kBowlerFeeColumns = 7;

// Each 0 when stored (or nothing changed), -1 when refused (reported).
int CommitFeeCell(TFeeCodeSet& codes, int row, int column, const std::string& text);
int CommitDiscountCell(TFeeCodeSet& codes, int row, int column, const std::string& text);
int CommitTeamFeeCell(int row, int column, const std::string& text);
int CommitBowlerFeeCell(const TFeeCodeSet& codes, int row, int column, const std::string& text);
int CommitGraceWeeks(const std::string& text);

// Texts of the cells.
std::string FeeCellText(const TFeeCodeSet& codes, int row, int column);
std::string DiscountCellText(const TFeeCodeSet& codes, int row, int column);
std::string TeamFeeCellText(int row, int column);
std::string BowlerFeeCellText(const TFeeCodeSet& codes, int row, int column);
bool FeeCellEditable(int row, int column);
bool DiscountCellEditable(int row, int column);
bool TeamFeeCellEditable(int row, int column);
bool BowlerFeeCellEditable(int row, int column);

// After a fee template was loaded: the rules' per-week fee marks from the due weeks of
// the sponsor fee, the one-time fees, the last-weeks prepayment and the grace weeks.
void RebuildFeeMarks();

// The largest of the R, A, V and S amounts on fund line `line` (1..12).
std::int32_t LargestFeeOnLine(const TFeeCodeSet& codes, int line);
// Asks about every discount line above every fee; false when the treasurer answers No.
bool ConfirmDiscountLines(const TFeeCodeSet& codes);

// Closes the setup: the budget is stored when it was not, and the treasurer header, the
// week's fee codes, the later weeks' copies of the old set (for all future weeks), the
// weekly summaries and the rules are written as one change. 0, or -1 (nothing kept).
int SaveFeeSetup(const TFeeSetupEdit& edit);

}  // namespace nrx
