#include "reports/ui/report_commands.h"

#include "reports/ui/past_standings_screen.h"
#include "reports/ui/reports_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutPastStandingsCommandOnMenu() {
  SetMenuCommand(kPageLeague, 8,
                 LeagueCommand("Past Standing Sheets",
                               "View or print the standing sheet of an earlier week", [] {
                                 ShowPastStandingSheets();
                                 return 0;
                               }));
}

void PutGeneralReportsCommandOnMenu() {
  SetMenuCommand(kPageReports, 1,
                 LeagueCommand("General Reports",
                               "Print, preview or export any of the league's list reports", [] {
                                 ShowReportsScreen(0);
                                 return 0;
                               }));
}

}  // namespace nrx
