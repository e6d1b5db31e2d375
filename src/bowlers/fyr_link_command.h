// The league utilities command that links the open league to the shared bowler
// database, or takes the link off again.
#pragma once

#include <string>

namespace nrx {

// "Link to Bowler Database" or "Unlink from Bowler Database", as the league stands.
std::string FyrLinkCommandCaption();

// Links the league (bringing its bowlers in), or, for a linked league and after a Yes,
// unlinks it. 0 when the link changed, -1 when it did not.
int RunFyrLinkCommand();

}  // namespace nrx
