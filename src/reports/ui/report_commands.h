// The league reports' commands on the page menu.
#pragma once

namespace nrx {

void PutPastStandingsCommandOnMenu();

}  // namespace nrx
