// The cursor landing in a set column of the Bracket Registration screen: ReadBracket
// reads every bowler of a 999-bowler league (111 teams of 9, a third of them entered)
// and, for a set not yet shuffled, writes the week file again. Goal: under 20 ms. An
// unchanged week file is left as it stands.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench_folder.h"
#include "brackets/bracket_account.h"
#include "brackets/bracket_block.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_events.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/computed_league_events.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class QuietMessages final : public MessagePort {
 public:
  int Run(const TDialogRequest& r) override {
    return r.DefaultAnswer ? r.DefaultAnswer : kResultYes;
  }
};

void ReadBracketOfASet(benchmark::State& state) {
  QuietMessages quiet;
  SetMessagePort(&quiet);
  test::TComputedLeagueEvents events;
  TBracketsEvents brackets;
  InstallLeagueEvents(&events);
  InstallBracketsPort(&brackets);
  const fs::path folder = bench::MakeBenchFolder("bracket-registration-bench", false);
  TProgramGlobals& program = Program();
  program.ProgramFolder = folder / "program";
  program.SystemFolder = program.ProgramFolder / "system_files";
  program.ReportDefinitionFile = program.SystemFolder / "nrx2k4.rpt";
  fs::create_directories(program.SystemFolder);
  Open_League(folder, "BENCH", true, false);
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumTeams, std::uint16_t{111});
  r.Set(rules::BowlersPerTeam, std::uint16_t{9});
  r.Set(rules::GamesPerWeek, std::uint16_t{3});
  r.Set(rules::NumWeeks, std::int16_t{30});
  Create_League();
  ResetBracketFile(Brackets().Block);
  Brackets().Block.Def(1).Set(bracket_def::Enabled, std::uint8_t{1});
  RecomputeSetKinds(Brackets().Block);
  TBowlerRec b;
  for (std::int16_t id = 1; id < r.Get(rules::NextBowlerID); id += 3) {
    if (read_any_bowler(id, b) != 0) continue;
    TBracketAccount a = BowlerAccount(b);
    a.Set(bracket_account::Entries[0], static_cast<std::uint8_t>(1 + id % 3));
    SetBowlerAccount(b, a);
    WriteAnyBowler(id, b);
  }
  for (auto _ : state) benchmark::DoNotOptimize(ReadBracket(1, 1));
  state.counters["bowlers"] = r.Get(rules::NextBowlerID) - 1;
  Close_League();
  ClearOpenLeague();
  InstallLeagueEvents(nullptr);
  InstallBracketsPort(nullptr);
  SetMessagePort(nullptr);
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(ReadBracketOfASet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx
