// Hand-assigned association awards as the award run's items: the application forms are
// filled from the items, which the rules alone cannot find for these awards.
#pragma once

#include <array>
#include <cstdint>

#include "awards/award_records.h"

namespace nrx {

// The built-in kind a hand-assigned association definition stands for; 0 for an ID that
// stands for none.
int ManualAssociationKind(std::int32_t definitionId);

// Adds every loaded hand-assigned award of groups 1..3 to the run's items, without
// adding its record to the award list again; the bowler is read into the run's work
// slot. Returns how many were added.
int EnterManualAssociationAwards();

// A hand-assigned award of the definition for the bowler in the week, tied to no game
// yet (game 1 of the first set).
TAwardRec NewManualAward(const TAwardDefRec& def, int bowler, int week);

// Ties the award to game `cell` (1..6) of the bowler's week scores (cell c at c - 1):
// its game number, the game in its set of three, the set, the set's games and the
// score. False, changing nothing, for a cell beyond the games per week.
bool SetManualAwardGame(TAwardRec& award, int cell, const std::array<std::int16_t, 6>& scores,
                        int gamesPerWeek);
// The score does not matter: no game, the first set.
void ClearManualAwardGame(TAwardRec& award);

}  // namespace nrx
