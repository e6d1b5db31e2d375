// The league's sanction file (<league>.sn2): opened, its lines read and chained from
// each head, a line written and the count stored, so that its header count and its
// chain links are taken as they stand in the file.
#include <string>

#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/lifecycle/open_league.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx::fuzz {

void FuzzSanctionFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".sn2", data, size);
  if (OpenFuzzLeague() == 0) {
    if (OpenSanctionFile(OpenLeague().Files.Stem, false) == 0) {
      TSanctionRec line;
      for (std::int32_t n = -1; n <= 6; ++n) ReadSanctionRecord(line, n);
      TSanctionLines lines;
      for (std::int32_t head = -1; head <= 6; ++head)
        LoadBowlerSanctions(lines, kSanctionLineSlots - 1, head);
      ClearSanctionRec(line);
      WriteSanctionRecord(line, TreasuryFiles().SanctionCount);
      FlushSanctionFile();
    }
    ResetTreasuryFiles();
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzSanctionFile)
