// The brackets' commands on the Brackets page of the page menu.
#pragma once

namespace nrx {

void PutBracketCommandsOnMenu();

}  // namespace nrx
