// The league setup commands of the page menu (Setup page, buttons 1-3), and the steps
// that follow the creation of a new league.
#pragma once

namespace nrx {

// Puts the commands on the menu and installs the rules editor and the lane
// assignments as the new league's steps.
void PutSetupCommandsOnMenu();

}  // namespace nrx
