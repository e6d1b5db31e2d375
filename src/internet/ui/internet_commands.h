// The internet commands of the Internet & Help page: the update check, the support chat
// and message board, the league's web page and the internet settings.
#pragma once

namespace nrx {

void PutInternetCommandsOnMenu();

}  // namespace nrx
