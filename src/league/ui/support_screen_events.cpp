#include "league/ui/support_screen_events.h"

#include <string>

#include "league/ui/open_screen.h"

namespace nrx {

void TSupportScreenEvents::ShowSupportLeagueScreen(int mode) {
  std::string name;  // the league chosen is for the support mail, not built yet
  ShowOpenLeagueScreen(mode, name);
}

}  // namespace nrx
