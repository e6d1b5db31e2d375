#include "shell/ui/shell_commands.h"

#include <string>

#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "screens/calculator.h"
#include "screens/menu_commands.h"
#include "screens/ui/form_helpers.h"
#include "shell/ui/expertise_question.h"
#include "shell/ui/program_setup.h"

namespace nrx {

void PutShellCommandsOnMenu() {
  const TMenuCommand setup = Command(
      "Program Setup",
      "Your experience level, hints, sounds, phone format and the other program settings", [] {
        ShowProgramSetup();
        return 0;
      });
  const TMenuCommand calculator = Command("Calculator", "Start the desktop's calculator", [] {
    StartCalculator();
    return 0;
  });
  SetMenuCommand(kPageOpening, 1, setup);
  SetMenuCommand(kPageOpening, 13,
                 Command("Exit Program", "Leave the program", [] { return ExitProgramCommand(); }));
  SetMenuCommand(kPageMaintenance, 1, setup);
  SetMenuCommand(kPageMaintenance, 2, calculator);
  SetMenuCommand(kPageMaintenance, 4,
                 Command("Your Experience Level",
                         "How much you know of the program: the fewer confirmations it asks", [] {
                           AskExpertiseLevel();
                           return 0;
                         }));

  SetMenuCommand(kPageInternetHelp, 1, Command("Help Topics", "The program's help", [] {
                   ShowHelpContents();
                   return 0;
                 }));
  SetMenuCommand(kPageInternetHelp, 2,
                 Command("Frequently Asked Questions", "Answers to the questions asked most", [] {
                   ShowHelpFaq();
                   return 0;
                 }));
  TMenuCommand hints = Command("", "Turn the pop-up hints on or off", [] {
    AskHintsOnOffGlobal();
    return 0;
  });
  hints.Caption = [] {
    return std::string(Program().HintsOn ? "Pop-up Hints are ON" : "Pop-up Hints are OFF");
  };
  SetMenuCommand(kPageInternetHelp, 3, hints);
  TMenuCommand sounds = Command("", "Turn the program's sounds on or off", [] {
    AskSoundsOnOffGlobal();
    return 0;
  });
  sounds.Caption = [] {
    return std::string(Program().SoundsOff ? "Sounds are OFF" : "Sounds are ON");
  };
  SetMenuCommand(kPageInternetHelp, 4, sounds);
}

}  // namespace nrx
