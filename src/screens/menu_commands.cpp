#include "screens/menu_commands.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/message_dialog.h"
#include "league/files/league_files.h"
#include "league/lifecycle/command_guard.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

// The pairs set again while they held a command, since the table was last cleared.
std::vector<std::pair<int, int>>& Clashes() {
  static std::vector<std::pair<int, int>> clashes;
  return clashes;
}

std::map<std::pair<int, int>, TMenuCommand>& Table() {
  static std::map<std::pair<int, int>, TMenuCommand> table;
  return table;
}

bool ValidPair(int page, int button) {
  return page >= 1 && page < kPageMyMenu && button >= 1 && button <= kMenuButtonCount;
}

bool CommandEnabled(const TMenuCommand& c, int page) {
  return MenuPageAvailable(page) && (!c.Enabled || c.Enabled());
}

}  // namespace

TMenuCommand Command(std::string caption, std::string hint, std::function<int()> run) {
  TMenuCommand c;
  c.Caption = [caption] { return caption; };
  c.Hint = std::move(hint);
  c.Run = std::move(run);
  return c;
}

TMenuCommand LeagueCommand(std::string caption, std::string hint, std::function<int()> run) {
  TMenuCommand c = Command(std::move(caption), std::move(hint), std::move(run));
  c.Enabled = [] { return !NoLeagueOpen(); };
  return c;
}

std::string MenuPageTitle(int page) {
  static const char* const kTitles[kMenuPageCount] = {
      "Welcome", "Weekly Duties", "Setup",    "League Utilities", "File & Program Maintenance",
      "Reports", "Year To Date",  "Brackets", "Internet & Help",  "My Menu",
  };
  return page >= 1 && page <= kMenuPageCount ? kTitles[page - 1] : "";
}

bool MenuPageNeedsLeague(int page) {
  switch (page) {
    case kPageLeague:
    case kPageSetup:
    case kPageUtilities:
    case kPageReports:
    case kPageYearToDate:
    case kPageBrackets:
      return true;
    default:
      return false;
  }
}

bool MenuPageAvailable(int page) {
  return page >= 1 && page <= kMenuPageCount && (!MenuPageNeedsLeague(page) || !NoLeagueOpen());
}

void SetMenuCommand(int page, int button, TMenuCommand command) {
  if (!ValidPair(page, button)) return;
  if (!Table().insert_or_assign({page, button}, std::move(command)).second)
    Clashes().emplace_back(page, button);
}

void ClearMenuCommands() {
  Table().clear();
  Clashes().clear();
}

std::vector<std::pair<int, int>> MenuCommandClashes() {
  return Clashes();
}

const TMenuCommand* MenuCommandAt(int page, int button) {
  auto it = Table().find({page, button});
  return it == Table().end() ? nullptr : &it->second;
}

TMyMenuItem MenuButtonTarget(int page, int button) {
  if (button < 1 || button > kMenuButtonCount) return {};
  if (page == kPageMyMenu) {
    const std::vector<TMyMenuItem>& picks = ProgramSettings().MyMenu;
    if (static_cast<std::size_t>(button) > picks.size()) return {};
    return picks[button - 1];
  }
  if (!ValidPair(page, button)) return {};
  return {page, button};
}

std::array<TMenuSlot, kMenuButtonCount> MenuPageSlots(int page) {
  std::array<TMenuSlot, kMenuButtonCount> slots{};
  for (int b = 1; b <= kMenuButtonCount; ++b) {
    TMyMenuItem target = MenuButtonTarget(page, b);
    const TMenuCommand* c = MenuCommandAt(target.Page, target.Button);
    if (!c) continue;
    TMenuSlot& s = slots[b - 1];
    s.Shown = true;
    // A pick from a league page is there but cannot run while no league is open.
    s.Enabled = MenuPageAvailable(page) && CommandEnabled(*c, target.Page);
    s.Caption = c->Caption ? c->Caption() : "";
    s.Hint = c->Hint;
  }
  return slots;
}

int RunMenuButton(int page, int button) {
  TMyMenuItem target = MenuButtonTarget(page, button);
  const TMenuCommand* c = MenuCommandAt(target.Page, target.Button);
  if (!c || !c->Run || !MenuPageAvailable(page) || !CommandEnabled(*c, target.Page)) return 0;
  // Copy first: a command may change the table (a later screen putting its commands on).
  std::function<int()> run = c->Run;
  std::string caption = c->Caption ? c->Caption() : "";
  std::erase(caption, '&');
  return RunCommandGuarded("The command \"" + caption + "\"", 0, run);
}

int AddToMyMenu(int page, int button) {
  if (!ValidPair(page, button) || !MenuCommandAt(page, button)) return kMyMenuNoCommand;
  std::vector<TMyMenuItem>& picks = ProgramSettings().MyMenu;
  for (const TMyMenuItem& i : picks)
    if (i == TMyMenuItem{page, button}) return kMyMenuAlready;
  if (picks.size() >= kMyMenuCapacity) return kMyMenuFull;
  picks.push_back({page, button});
  WriteProgramSettings();
  return kMyMenuChanged;
}

int RemoveFromMyMenu(int myMenuButton) {
  std::vector<TMyMenuItem>& picks = ProgramSettings().MyMenu;
  if (myMenuButton < 1 || static_cast<std::size_t>(myMenuButton) > picks.size())
    return kMyMenuAlready;
  picks.erase(picks.begin() + (myMenuButton - 1));
  WriteProgramSettings();
  return kMyMenuChanged;
}

int ExitProgramCommand() {
  if (!NoLeagueOpen()) {
    const std::string question =
        "Save and close the league \"" + OpenLeague().Files.LeagueName + "\" and exit the program";
    if (ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) != kResultYes) return 0;
    Close_League();
    ClearOpenLeague();
  }
  return kMenuResultExit;
}

}  // namespace nrx
