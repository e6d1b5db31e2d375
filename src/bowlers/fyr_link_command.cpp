#include "bowlers/fyr_link_command.h"

#include "bowlers/fyr_link.h"
#include "foundation/message_dialog.h"

namespace nrx {

std::string FyrLinkCommandCaption() {
  return IsLeagueLinkedToFyr() ? "Unlink from Bowler Database" : "Link to Bowler Database";
}

int RunFyrLinkCommand() {
  if (IsLeagueLinkedToFyr()) {
    if (ShowDialog("Stop writing this league's bowlers into the shared bowler database? What "
                   "is there already stays there.",
                   kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
      return -1;
    UnlinkLeagueFromFyr();
    return 0;
  }
  if (LinkLeagueToFyr() != 0) return -1;  // reported
  ShowInfo("The league is linked to the shared bowler database.");
  return 0;
}

}  // namespace nrx
