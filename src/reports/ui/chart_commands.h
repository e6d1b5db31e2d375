// The page menu's commands of the week's statistics, the team sign-up sheets and the
// average chart.
#pragma once

namespace nrx {

void PutChartCommandsOnMenu();

}  // namespace nrx
