// The rules file (<league>.nxr) as the league list and the whole open read it.
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_list.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx::fuzz {

void FuzzRulesFile(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  // A wrong check word is refused at once; a right one lets the fields behind it in, as
  // a hostile file would have it.
  if (bytes.size() >= kRulesRecSize) {
    const std::uint16_t check = Checksum16(bytes.data(), rules::CheckWord.off);
    bytes[rules::CheckWord.off] = static_cast<std::uint8_t>(check & 0xFF);
    bytes[rules::CheckWord.off + 1] = static_cast<std::uint8_t>(check >> 8);
  }
  PrepareInput(std::string(kLeagueName) + ".nxr", bytes.data(), bytes.size());

  Program().CurrentFolder = LeagueFolder();
  bool previous = false;
  std::string text;
  LeagueHeaderInfo(kLeagueName, previous, text);
  CloseFuzzLeague();

  // The whole open: bounded counts, the bowler counter, the schedule and the rosters.
  OpenFuzzLeague();
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzRulesFile)
