#include "planner/ui/planner_commands.h"

#include "planner/ui/planner_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void TPlannerScreens::ShowLeaguePlanner() {
  nrx::ShowLeaguePlanner();
}

void PutPlannerCommandsOnMenu() {
  SetMenuCommand(kPageLeague, 12,
                 LeagueCommand("League Planner",
                               "The league's calendar and datebook: special labels, notes, "
                               "birthdays and the bowling dates",
                               [] {
                                 nrx::ShowLeaguePlanner();
                                 return 0;
                               }));
}

}  // namespace nrx
