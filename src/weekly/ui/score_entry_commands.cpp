#include "weekly/ui/score_entry_commands.h"

#include "screens/menu_commands.h"
#include "weekly/ui/score_entry_screen.h"

namespace nrx {

void PutScoreEntryCommandsOnMenu() {
  TMenuCommand scores;
  scores.Caption = [] { return std::string("Scores: This Week"); };
  scores.Hint = "Enter this week's scores, one pair of teams at a time";
  scores.Run = [] {
    ShowScoreEntry(0, 0);
    return 0;
  };
  SetMenuCommand(kPageLeague, 1, scores);
}

}  // namespace nrx
