// The teams file (<league>.nxt) through the open and every way a team is read.
#include <string>

#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx::fuzz {

void FuzzTeamsFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".nxt", data, size);
  if (OpenFuzzLeague() == 0) {
    const int teams = OpenLeague().Rules.Get(rules::NumTeams);
    for (int t = 0; t <= teams + 1; ++t) {
      ReadTeamRoster(1, t);
      ReadTeamLineupBowlers(2, t);
      ReadTeamByNumber(t);
    }
    ReadTeam(1, -1);
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzTeamsFile)
