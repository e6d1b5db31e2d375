// The net under every command of the program. An exception that escapes a command
// comes from a damaged or hostile file (an index or a size read from it) or from a
// failing disk. It is reported with the name of what was running, and the open league
// is dropped without saving, so that nothing the command left half-changed in memory
// is written over the league's files by a later close.
#pragma once

#include <functional>
#include <string_view>

namespace nrx {

// Runs `run` and returns its result; after a fault (reported) returns `faultResult`.
// `doing` names what runs, as the user knows it ("The command \"Enter Scores\"").
int RunCommandGuarded(std::string_view doing, int faultResult, const std::function<int()>& run);

// The report and the drop of the open league, for a fault caught elsewhere (the last
// net under the screens). Call it from inside a catch block: it names the exception.
void ReportCurrentFault(std::string_view doing);

}  // namespace nrx
