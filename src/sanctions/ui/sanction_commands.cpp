#include "sanctions/ui/sanction_commands.h"

#include "sanctions/ui/sanc_book_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

int TSanctionScreens::ShowSanctioning(int mode, int team, int bowler) {
  return nrx::ShowSanctioning(mode, team, bowler);
}

void PutSanctionCommandsOnMenu() {
  SetMenuCommand(kPageSetup, 12,
                 LeagueCommand("Bowlers Sanctioning",
                               "Every bowler's memberships and sanction fees, and the addresses "
                               "of the league's people and offices",
                               [] {
                                 nrx::ShowSanctioning(0, 0, 0);
                                 return 0;
                               }));
}

}  // namespace nrx
