#include "compute/ui/results_commands.h"

#include <string>

#include "compute/ui/results_screen.h"
#include "league/league_files.h"
#include "league/ui/bowler_search_screen.h"
#include "shell/menu_commands.h"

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

void PutResultsCommandsOnMenu() {
  SetMenuCommand(kPageLeague, 2,
                 LeagueCommand("Results", "Standings, high scores, birthdays and statistics", [] {
                   ShowResults();
                   return 0;
                 }));
  SetMenuCommand(kPageLeague, 5,
                 LeagueCommand("Bowler Search", "Find a bowler of the league by name", [] {
                   ShowBowlerSearch("", false);
                   return 0;
                 }));
}

}  // namespace nrx
