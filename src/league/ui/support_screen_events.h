// The league screens' entry of the league events: the league open screen shown while
// a league is chosen for the support mail.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TSupportScreenEvents : public virtual TLeagueScreensPort {
 public:
  void ShowSupportLeagueScreen(int mode) override;
};

}  // namespace nrx
