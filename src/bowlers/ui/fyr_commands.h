// The shared bowler database's command on the league utilities page.
#pragma once

namespace nrx {

void PutFyrCommandsOnMenu();

}  // namespace nrx
