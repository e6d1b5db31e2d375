// The treasury's commands of the page menu: the weekly fee codes form (Setup page).
#pragma once

namespace nrx {

void PutTreasuryCommandsOnMenu();

}  // namespace nrx
