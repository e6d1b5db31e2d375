#include "shell/command_line.h"

#include <string_view>

#include "foundation/program_globals.h"
#include "foundation/text_case.h"

namespace nrx {

void ApplyCommandLine(const std::vector<std::string>& words) {
  TProgramGlobals& g = Program();
  for (const std::string& word : words) {
    std::string_view w = word;
    if (w.starts_with("--")) {
      w.remove_prefix(2);
    } else if (w.starts_with('-') || w.starts_with('/')) {
      w.remove_prefix(1);
    }
    const std::string s = UpperCaseText(w);
    if (s == "NOSOUND") {
      g.SoundsOff = true;
    } else if (s == "SOUND") {
      g.SoundsOff = false;
    } else if (s == "NOPRINTER") {
      g.NoPrinter = true;
    } else if (s == "SCORETEST") {
      g.ScoreTest = true;
    } else if (s == "ENABLEDEBUG") {
      g.DebugMode = true;
    }
  }
}

}  // namespace nrx
