#include "scoring/scoring_events.h"

#include "foundation/program_globals.h"
#include "scoring/front_desk_export.h"
#include "scoring/lineup_fingerprint.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

void SendLineupAtLeagueClose() {
  if (Program().LeagueDefaults.ScoringSystem == 0) return;
  // A league opened and closed again unchanged (for a backup, an upload) leaves the
  // lanes with what they have.
  if (!LineupMayHaveChanged()) return;
  LoadScoringSettings(0);
  ExportToFrontDesk(false, 0);
}

void TScoringEvents::LeagueOpenedForClose() {
  NoteLineupFingerprint();
}

}  // namespace nrx
