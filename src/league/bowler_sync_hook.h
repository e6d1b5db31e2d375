// The points where the open league hands its bowlers to the shared bowler database.
// The database client lives above the data store and installs the hook at start; the
// league open and close routines only run it.
#pragma once

namespace nrx {

enum class TBowlerSyncPoint {
  LeagueOpened,   // at the end of a successful open
  LeagueClosing,  // at close, after the recompute and before the rules are written
};

using TBowlerSyncHook = void (*)(TBowlerSyncPoint point);

// nullptr removes the hook.
void SetBowlerSyncHook(TBowlerSyncHook hook);
// Runs the installed hook; none installed does nothing.
void RunBowlerSyncHook(TBowlerSyncPoint point);

}  // namespace nrx
