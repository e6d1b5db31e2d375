// The week file (<league>.nxl): the schedule as the league list, the open and the
// pairing check read it.
#include <string>

#include "foundation/program_globals.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/files/league_files.h"
#include "league/files/week_file.h"
#include "league/lifecycle/league_list.h"

namespace nrx::fuzz {

void FuzzWeekFile(const std::uint8_t* data, std::size_t size) {
  const std::string name = std::string(kLeagueName) + ".nxl";
  PrepareInput(name, data, size);
  Program().CurrentFolder = LeagueFolder();
  bool previous = false;
  std::string text;
  LeagueHeaderInfo(kLeagueName, previous, text);
  CloseFuzzLeague();

  if (OpenFuzzLeague() == 0) {
    Read_Lanes(LeagueFolder() / name, true);
    for (int w = 0; w <= 100; ++w) VerifyWeekPairings(w);
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzWeekFile)
