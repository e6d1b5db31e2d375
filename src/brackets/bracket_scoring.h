// A shuffled set played out with the league's own games: who advances game by game,
// the places and their payouts once a bracket is finished, and every entrant's next
// opponent.
#pragma once

#include <cstdint>

#include "brackets/bracket_object.h"

namespace nrx {

// Builds and scores every bracket of set `set` in week `week` from its week file and the
// entrants' records into the set's bracket list; the process state gets the house and
// payout totals and the take-in, which is returned (0 when nothing is placed).
std::int32_t ProcessBracketSet(int week, int set);

// Decides the bracket's games by the standard rule or, with `eliminator`, the
// eliminator rule; then its places, payouts and opponent list.
void ScoreBracket(TBracketObject& bracket, bool eliminator);

// Shares the amounts of places first..last (a tie) among them; the odd cents go to the
// better places.
void SplitTiedPayouts(TBracketObject& bracket, int first, int last);

// Empties the bracket list of set `set`; FreeAllBracketSets does so for every set.
void FreeBracketObjects(int set);
void FreeAllBracketSets();

}  // namespace nrx
