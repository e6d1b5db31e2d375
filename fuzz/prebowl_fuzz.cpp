// The pre-bowl file (<league>.nxp) through the open and the pending list's loads.
#include <string>

#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/files/prebowl_file.h"
#include "league/rosters/prebowl_list.h"

namespace nrx::fuzz {

void FuzzPrebowlFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".nxp", data, size);
  if (OpenFuzzLeague() == 0) {
    for (int w : {0, 2, 30, 99, 255}) LoadPrebowlListAsStored(w, w == 2);
    SavePrebowlList();
    LoadPrebowlListAsStored(1, true);
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzPrebowlFile)
