#include "reports/ui/report_commands.h"

#include "league/lifecycle/league_open.h"
#include "reports/ui/past_standings_screen.h"
#include "reports/ui/recap_screen.h"
#include "reports/ui/reports_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutReportCommandsOnMenu() {
  SetMenuCommand(kPageLeague, 8,
                 LeagueCommand("Past Standing Sheets",
                               "View or print the standing sheet of an earlier week", [] {
                                 ShowPastStandingSheets();
                                 return 0;
                               }));
  // The recap sheets show this week's line-ups, so the computation is brought up to date
  // first.
  SetMenuCommand(kPageLeague, 11,
                 LeagueCommand("Recap Sheets",
                               "Print the recap sheets the bowlers score on, by lane range", [] {
                                 RecomputeLeagueIfChanged();
                                 ShowRecap(1);
                                 return 0;
                               }));
  SetMenuCommand(kPageReports, 1,
                 LeagueCommand("General Reports",
                               "Print, preview or export any of the league's list reports", [] {
                                 ShowReportsScreen(0);
                                 return 0;
                               }));
}

}  // namespace nrx
