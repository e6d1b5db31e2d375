#include "league/ui/support_screen_events.h"

#include <string>

#include "league/ui/open_screen.h"

namespace nrx {

void TSupportScreenEvents::ShowSupportLeagueScreen(int mode) {
  // In this mode the screen packs the league chosen; LastOutputFile names the archive.
  std::string name;
  ShowOpenLeagueScreen(mode, name);
}

}  // namespace nrx
