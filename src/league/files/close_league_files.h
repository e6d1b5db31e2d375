// Closing the open league's record files without saving, as every reader and writer
// does when it finds the league locked by another computer.
#pragma once

namespace nrx {

// Closes whichever of the six league record files are open.
void CloseLeagueFiles();

}  // namespace nrx
