// The address book for the rest of the program: its entry of the league events (so
// that screens below it open it), and its command on the league page.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TAddressBookScreens : public virtual TLeagueScreensPort {
 public:
  int ShowBowlerInfo(int tag, int team) override;
};

void PutAddressBookCommandsOnMenu();

}  // namespace nrx
