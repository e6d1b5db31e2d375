// Individual match play: each bowler meets the bowler in the same position of the
// opposing team, game by game, over the series and for the high game, with the rules
// for absent, substitute and empty positions and for the bye team. Results go into the
// bowler records of the two team sides; points into the bowlers' week and the teams'
// individual point entries.
#pragma once

#include "league/records/team_record.h"

namespace nrx {

// Clears and recomputes the results of the side's bowlers (and of the opponents they
// meet) for games `firstGame`..`lastGame` and that block's series.
void ComputeIndividualMatches(int side, int opponentSide, int firstGame, int lastGame);

// Adds the points of one bowler's result `index` (1..6 a game, 7 the series, 8 and 9
// the high game of the week or block 2, 10 and 11 the series of blocks 1 and 2).
void AwardMatchPoints(int side, int slot, int index);

// The slot of the bowler at match position 1..12 in game 1..6 (line-up bowlers with a
// code other than blank or P, in roster order, at most 8); 0 when the position is empty.
int MatchPositionSlot(const TTeamRec& team, int position, int game);

}  // namespace nrx
