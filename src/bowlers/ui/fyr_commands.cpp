#include "bowlers/ui/fyr_commands.h"

#include "bowlers/fyr_link_command.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutFyrCommandsOnMenu() {
  TMenuCommand link;
  link.Caption = [] { return FyrLinkCommandCaption(); };
  link.Hint = "Keep this league's bowlers in the shared bowler database, or stop doing so";
  link.Run = [] {
    RunFyrLinkCommand();
    return 0;
  };
  SetMenuCommand(kPageUtilities, 1, link);
}

}  // namespace nrx
