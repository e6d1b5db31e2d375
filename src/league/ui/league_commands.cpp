#include "league/ui/league_commands.h"

#include <filesystem>
#include <string>

#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_maintenance.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/ui/open_screen.h"
#include "screens/menu_commands.h"
#include "screens/menu_navigation.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

int OpenScreen(int mode) {
  std::string name;
  ShowOpenLeagueScreen(mode, name);
  return 0;
}

}  // namespace

void CloseLeagueWithBackup() {
  const TLeagueFileSet& files = OpenLeague().Files;
  const std::filesystem::path folder = files.Folder;
  const std::string stem = files.Stem.filename().string();
  const int week = Rules().Get(rules::CurrentWeek);
  const bool open = !OpenLeague().LeaguePath.empty();
  Close_League();
  const bool saved = LeagueOpenState().LeagueClosedFlag;
  ClearOpenLeague();
  // The backup the user asked to be reminded of, of the files as the close saved them.
  if (open && saved && ProgramSettings().BackupReminder && !stem.empty())
    LeagueBackupPort().BackupLeague(folder, stem, week, false);
}

void PutLeagueCommandsOnMenu() {
  SetMenuCommand(kPageOpening, 2,
                 Command("Open a League", "Open a league file: pick it from the list of leagues",
                         [] { return OpenScreen(kOpenLeague); }));
  SetMenuCommand(
      kPageOpening, 3,
      Command("Start a New League", "Create a NEW league. You will be prompted for the filename.",
              [] { return OpenScreen(kOpenNewLeague); }));
  SetMenuCommand(kPageLeague, 13, Command("Close League", "Save and close the open league", [] {
                   CloseLeagueWithBackup();
                   GoToMenuPage(kPageOpening, 0);
                   return 0;
                 }));
  SetMenuCommand(
      kPageUtilities, 2,
      LeagueCommand("Delete Future Weeks",
                    "Erase the scores and treasurer data of every week after this one", [] {
                      DeleteFutureWeeks(false);
                      return 0;
                    }));
  SetMenuCommand(kPageUtilities, 3,
                 LeagueCommand("Reset Treasurer",
                               "Erase all payments and league funds to start the money anew", [] {
                                 ResetTreasurer(false);
                                 return 0;
                               }));
}

}  // namespace nrx
