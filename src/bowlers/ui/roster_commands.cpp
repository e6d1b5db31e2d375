#include "bowlers/ui/roster_commands.h"

#include <string>

#include "bowlers/ui/rosters_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutRosterCommandsOnMenu() {
  TMenuCommand rosters;
  rosters.Caption = [] { return std::string("Team Rosters"); };
  rosters.Hint = "Add, drop, substitute and loan bowlers, and fill vacancies";
  rosters.Run = [] {
    ShowTeamRosters(0, 0);
    return 0;
  };
  SetMenuCommand(kPageLeague, 3, rosters);
}

}  // namespace nrx
