#include "brackets/bracket_close_save.h"

#include <string>

#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

bool SaveBracketsAtClose() {
  const auto& stem = OpenLeague().Files.Stem;
  while (!SaveBrackets(stem, Brackets().Block)) {
    const std::string text = "Error Writing Brackets!\r\n" + BracketFileName(stem).string() +
                             "\r\nRetry to try again, or Cancel to close without saving.";
    if (ShowDialog(text, kKindSevereProblem, kBtnRetry | kBtnCancel) != kResultRetry) return false;
  }
  return true;
}

}  // namespace nrx
