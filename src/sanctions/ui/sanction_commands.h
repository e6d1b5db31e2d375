// The Bowlers Sanctioning screen for the rest of the program: its entry of the league
// events (so that the weekly fees screen opens it), and its command on the Setup page.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TSanctionScreens : public virtual TLeagueScreensPort {
 public:
  int ShowSanctioning(int mode, int team, int bowler) override;
  void ShowMembershipCards() override;
};

void PutSanctionCommandsOnMenu();
// The league sanctioning screen, the recalculation of sanction payments and the forms
// library on the page menu.
void PutSanctionSetupCommandsOnMenu();

}  // namespace nrx
