// The program entry: the Qt application, the computation wired into the league data
// store, then the whole run of the program.
#include <QApplication>

#include "compute/league_recompute.h"
#include "shell/ui/splash_screen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  nrx::InstallLeagueRecomputation();
  return nrx::RunProgram(argc, argv);
}
