#include "compute/ui/results_commands.h"

#include <string>

#include "compute/ui/results_screen.h"
#include "league/files/league_files.h"
#include "league/rosters/bowler_info_link.h"
#include "league/ui/bowler_search_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutResultsCommandsOnMenu() {
  SetMenuCommand(kPageLeague, 2,
                 LeagueCommand("Results", "Standings, high scores, birthdays and statistics", [] {
                   ShowResults();
                   return 0;
                 }));
  SetMenuCommand(kPageLeague, 5,
                 LeagueCommand("Bowler Search", "Find a bowler of the league by name", [] {
                   const int id = ShowBowlerSearch("", false);
                   // The bowler picked is opened in the address book.
                   if (id > 0) ShowBowlerInAddressBook(static_cast<std::int16_t>(id));
                   return 0;
                 }));
}

}  // namespace nrx
