// Every part of the program puts its commands on the page menu here, once, at start.
#pragma once

namespace nrx {

void PutProgramCommandsOnMenu();

}  // namespace nrx
