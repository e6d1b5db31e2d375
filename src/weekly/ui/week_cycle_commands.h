// Change week (league page) and restart league (setup page) on the page menu.
#pragma once

namespace nrx {

void PutWeekCycleCommandsOnMenu();

}  // namespace nrx
