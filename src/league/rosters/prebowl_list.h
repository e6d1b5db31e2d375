// Loading the pending pre-bowl and make-up list of a week from <league>.nxp, and
// attaching its entries to their bowlers' records.
#pragma once

#include <vector>

#include "league/files/prebowl_file.h"
#include "league/records/bowler_record.h"

namespace nrx {

// An entry of the list whose scores count for the week loaded or the next: it goes to
// its bowler's this-week slot, or with `NextWeek` the next-week slot. `Position` is its
// place 1..N in the pending list (OpenLeague().Pending) the entry chains on from.
struct TPendingAttachment {
  TPreBowlRec Record;
  int Position = 0;
  bool NextWeek = false;
};

// Loads the entries of week `week` into OpenLeague().Pending after clearing the
// bowlers' earlier attached entries and the two pending counts; `attach` gets, in file
// order, the entries of this week (with `attachAll`, of every week) that go to a
// bowler. False when <league>.nxp cannot be opened (the list is then empty). Computes
// nothing: the computation's LoadPrebowlList computes each entry before attaching it.
bool ReadPrebowlList(int week, bool attachAll, std::vector<TPendingAttachment>& attach);
// The attachment's bowler into `bowler` and its entry into `entry`; false when the
// bowler is not one the league holds or cannot be read (nothing is attached then).
bool ReadAttachment(const TPendingAttachment& attachment, TBowlerRec& bowler, TPendingEntry& entry);
// Copies `entry` into the bowler's slot, counts it and writes the bowler.
void AttachEntry(const TPendingAttachment& attachment, TBowlerRec& bowler,
                 const TPendingEntry& entry);
// ReadPrebowlList with every entry attached as it is stored: the list of a league with
// no computation.
bool LoadPrebowlListAsStored(int week, bool attachAll);

}  // namespace nrx
