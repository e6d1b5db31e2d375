// The League Planner for the rest of the program: its entry of the league events (so
// that screens below it open it), and its command on the league page.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TPlannerScreens : public virtual TLeagueScreensPort {
 public:
  void ShowLeaguePlanner() override;
};

void PutPlannerCommandsOnMenu();

}  // namespace nrx
