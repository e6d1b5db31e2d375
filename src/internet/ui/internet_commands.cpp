#include "internet/ui/internet_commands.h"

#include "foundation/program_folders.h"
#include "internet/program_update.h"
#include "internet/ui/internet_settings_dialog.h"
#include "league/lifecycle/open_league.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutInternetCommandsOnMenu() {
  SetMenuCommand(kPageInternetHelp, 5,
                 Command("Check for Update",
                         "Look on the web site for a newer version of the program and get it", [] {
                           const TUpdateEnd end =
                               CheckForProgramUpdate(GetProductShortName() + ".txt");
                           return end == TUpdateEnd::ExitProgram ? kMenuResultExit : 0;
                         }));
  SetMenuCommand(kPageInternetHelp, 6,
                 Command("Chat With Orv Techs", "Chat with the technical support staff", [] {
                   OpenSupportChat();
                   return 0;
                 }));
  SetMenuCommand(kPageInternetHelp, 7,
                 Command("Orv Product Forums", "The message board of the program's users", [] {
                   OpenSupportForums(GetProductShortName());
                   return 0;
                 }));
  SetMenuCommand(
      kPageInternetHelp, 8,
      LeagueCommand("League Web Page",
                    "The open league's pages on the web service, or its registration", [] {
                      OpenLeagueWebPage(Rules().Get(rules::WebLeagueID));
                      return 0;
                    }));
  SetMenuCommand(
      kPageInternetHelp, 9,
      Command("Internet Settings", "Your e-mail account and the proxy and firewall settings", [] {
        ShowInternetSettings();
        return 0;
      }));
}

}  // namespace nrx
