#include "setup/ui/new_league_screens.h"

#include "setup/ui/lane_assignments_screen.h"
#include "setup/ui/league_rules_screen.h"

namespace nrx {

int TNewLeagueScreens::ShowNewLeagueRules(int mode) {
  return ShowLeagueRules(mode);
}

void TNewLeagueScreens::ShowNewLeagueLanes(int mode) {
  ShowLaneAssignments(mode);
}

}  // namespace nrx
