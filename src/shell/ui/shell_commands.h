// The commands of the program shell on the page menu: program setup, the calculator,
// the experience level, help, the hints and sounds switches and exit.
#pragma once

namespace nrx {

void PutShellCommandsOnMenu();

}  // namespace nrx
