// The league memo file (<league>.str): chains read, written over and added, so that its
// header, its chains and its free list are all taken as they stand in the file.
#include <string>

#include "foundation/memo_store.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"

namespace nrx::fuzz {

void FuzzMemoFile(const std::uint8_t* data, std::size_t size) {
  const std::string name = std::string(kLeagueName) + ".str";
  PrepareInput(name, data, size);
  if (OpenLeagueMemoFile(LeagueFolder() / name)) {
    for (std::int32_t start = -1; start <= 8; ++start) MemoLoad(start);
    MemoStore(1, "A note written over the first chain, long enough for several pieces");
    MemoStore(2, "");
    const std::int32_t added = MemoStore(0, "A new note");
    MemoLoad(added);
    CloseLeagueMemoFile();
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzMemoFile)
