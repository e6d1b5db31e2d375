// The scoring settings bridge: the open league's rules copied into the scoring items of
// the scoring and recap settings (and the few the scoring setup may change copied
// back), and a league bowler turned into a player record.
#pragma once

#include <cstdint>

#include "scoring/player_record.h"

namespace nrx {

// The recap options (LoadRecapOptions with the mode), then the scoring items.
void LoadScoringSettings(int mode);
// Copies the scoring items back into the open league's rules record and, while a league
// is open and the copy changed the record, marks it for a recompute.
void SaveScoringSettings();

// The player record of bowler `bowlerId` with its address block and statistics; nextId
// becomes bowlerId + 1. A bowler that cannot be read, or an ID outside the league's
// bowlers, gives a cleared record and false, so that exports skip it.
bool FillPlayerFromBowler(std::int16_t bowlerId, std::int16_t& nextId, TPlayerRec& player);
// The line-up fill of bowler `bowlerId` with the name style given (the nickname in
// place of the first name when set). False, with an all-zero record, for an ID at or
// above the league's next bowler ID.
bool FillPlayerFromBowlerId(std::int16_t bowlerId, TPlayerRec& player, bool nicknames);
// Only the ID and the names of that fill (without nicknames), the bowler read as stored,
// without the week's recompute: for searching the league's bowlers by name.
bool FillPlayerNamesFromBowlerId(std::int16_t bowlerId, TPlayerRec& player);

}  // namespace nrx
