#include "weekly/ui/week_cycle_commands.h"

#include <string>

#include "league/files/league_files.h"
#include "shell/menu_commands.h"
#include "weekly/ui/change_week_screen.h"

namespace nrx {

namespace {

TMenuCommand LeagueCommand(std::string caption, std::string hint, int (*run)()) {
  TMenuCommand c;
  c.Caption = [caption] { return caption; };
  c.Hint = std::move(hint);
  c.Enabled = [] { return !NoLeagueOpen(); };
  c.Run = run;
  return c;
}

}  // namespace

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
