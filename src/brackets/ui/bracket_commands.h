// The brackets' commands on the Brackets page of the page menu: results, and while a set
// is enabled registration and both sheets.
#pragma once

namespace nrx {

void PutBracketCommandsOnMenu();

}  // namespace nrx
