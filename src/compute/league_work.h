// The league-wide commands and loaders that change bowlers and then compute them: the
// pending list attached with each entry computed, a roster bowler taken off its team,
// every roster emptied, and the week's scores erased. Each reads and writes through
// the data store, computing as the bowler's week requires.
#pragma once

namespace nrx {

// Loads the pending list of week `week` (ReadPrebowlList): each entry that goes to a
// bowler is computed for it (ComputePreBowlEntry) and written into the bowler's slot.
// False when <league>.nxp cannot be opened (the list is then empty).
bool LoadPrebowlList(int week, bool attachAll);

// The store's BuildAlphaListAsStored, then the summary entry of every bowler it
// indexed, as the build left the record (read again from memory). 0 built; -99 the
// league is locked.
int BuildAlphaList();

// Takes roster position `position` of side 1's team off the team: the bowler loses its
// team and this week's scores, is recomputed and written, goes back to its home team
// when it was on loan, and the slot is emptied.
void RemoveRosterBowler(int position);
// Takes every bowler off every team (teams 1 to NumTeams + 20), after asking.
void ClearTeamRosters();

// Erases the scores and codes of the current week of every bowler, recomputes and
// writes each, and marks the league for recompute. Unless `noAsk` the user confirms
// first. False when nothing was done.
bool EraseThisWeeksScores(bool noAsk);

}  // namespace nrx
