#include "reports/ui/chart_commands.h"

#include "compute/ui/results_screen.h"
#include "reports/charts/weekly_statistics.h"
#include "reports/forms/sign_up_sheet.h"
#include "reports/ui/average_chart_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutChartCommandsOnMenu() {
  SetMenuCommand(
      kPageReports, 8,
      LeagueCommand("Weekly Statistics", "Print this week's statistics and lane graphs", [] {
        // The printout is the results screen's Stats page.
        ShowResultsPage(8);
        PrintWeeklyStatistics(true, true, true, 11.0, false);
        return 0;
      }));
  SetMenuCommand(
      kPageReports, 9,
      LeagueCommand("Team Sign-up Sheets",
                    "Print a sheet for each team to verify its bowlers' information", [] {
                      PrintSignUpSheet(1, true, kSignUpVerify, 11.0, "", false, 0);
                      return 0;
                    }));
  SetMenuCommand(
      kPageReports, 10,
      LeagueCommand("Team Returning Sheets",
                    "Print a sheet for each team asking who bowls with us next time", [] {
                      PrintSignUpSheet(1, true, kSignUpNextSeason, 11.0, "", false, 0);
                      return 0;
                    }));
  SetMenuCommand(kPageReports, 11,
                 Command("Average Charts", "Print the handicap for every average", [] {
                   ShowAverageChart();
                   return 0;
                 }));
}

}  // namespace nrx
