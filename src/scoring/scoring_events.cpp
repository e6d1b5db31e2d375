#include "scoring/scoring_events.h"

#include "foundation/program_globals.h"
#include "scoring/front_desk_export.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

void SendLineupAtLeagueClose() {
  if (Program().LeagueDefaults.ScoringSystem == 0) return;
  LoadScoringSettings(0);
  ExportToFrontDesk(false, 0);
}

}  // namespace nrx
