#include "awards/ui/award_commands.h"

#include "awards/ui/award_def_screen.h"
#include "awards/ui/award_results_screen.h"
#include "awards/ui/yaba_workshop_screen.h"
#include "reports/awards/award_list_print.h"
#include "screens/menu_commands.h"

namespace nrx {

namespace {

// Groups 1 to 3 and 6 to 9: the association and the local awards, without the press
// sheet's.
constexpr std::uint32_t kListedGroups = 0x3CE;

}  // namespace

void PutAwardCommandsOnMenu() {
  SetMenuCommand(kPageLeague, 9,
                 LeagueCommand("Awards Earned This Week",
                               "The awards of this week, the award lists and the award forms", [] {
                                 ShowAwardResults();
                                 return 0;
                               }));
  SetMenuCommand(kPageSetup, 6,
                 Command("Award Definitions",
                         "The local association and bowling-center awards and their groups", [] {
                           ShowAwardDefinitions();
                           return 0;
                         }));
  SetMenuCommand(kPageSetup, 11,
                 LeagueCommand("YABA Workshop",
                               "Youth awards, the Pepsi Tournament qualifying and its reports", [] {
                                 ShowYABAWorkshop();
                                 return 0;
                               }));
  SetMenuCommand(
      kPageReports, 12,
      LeagueCommand("Award List", "This week's awards of every group but the press sheet's", [] {
        PrintAwardList(kListedGroups, false, false, false);
        return 0;
      }));
}

}  // namespace nrx
