// The clears of a bowler's statistics: the blocks, the season counters, the week's
// tables, the tables other subsystems keep and the pending entries. A new record, a
// deleted bowler and the start of a week or part all go through these.
#pragma once

#include <cstddef>

#include "league/records/bowler_record.h"

namespace nrx {

// A score triple at `off`: score 0, average 0, difference -32000.
void InitScoreTriple(TBowlerRec& bowler, std::size_t off);
// Block k zero (keeping its first three int32, the match points, when asked), both
// triples initialised.
void ClearPartTotals(TBowlerRec& bowler, std::size_t block, bool keepPoints);
// Every block, then the season counters.
void ClearBowlerPartTotals(TBowlerRec& bowler);
// The season counters; a bowler on a team beyond the league's teams loses the team.
void ClearBowlerSeasonStats(TBowlerRec& bowler);
void ClearBowlerWeek(TBowlerRec& bowler);
void ClearBowlerAuxTables(TBowlerRec& bowler);
void ClearPendingEntries(TBowlerRec& bowler);
// The bowler's weekly fee money: the last-weeks and special-fee choices, the fee and
// fine chains and the account lines but the sanction line; with `clearTotals` also the
// sanction chain and its account line, and with `clearSanctions` then the association
// memberships and their sport and paid-elsewhere flags.
void ClearBowlerPayments(TBowlerRec& bowler, bool clearTotals, bool clearSanctions);
// Team number, position, opponent met and lane of both groups.
void ClearTeamAssignment(TBowlerRec& bowler);
// The team assignment, and the home team and return place of both groups: a bowler on no
// team and on loan from none.
void ClearTeamAndHome(TBowlerRec& bowler);
// ClearTeamAndHome, then status "S": a substitute without a team.
void MakeTeamlessSubstitute(TBowlerRec& bowler);

}  // namespace nrx
