// The setup screens' entries of the league events: the rules editor and the lane
// assignments that follow the start of a new league on the league open screen.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TNewLeagueScreens : public virtual TLeagueScreensPort {
 public:
  int ShowNewLeagueRules(int mode) override;
  void ShowNewLeagueLanes(int mode) override;
};

}  // namespace nrx
