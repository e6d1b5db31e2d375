// A team's money on the weekly fees screen: loaded into the working set (its weeks, its
// bowler lines with every bowler's stored transactions, the order of the lines), saved
// back (the changed transactions appended or rewritten and posted, the money summaries
// into the team and bowler records), and the operations on the lines the screen binds
// to its buttons.
#pragma once

#include <string>

namespace nrx {

// The team list of the working set: the league's teams, then the teams met in the team
// orders of weeks 1..`week` that are no longer the league's (marked old), each with the
// first and last week up to `week` in which it is in a week's team order. The number of
// teams met in those weeks.
int BuildReportTeamOrder(int week);

// Loads team `t` (team record `rec`) into the working set. 0, or -1 when the team could
// not be read (reported; the working set is empty).
int LoadTeamMoney(int t, int rec);
// Writes every changed pending transaction and the money summaries, as one change of the
// league's files. 0 (also when no team is loaded), or -1 (reported; nothing written, and
// the working set as it was unless `keepWork` is false: for a caller that loads another
// team whatever the outcome).
int SaveTeamMoney(bool keepWork = true);
// Saves the shown team (unless busy) and loads entry `entry` (1-based) of the team list.
int ReloadTeamAt(int entry);
// ReloadTeamAt for a real entry; either way the shown week is shown again.
int RecomputeTeamWeek(int entry);

// Keeps week `week`'s roster of the team record in side 1 in the week's record.
void SyncTeamRosterWeek(int week, int rec, int t);
// Fills the line table from the lines' stored numbers.
void AssignBowlerLines();
// Regular bowlers first, rows packed from 1, stored numbers following. The row count.
int OrderBowlerLines();

// Charges the Regular fee in week `w` to the bowlers who bowled (else the roster, else
// the first lines) whose code is blank.
void ChargeBowlersRegularFee(int w);
// Gives the line fee code `code` of kind `kind` (0..4) in week `w`.
void SetBowlerFeeCode(int w, int line, int kind, const std::string& code);

// "Up" and "Down": the selected bowler row swaps with its neighbour. False when refused
// or when there is nothing to swap with.
bool MoveBowlerUp();
bool MoveBowlerDown();
// "**": the "See Your Secretary" notice of the selected row's bowler on or off.
bool ToggleSeeSecretary();
// "Un-Do": the selected team loaded again from its files, nothing saved.
int UndoTeamMoney();

}  // namespace nrx
