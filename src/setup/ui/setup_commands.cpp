#include "setup/ui/setup_commands.h"

#include <string>

#include "league/lifecycle/league_maintenance.h"
#include "screens/menu_commands.h"
#include "setup/ui/lane_assignments_screen.h"
#include "setup/ui/league_rules_screen.h"

namespace nrx {

void PutSetupCommandsOnMenu() {
  SetMenuCommand(kPageSetup, 1,
                 Command("League Rules", "The league's rules: teams, games, handicap, points", [] {
                   ShowLeagueRules(0);
                   return 0;
                 }));
  SetMenuCommand(kPageSetup, 2,
                 Command("Lane Assignments", "Who bowls whom on which lanes, week by week", [] {
                   ShowLaneAssignments(0);
                   return 0;
                 }));
  SetMenuCommand(kPageSetup, 3,
                 Command("Team Order Like Last Week",
                         "Give this week and every later week last week's team order", [] {
                           ReorderTeamsLikeLastWeek();
                           return 0;
                         }));
}

}  // namespace nrx
