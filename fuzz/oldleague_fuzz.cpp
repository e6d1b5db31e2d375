// A league of the previous version converted, one of its files replaced by the input:
// the first byte picks the file (.lg9, .ln9, .tm9, .NX9, .pm9 or .W1 by its value modulo
// six), the rest is the file. A league that converts is opened and closed again.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "foundation/program_globals.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "league/convert/old_league_convert.h"
#include "league/lifecycle/league_open.h"
#include "support/old_league_files.h"

namespace nrx::fuzz {

namespace {

// Four teams of two, a pre-bowl entry and the archive of week 1.
test::TOldLeagueDesc BaseOldLeague() {
  test::TOldLeagueDesc d = test::FourTeamOldLeague([](int, int) {
    return std::vector<int>{150, 160, 170};
  });
  d.CurrentWeek = 2;
  d.FirstWeekDate = 45300;
  TOldPreBowlRec pre;
  pre.Set(old_prebowl::BowlerID, std::int16_t{3});
  pre.Set(old_prebowl::EntryWeek, std::uint8_t{2});
  pre.Set(old_prebowl::TargetWeek, std::uint8_t{3});
  d.PreBowl = {pre};
  return d;
}

// The old league's files by name, made once per process and then only laid out.
const std::map<std::string, std::string>& OldLeagueFiles() {
  static const std::map<std::string, std::string> files = [] {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> made;
    test::WriteOldLeague(LeagueFolder() / "OLD", BaseOldLeague());
    for (const fs::directory_entry& e : fs::directory_iterator(LeagueFolder())) {
      if (e.path().stem() != "OLD") continue;
      std::ifstream in(e.path(), std::ios::binary);
      made[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return made;
  }();
  return files;
}

}  // namespace

void FuzzOldLeague(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  PrepareInput("old-league-input", data, size);
  const fs::path old = LeagueFolder() / "OLD";
  for (const auto& [name, bytes] : OldLeagueFiles())
    std::ofstream(LeagueFolder() / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (size > 0) {
    static const char* const kExtensions[] = {".lg9", ".ln9", ".tm9", ".NX9", ".pm9", ".W1"};
    std::ofstream(old.string() + kExtensions[data[0] % 6], std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  const fs::path converted = LeagueFolder() / "converted";
  fs::create_directories(converted);
  Program().LeagueFolder = converted;
  fs::path stem = old;
  if (ConvertOldLeague(stem, 100) && Open_League(converted, stem.string(), false, false) == 0)
    Close_League();
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzOldLeague)
