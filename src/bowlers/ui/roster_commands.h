// The bowlers' commands on the page menu: the team rosters.
#pragma once

namespace nrx {

void PutRosterCommandsOnMenu();

}  // namespace nrx
