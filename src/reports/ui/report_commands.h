// The league reports' commands on the page menu.
#pragma once

namespace nrx {

void PutPastStandingsCommandOnMenu();
// The general reports screen on the reports page.
void PutGeneralReportsCommandOnMenu();

}  // namespace nrx
