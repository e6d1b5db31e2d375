// The league's bracket file (<league>.nxz): loaded as the league's open does, its sets
// made current, a week's entries stored and the file saved, so that its header, flags
// and definitions are taken as they stand in the file.
#include <string>

#include "brackets/bracket_entries.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/lifecycle/open_league.h"

namespace nrx::fuzz {

void FuzzBracketDefinitions(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".nxz", data, size);
  Brackets() = TBracketsState{};
  if (OpenFuzzLeague() == 0) {
    const std::filesystem::path& stem = OpenLeague().Files.Stem;
    LoadBrackets(stem, Brackets().Block);
    for (int set = 0; set <= 17; ++set) {
      BracketEntryFee(set);
      ReadBracket(1, set);
    }
    StoreBracketEntries(stem);
    SaveBrackets(stem, Brackets().Block);
  }
  CloseFuzzLeague();
  Brackets() = TBracketsState{};
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzBracketDefinitions)
