// A bowler's part, season and report blocks with the current average, handicap and
// win percentage built from them, and the end of a week or part for a bowler.
#pragma once

#include "league/records/bowler_record.h"

namespace nrx {

// Builds blocks 10 (part to date), 11 (season) and 12 (report) for part `part`, then
// the current average, handicap and win percentage. `startingPart` when the part
// starts this week: block 10 is then the part block alone.
void ComputeBowlerPartStats(TBowlerRec& bowler, int part, bool startingPart);

// Ends the week (`closeWeek`) or the part for the bowler: the totals are carried
// into block 0 and the part block, substitutes lose their team, a loaned bowler goes
// home and the week's tables are cleared for the next week.
void StartBowlerPart(TBowlerRec& bowler, int part, bool closeWeek, bool startingPart);

}  // namespace nrx
