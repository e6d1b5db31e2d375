#include "brackets/ui/bracket_commands.h"

#include "brackets/ui/bracket_results_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutBracketCommandsOnMenu() {
  // Buttons 1 and 2 are kept for the designer and the registration, in the order a
  // bracket night runs.
  SetMenuCommand(kPageBrackets, 3,
                 LeagueCommand("Bracket Results",
                               "Follow this week's brackets: diagrams, opponents and the score "
                               "generator",
                               [] {
                                 ShowBracketResults();
                                 return 0;
                               }));
}

}  // namespace nrx
