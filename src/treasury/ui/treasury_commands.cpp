#include "treasury/ui/treasury_commands.h"

#include "league/lifecycle/open_league.h"
#include "screens/menu_commands.h"
#include "treasury/ui/fee_codes_screen.h"

namespace nrx {

void PutTreasuryCommandsOnMenu() {
  SetMenuCommand(kPageSetup, 5,
                 LeagueCommand("Weekly Fee Codes",
                               "Set up the weekly fees, discounts, one-time fees and prizes", [] {
                                 ShowWeeklyFeeCodes(Rules().Get(rules::CurrentWeek));
                                 return 0;
                               }));
}

}  // namespace nrx
