// A week file of a bracket set (<league>.01A): read for a shuffled set, played out with
// the week's games, paid out and its entries stored in the accounts at the week change,
// so that its header, entrants and brackets are taken as they stand in the file.
#include <string>

#include "brackets/bracket_entries.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_scoring.h"
#include "brackets/brackets_state.h"
#include "brackets/payout_list.h"
#include "brackets/shuffle_table.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/lifecycle/open_league.h"

namespace nrx::fuzz {

void FuzzBracketWeekFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".01A", data, size);
  Brackets() = TBracketsState{};
  if (OpenFuzzLeague() == 0) {
    const std::filesystem::path& stem = OpenLeague().Files.Stem;
    TBracketBlock& block = Brackets().Block;
    ResetBracketFile(block);
    block.Def(1).Set(bracket_def::Enabled, std::uint8_t{1});
    block.Def(1).Set(bracket_def::MaxEntriesPerBowler, std::uint8_t{4});
    SetShuffledFlag(1, 1, true);
    ReadBracket(1, 1);
    ProcessBracketSet(1, 1);
    BuildPayoutList(1);
    StoreBracketEntries(stem);
  }
  CloseFuzzLeague();
  Brackets() = TBracketsState{};
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzBracketWeekFile)
