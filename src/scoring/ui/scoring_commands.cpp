#include "scoring/ui/scoring_commands.h"

#include "scoring/ui/auto_scoring_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutScoringCommandsOnMenu() {
  SetMenuCommand(kPageUtilities, 5,
                 LeagueCommand("Automatic Scoring",
                               "Send the night's line-up to the center's scoring system and "
                               "set the lane, pinsetter and console options",
                               [] {
                                 ShowAutoScoring(0);
                                 return 0;
                               }));
}

}  // namespace nrx
