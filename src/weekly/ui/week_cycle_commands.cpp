#include "weekly/ui/week_cycle_commands.h"

#include <string>

#include "league/files/league_files.h"
#include "screens/menu_commands.h"
#include "weekly/ui/change_week_screen.h"

namespace nrx {

void PutWeekCycleCommandsOnMenu() {
  SetMenuCommand(kPageLeague, 4,
                 LeagueCommand("Change Week", "Go to another week of the season", [] {
                   ShowChangeWeek(0);
                   return 0;
                 }));
  SetMenuCommand(kPageSetup, 4,
                 LeagueCommand("Restart League", "Start a new season with the same teams", [] {
                   ShowChangeWeek(1);
                   return 0;
                 }));
}

}  // namespace nrx
