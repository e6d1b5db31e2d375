// A league of the previous version converted, one of its files replaced by the input:
// the first byte picks the file (.lg9, .ln9, .tm9, .NX9, .pm9 or .W1 by its value modulo
// six), the rest is the file. A league that converts is opened and closed again.
#include <filesystem>
#include <fstream>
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
  test::TOldLeagueDesc d;
  d.CurrentWeek = 2;
  d.FirstWeekDate = 45300;
  d.TeamList.emplace_back().Number = 0;  // the old work record
  std::vector<TOldArchiveRec> w1 = {test::OldArchiveHeader(8, 4, 13)};
  for (std::int16_t t = 1; t <= 4; ++t) {
    test::TOldTeamDesc team;
    team.Number = t;
    team.Name = "Team " + std::to_string(t);
    team.Roster[0] = static_cast<std::int16_t>(2 * t - 1);
    team.Roster[1] = static_cast<std::int16_t>(2 * t);
    d.TeamList.push_back(team);
    w1.push_back(test::OldArchiveTeam(static_cast<std::uint8_t>(t), team.Name,
                                      {team.Roster[0], team.Roster[1]}));
    for (std::uint8_t p = 1; p <= 2; ++p) {
      test::TOldBowlerDesc b;
      b.ID = team.Roster[p - 1];
      b.First = "B" + std::to_string(b.ID);
      b.Team = static_cast<std::uint8_t>(t);
      b.Position = p;
      d.Bowlers.push_back(b);
      w1.push_back(test::OldArchiveBowler(b.ID, b.Team, p, {150, 160, 170}));
    }
  }
  TOldPreBowlRec pre;
  pre.Set(old_prebowl::BowlerID, std::int16_t{3});
  pre.Set(old_prebowl::EntryWeek, std::uint8_t{2});
  pre.Set(old_prebowl::TargetWeek, std::uint8_t{3});
  d.PreBowl = {pre};
  d.Archives[1] = w1;
  return d;
}

}  // namespace

void FuzzOldLeague(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  PrepareInput("old-league-input", data, size);
  const fs::path old = LeagueFolder() / "OLD";
  test::WriteOldLeague(old, BaseOldLeague());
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
