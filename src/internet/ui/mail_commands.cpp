#include "internet/ui/mail_commands.h"

#include "internet/ui/email_list_screen.h"
#include "internet/ui/support_form_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void TMailScreens::ShowEmailList() {
  RunEmailList();
}

void PutMailCommandsOnMenu() {
  SetMenuCommand(
      kPageReports, 13,
      LeagueCommand("Mass E-Mail", "Send one e-mail to the league's bowlers, or print their labels",
                    [] {
                      ShowEmailList();
                      return 0;
                    }));
  SetMenuCommand(kPageInternetHelp, 13,
                 Command("E-Mail Tech Support", "Send a question to technical support", [] {
                   ShowSupportForm(0);
                   return 0;
                 }));
}

}  // namespace nrx
