// The award screens and the award list on the page menu.
#pragma once

namespace nrx {

void PutAwardCommandsOnMenu();

}  // namespace nrx
