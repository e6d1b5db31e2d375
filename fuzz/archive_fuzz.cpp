// A week archive (<league>.x1) read back into the open league, as a week change back to
// that week and as a return to it.
#include <cstring>
#include <string>

#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "weekly/week_archive.h"

namespace nrx::fuzz {

void FuzzArchiveFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".x1", data, size);
  if (OpenFuzzLeague() == 0) {
    // An archive of another league is refused before anything in it is read; take the
    // league's stamp from the input so that the records behind the header are read.
    const std::size_t stamp = archive::LeagueStartStamp.off;
    if (size >= stamp + 8) {
      double value = 0;
      std::memcpy(&value, data + stamp, sizeof value);
      OpenLeague().Rules.Set(rules::LeagueStartStamp, value);
    }
    ReadWeekArchive(1, 1);
    ReadWeekArchive(0, 1);
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzArchiveFile)
