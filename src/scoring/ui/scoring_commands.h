// The scoring interface's commands on the main menu: the automatic scoring screen.
#pragma once

namespace nrx {

void PutScoringCommandsOnMenu();

}  // namespace nrx
