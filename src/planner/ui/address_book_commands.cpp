#include "planner/ui/address_book_commands.h"

#include "planner/ui/addr_book_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

int TAddressBookScreens::ShowBowlerInfo(int tag, int team) {
  return nrx::ShowBowlerInfo(tag, team);
}

void PutAddressBookCommandsOnMenu() {
  SetMenuCommand(kPageLeague, 6,
                 LeagueCommand("Bowler Information",
                               "Every bowler's address and personal data, and the league's "
                               "important addresses",
                               [] {
                                 nrx::ShowBowlerInfo(0, 0);
                                 return 0;
                               }));
}

}  // namespace nrx
