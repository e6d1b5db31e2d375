#include "compute/ui/results_commands.h"

#include <string>

#include "compute/ui/results_screen.h"
#include "foundation/message_dialog.h"
#include "league/files/league_files.h"
#include "league/rosters/name_index.h"
#include "league/ui/bowler_search_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

namespace {

// The bowler picked from the league page's Bowler Search, told back to the user.
void TellChosenBowler(int id) {
  const TNameIndexEntry* e = NameIndexEntry(id);
  if (!e) return;
  const std::string where =
      e->TeamNumber > 0 ? "bowls on team " + std::to_string(e->TeamNumber) + "." : "is on no team.";
  ShowInfo(BowlerNameById(id, false) + ", ID " + std::to_string(id) + ", " + where);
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
                   const int id = ShowBowlerSearch("", false);
                   if (id > 0) TellChosenBowler(id);
                   return 0;
                 }));
}

}  // namespace nrx
