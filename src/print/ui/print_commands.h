// The print library's commands on the page menu.
#pragma once

namespace nrx {

// The report styles, the font set and the check of its fonts on the Setup page.
void PutPrintCommandsOnMenu();

}  // namespace nrx
