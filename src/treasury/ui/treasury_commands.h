// The treasury's commands of the page menu (the weekly fee codes form on the Setup page,
// the weekly fees on the Weekly Duties page), and its screens opened by the league's.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

void PutTreasuryCommandsOnMenu();

// The treasury's screens the league's screens open without depending on them.
class TTreasuryScreens : public virtual TLeagueScreensPort {
 public:
  void ShowWeeklyFees(int team) override;
};

}  // namespace nrx
