// The league reports' commands on the page menu.
#pragma once

namespace nrx {

// The past standing sheets and the recap sheets on the Weekly Duties page, the general
// reports screen on the reports page.
void PutReportCommandsOnMenu();

}  // namespace nrx
