// Mass e-mail on the Reports page and the technical support form on the Internet &
// Help page, and the league events' entry that opens the mass e-mail screen for the
// screens below this one (the address book).
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TMailScreens : public virtual TLeagueScreensPort {
 public:
  void ShowEmailList() override;
};

void PutMailCommandsOnMenu();

}  // namespace nrx
