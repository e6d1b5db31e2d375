// Pre-bowl and make-up entries: each a small week of its own, with running totals
// carried from the bowler's earlier entry in the pending list, the average and
// handicap of each game and the substitute scores.
#pragma once

#include <cstdint>

#include "league/files/prebowl_file.h"
#include "league/records/bowler_record.h"

namespace nrx {

// Recomputes `entry` in place for its bowler. `position` is the entry's place
// 1..N in the pending list (OpenLeague().Pending): the bowler's totals carry on from
// the nearest entry of the same bowler before it. An entry with bowler ID 0 is left
// as it is.
void ComputePreBowlEntry(TBowlerRec& bowler, int position, TPendingEntry& entry);

// The average used for game 1..6 of the entry; may set the bowler's book-games
// average.
std::int16_t ComputePreBowlAverage(TBowlerRec& bowler, const TPendingEntry& entry, int game);

// Recomputes the list entries of one bowler, in list order, and the differences they
// make to the bowler's totals (the pending flag and the five differences).
void RefreshBowlerPending(TBowlerRec& bowler);

// Reads the bowler of every list entry into the spare slot (side 2, slot 13), which
// brings bowlers with entries up to date.
void RefreshPreBowlBowlers();

}  // namespace nrx
