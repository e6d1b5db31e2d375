// The league computation run by the data store's recompute (RecomputeLeagueIfChanged):
// the two weekly passes and the standings rankings between them.
#pragma once

namespace nrx {

// Installs the weekly passes and rankings into the data store's recompute, and every
// other computation it calls back into (InstallLeagueComputation). Run once at start-up.
void InstallLeagueRecomputation();

}  // namespace nrx
