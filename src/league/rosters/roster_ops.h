// Bowlers joining, leaving and changing teams. Every move keeps four places in step:
// the bowler's own assignment fields, the team's roster, the team's two line-up copies
// and the home team's list of bowlers on loan. Also the league's bowler limit check.
#pragma once

#include <cstdint>

#include "league/records/bowler_record.h"

namespace nrx {

// Results of MoveBowlerToTeam and RemoveBowlerFromTeam; -1 a team could not be read
// or written (reported).
inline constexpr int kRosterDone = 0;
inline constexpr int kRosterWeeklySub = 8;
inline constexpr int kRosterLoaned = 9;
inline constexpr int kRosterKeptScores = 10;
inline constexpr int kRosterTeamFull = 11;

// Puts the bowler of the side's slot on team `teamNumber`, asking (unless quiet)
// whether to move or loan a bowler of another team, or to add a bowler without a team
// for good or as this week's substitute. Quiet moves loan and substitute.
int MoveBowlerToTeam(int side, int slot, int teamNumber, bool quiet, bool saveAndRefresh);
// Takes the slot's bowler off its team (a loaned bowler goes back to its home team).
int RemoveBowlerFromTeam(int side, int slot, bool saveAndRefresh, bool compactRoster,
                         bool askWhenScored);
// The scores and codes of the week's games 1..6 cleared.
void ClearWeekScores(TBowlerRec& bowler);
// Sends a loaned bowler of side 1's slot back to its home team.
void SendLoanedBowlerHome(int slot);
// True when the bowler has no scores this week, or the user agrees to lose them.
bool ConfirmRemoveScoredBowler(const TBowlerRec& bowler);
// The letter a bowler joining the side's team gets for `letter`: blank while the
// team's regulars do not pass a full line-up; beyond it "R" gives blank, "P", "T" and
// blank are kept and any other letter gives "?".
char RosterStatusLetter(int side, char letter);
// Whether one more bowler may be added to the league, warning near the limit.
bool CheckBowlerLimit();

}  // namespace nrx
