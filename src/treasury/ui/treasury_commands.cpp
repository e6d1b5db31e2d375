#include "treasury/ui/treasury_commands.h"

#include "league/lifecycle/open_league.h"
#include "screens/menu_commands.h"
#include "treasury/ui/fee_codes_screen.h"
#include "treasury/ui/treasurer_prints.h"
#include "treasury/ui/weekly_fees_screen.h"

namespace nrx {

void PutTreasuryCommandsOnMenu() {
  SetMenuCommand(kPageSetup, 5,
                 LeagueCommand("Weekly Fee Codes",
                               "Set up the weekly fees, discounts, one-time fees and prizes", [] {
                                 ShowWeeklyFeeCodes(Rules().Get(rules::CurrentWeek));
                                 return 0;
                               }));
  SetMenuCommand(
      kPageLeague, 10,
      LeagueCommand("Weekly Fees", "Enter the week's fees and payments of every team", [] {
        ShowWeeklyFees(0);
        return 0;
      }));
  SetMenuCommand(kPageYearToDate, 3,
                 LeagueCommand("Treasurer Report", "Print the year-to-date treasurer report", [] {
                   PrintTreasurerReportYTD(true, 0);
                   return 0;
                 }));
}

void TTreasuryScreens::ShowWeeklyFees(int team) {
  nrx::ShowWeeklyFees(team);
}

}  // namespace nrx
