// The program entry: the Qt application, the computation and the shared bowler
// database wired into the league data store, every screen's commands on the page
// menu, then the whole run of the program.
#include "bowlers/fyr_link.h"
#include "bowlers/ui/fyr_commands.h"
#include "bowlers/ui/fyr_keep_alive_timer.h"
#include "bowlers/ui/roster_commands.h"
#include "compute/league_recompute.h"
#include "compute/ui/results_commands.h"
#include "league/ui/league_commands.h"
#include "league/ui/league_file_buttons.h"
#include "setup/ui/setup_commands.h"
#include "shell/ui/program_application.h"
#include "shell/ui/splash_screen.h"
#include "weekly/ui/score_entry_commands.h"
#include "weekly/ui/week_cycle_commands.h"

int main(int argc, char** argv) {
  nrx::TProgramApplication app(argc, argv);
  nrx::InstallLeagueRecomputation();
  nrx::InstallFyrLeagueHooks();

  nrx::PutLeagueCommandsOnMenu();
  nrx::PutLeagueFileCommandsOnMenu();
  nrx::PutSetupCommandsOnMenu();
  nrx::PutRosterCommandsOnMenu();
  nrx::PutFyrCommandsOnMenu();
  nrx::PutScoreEntryCommandsOnMenu();
  nrx::PutResultsCommandsOnMenu();
  nrx::PutWeekCycleCommandsOnMenu();

  nrx::TFyrKeepAliveTimer keepAlive;
  return nrx::RunProgram(argc, argv, [&keepAlive] {
    nrx::StartFyrbase();
    keepAlive.Restart();
  });
}
