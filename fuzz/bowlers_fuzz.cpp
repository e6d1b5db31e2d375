// The bowlers file (<league>.nxb) through the open and the bowler readers.
#include <string>

#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/records/bowler_record.h"

namespace nrx::fuzz {

void FuzzBowlersFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".nxb", data, size);
  if (OpenFuzzLeague() == 0) {
    for (int t = 1; t <= 4; ++t) ReadTeamRoster(1, t);
    TBowlerRec any;
    for (std::int16_t id = -1; id <= 24; ++id) {
      ReadSlotBowler(2, 0, id);
      read_any_bowler(id, any);
    }
    read_any_bowler(kBowlerIdLimit, any);
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzBowlersFile)
