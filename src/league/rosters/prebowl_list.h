// Loading the pending pre-bowl and make-up list of a week from <league>.nxp, with
// each entry attached to its bowler's record.
#pragma once

#include "league/files/prebowl_file.h"
#include "league/records/bowler_record.h"

namespace nrx {

// Loads the entries of week `week` into OpenLeague().Pending. An entry whose scores
// count for this week or the next is copied into its bowler's this-week or next-week
// slot, computed (the league events' pre-bowl entry) and written back; with `attachAll`
// that holds for the stored entries of every week. The bowlers' earlier attached entries are
// cleared first. False when <league>.nxp cannot be opened (the list is then empty).
bool LoadPrebowlList(int week, bool attachAll);

}  // namespace nrx
