// Commands of the Utilities page that clean up the open league bowler by bowler,
// through the work slot of side 2.
#pragma once

namespace nrx {

// Deletes every quitter (status "Q") who bowled no game and has no money recorded, so
// that the IDs can be reused, then rebuilds the alphabetical list. With `ask` the user
// confirms first. Returns the number of bowlers deleted; -1 when nothing was done.
int DeleteQuitters(bool ask);

}  // namespace nrx
