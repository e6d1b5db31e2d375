// The score entry command on the league page of the page menu.
#pragma once

namespace nrx {

void PutScoreEntryCommandsOnMenu();

}  // namespace nrx
