// A night's scores imported and stored: 32 teams of 5 bowling 3 games, 500 bowlers in
// the league, 10 of the names sent back unknown to it (found by a search of the whole
// league, and logged as not found). One run reads the scores file into the import data
// list, stores every game in one league change and recomputes the week.
// A Debug build on the shared machine (load about 22) took 185 ms for the whole run
// (target: under 1 s) and 218 ms for the reading alone, most of it the league searches of
// the 10 unknown names (each name searched once, not once a game: before that, and
// with the user's list searched behind a second league search, the reading took about
// 1 s). Those searches, and the names taken for the IDs the lanes send, then read each
// bowler with its week recomputed; read as stored, with the list's sort keys worked out
// once a line, the reading went from 200-225 ms to 55-70 ms and the whole run from
// 250-290 ms to 115-135 ms (Debug, load about 28, three runs each).
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench_league.h"
#include "compute/league_work.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "scoring/import_details.h"
#include "scoring/imported_scores_store.h"
#include "scoring/score_import.h"
#include "scoring/scoring_settings.h"
#include "support/scores_file_lines.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr int kTeams = 32, kBowlers = 5, kGames = 3, kLeagueBowlers = 500, kUnknown = 10;

struct TImportNight {
  bench::BenchLeague league{kTeams, kBowlers, 30, kGames};
  fs::path scores;

  TImportNight() {
    // Substitutes up to the league's 500 bowlers.
    for (int id = kTeams * kBowlers + 1; id <= kLeagueBowlers; ++id) {
      TBowlerRec& b = SlotBowler(1, 0);
      ClearBowler(b);
      b.Set(bowler::FirstName, "Sub" + std::to_string(id));
      b.Set(bowler::LastName, "Spare");
      b.Set(bowler::Status, 'S');
      b.Set(bowler::SexClass, std::uint8_t{1});
      WriteBowler(1, 0);
    }
    BuildAlphaList();
    OpenLeague().LeaguePath = league.Folder() / "BENCH";
    scores = league.Folder() / "scores";
    fs::create_directories(scores);
    Program().LeagueDefaults.ScoringSystem = 1;
    ScoringSettings() = TScoringSettings{};
    ScoringSettings().Import_Directory = scores.string() + "/";
    ScoringSettings().Score_Sheet = "N";

    WriteNight(0);
  }

  // A night whose every game differs from the one before by `offset`.
  void WriteNight(int offset) const {
    std::ofstream out(scores / "BENCH.S00", std::ios::binary);
    out << test::OwnScoresHeader({"Bench League", 1}) << "\r\n";
    for (int t = 1; t <= kTeams; ++t) {
      for (int g = 1; g <= kGames; ++g)
        for (int p = 1; p <= kBowlers; ++p) {
          const int id = (t - 1) * kBowlers + p;
          const bool known = id % (kTeams * kBowlers / kUnknown) != 0;
          out << test::OwnScoreRecord({t, p, known ? id : 0, known ? "" : "Stranger",
                                       known ? "" : "Number" + std::to_string(id), 'S',
                                       120 + (id * 7 + g + offset) % 100, g, t})
              << "\r\n";
        }
    }
    out << "99\r\n";
  }
};

void BM_ImportAndStoreANight(benchmark::State& state) {
  TImportNight night;
  int nightNumber = 0;
  for (auto _ : state) {
    state.PauseTiming();
    night.WriteNight(++nightNumber);
    state.ResumeTiming();
    const bool read = ReadScoresFile({});
    TImportStoreRequest q;
    q.Mode = 1;
    const bool stored = StoreImportedScores(q);
    benchmark::DoNotOptimize(read && stored);
  }
  state.counters["stored"] = ImportCounters().Stored;
  state.counters["errors"] = ImportCounters().Errors;
  state.counters["lines"] = static_cast<double>(ImportDetails().ImportData.size());
}
BENCHMARK(BM_ImportAndStoreANight)->Unit(benchmark::kMillisecond)->Iterations(5);

// The reading alone: finding the bowlers and listing the lines.
void BM_ReadANight(benchmark::State& state) {
  TImportNight night;
  for (auto _ : state) benchmark::DoNotOptimize(ReadScoresFile({}));
}
BENCHMARK(BM_ReadANight)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace nrx
