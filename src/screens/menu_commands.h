// The main window's page menu as data: ten pages of up to thirteen command buttons.
// Each (page, button) pair stands for one command; the screens of each part of the
// program put their commands on the table, and a button whose pair has no command is
// not shown. My Menu (page 10) shows the pairs the user collected, in their order.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "settings/program_settings.h"

namespace nrx {

inline constexpr int kMenuPageCount = 10;
inline constexpr int kMenuButtonCount = 13;

enum MenuPage : int {
  kPageOpening = 1,
  kPageLeague = 2,  // "Weekly Duties"
  kPageSetup = 3,
  kPageUtilities = 4,
  kPageMaintenance = 5,  // file and program maintenance
  kPageReports = 6,
  kPageYearToDate = 7,
  kPageBrackets = 8,
  kPageInternetHelp = 9,
  kPageMyMenu = 10,
};

// The main window closes with this result when a command ends the program.
inline constexpr int kMenuResultExit = 2;

struct TMenuCommand {
  std::function<std::string()> Caption;  // asked at every rebuild: it follows the settings
  std::string Hint;                      // shown in the status pane
  std::function<bool()> Enabled;         // empty: always
  // Runs the command; the main window closes with the result when it is not 0.
  std::function<int()> Run;
};

// A command with a fixed caption, always enabled.
TMenuCommand Command(std::string caption, std::string hint, std::function<int()> run);
// A command with a fixed caption, enabled while a league is open.
TMenuCommand LeagueCommand(std::string caption, std::string hint, std::function<int()> run);

// The page's title over its buttons; "" outside 1-10.
std::string MenuPageTitle(int page);
// The league pages can be reached only while a league is open.
bool MenuPageNeedsLeague(int page);
bool MenuPageAvailable(int page);

// Puts a command on the table (replacing one there); pages 1-9, buttons 1-13.
void SetMenuCommand(int page, int button, TMenuCommand command);
void ClearMenuCommands();
// The pairs a command was put on while another one held them, since the last clear: two
// parts of the program claiming one button, of which only the later shows.
std::vector<std::pair<int, int>> MenuCommandClashes();
// The command of the pair, nullptr when there is none.
const TMenuCommand* MenuCommandAt(int page, int button);

// The pair a button of a page stands for: on My Menu the user's n-th pick, elsewhere
// the button itself. {0, 0} when the button stands for nothing.
TMyMenuItem MenuButtonTarget(int page, int button);

// One button of the page as the window shows it.
struct TMenuSlot {
  bool Shown = false;
  bool Enabled = false;
  std::string Caption;
  std::string Hint;
};
std::array<TMenuSlot, kMenuButtonCount> MenuPageSlots(int page);

// Runs the command behind a button of a page; 0 when there is none or it is disabled.
int RunMenuButton(int page, int button);

// My Menu, kept in ProgramSettings().MyMenu and written to the program settings file.
enum MyMenuChange : int {
  kMyMenuChanged = 0,
  kMyMenuNoCommand = -1,  // nothing to add (My Menu itself, or a button without a command)
  kMyMenuAlready = -2,    // already there (add) or not there (remove)
  kMyMenuFull = -3,
};
int AddToMyMenu(int page, int button);
int RemoveFromMyMenu(int myMenuButton);

// The exit command: closes the open league, then leaves the main window with
// kMenuResultExit; 0 when the user keeps the league open.
int ExitProgramCommand();

}  // namespace nrx
