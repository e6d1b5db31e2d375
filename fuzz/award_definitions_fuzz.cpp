// The award definition files of the program folder: the input stands for all three
// ("nrx2k4.usr", "nrx2k4.abc", "nrx2k4.nab") and for a user backup, loaded, looked up
// and saved again, so that names, header, groups and bits are taken as they stand.
#include <fstream>
#include <string>

#include "awards/award_definitions.h"
#include "awards/awards_state.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"

namespace nrx::fuzz {

void FuzzAwardDefinitionFiles(const std::uint8_t* data, std::size_t size) {
  PrepareInput("nrx2k4.usr", data, size, true);
  for (const char* name : {"nrx2k4.abc", "nrx2k4.nab", "backup.usr"})
    std::ofstream(ProgramFolder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Awards() = TAwardsState{};
  LoadAwardFiles();
  for (std::int16_t group = -1; group <= 11; ++group) {
    GetFreeAwardBit(group);
    CountGroupAwards(group);
  }
  const TAwardsState& s = Awards();
  for (int p = 0; p <= s.AwardDefCount && p <= kAwardDefCapacity; ++p)
    GetAwardDefName(s.AwardDefs[static_cast<std::size_t>(p)].Get(award_def::Id));
  LoadUserAwardFile(ProgramFolder() / "backup.usr");
  SaveUserAwardFile(ProgramFolder() / "again.usr");
  SaveAwardFiles();
  Awards() = TAwardsState{};
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzAwardDefinitionFiles)
