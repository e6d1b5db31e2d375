#include "shell/ui/expertise_question.h"

#include <cstdint>

#include "controls/ui/orv_choices.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "settings/program_settings.h"

namespace nrx {

int AskExpertiseLevel() {
  std::int32_t level = Program().ExpertiseLevel;
  const int result = ShowChoicesDialog("What is your level of experience?", "Novice or new user",
                                       "Somewhat experienced", "Expert in all areas", "", level);
  // The fourth line is blank: only the three levels are taken.
  if (result <= 10 || level < 1 || level > 3 || level == Program().ExpertiseLevel) return result;
  Program().ExpertiseLevel = level;
  if (WriteProgramSettings() != 0)
    ShowDialog("The program settings could not be saved in " + ProgramIniPath().string() +
                   ". They stay in effect until the program ends.",
               kKindMajorProblem, kBtnOk);
  return result;
}

}  // namespace nrx
