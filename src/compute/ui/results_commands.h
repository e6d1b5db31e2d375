// The results screen and the bowler search on the league page of the page menu.
#pragma once

namespace nrx {

void PutResultsCommandsOnMenu();

}  // namespace nrx
