// The switches of the command line.
#pragma once

#include <string>
#include <vector>

namespace nrx {

// Applies the words of the command line, in order and without regard to case (a
// leading "-", "--" or "/" is allowed): NOSOUND and SOUND set and clear SoundsOff,
// NOPRINTER sets NoPrinter, SCORETEST sets ScoreTest, ENABLEDEBUG sets DebugMode.
// Other words are passed over.
void ApplyCommandLine(const std::vector<std::string>& words);

}  // namespace nrx
