#include "brackets/ui/bracket_commands.h"

#include <functional>
#include <string>
#include <utility>

#include "brackets/bracket_sheets.h"
#include "brackets/ui/bracket_results_screen.h"
#include "brackets/ui/bracket_setup_screen.h"
#include "brackets/ui/registration_screen.h"
#include "foundation/program_globals.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutBracketCommandsOnMenu() {
  SetMenuCommand(kPageBrackets, 1,
                 LeagueCommand("Design-A-Bracket",
                               "Define the league's bracket sets: their shape and options", [] {
                                 ShowBracketSetup();
                                 return 0;
                               }));
  SetMenuCommand(kPageBrackets, 3,
                 LeagueCommand("Bracket Results",
                               "Follow this week's brackets: diagrams, opponents and the score "
                               "generator",
                               [] {
                                 ShowBracketResults();
                                 return 0;
                               }));
  // Registration and both sheets only while a set is enabled.
  const auto withSets = [](std::string caption, std::string hint, std::function<int()> run) {
    TMenuCommand c = LeagueCommand(std::move(caption), std::move(hint), std::move(run));
    const auto open = c.Enabled;
    c.Enabled = [open] { return (!open || open()) && Program().BracketsDefined; };
    return c;
  };
  SetMenuCommand(kPageBrackets, 2,
                 withSets("Bracket Registration",
                          "Enter the week's bracket entries, payments and pay-outs", [] {
                            ShowBracketRegistration(0);
                            return 0;
                          }));
  SetMenuCommand(kPageBrackets, 5,
                 withSets("Bracket Sign-Up Sheet", "Print a bracket sign-up sheet", [] {
                   PrintBracketSignUpSheets();
                   return 0;
                 }));
  SetMenuCommand(kPageBrackets, 6,
                 withSets("Bracket Score Sheets", "Print a bracket score entry sheet", [] {
                   PrintBracketScoreSheets();
                   return 0;
                 }));
}

}  // namespace nrx
