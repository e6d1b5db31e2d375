// The league recompute: both weekly passes with the rankings between and after them,
// for one week and for a whole season computed week by week (scores entered, league
// recomputed, week closed). The league files live in a memory-backed folder when the
// system has one (/dev/shm), else in the temporary folder with the files in the cache.
//
// Arguments: teams, bowlers per team, weeks, games. The limit league is 166 teams of 6
// (996 bowlers), 99 weeks, 6 games; a typical one 32 teams of 5, 33 weeks, 3 games.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench_league.h"
#include "compute/league_tables.h"
#include "league/lifecycle/open_league.h"

namespace {

using namespace nrx;
using nrx::bench::BenchLeague;

// One recompute of week 1 with every score entered.
void BM_RecomputeWeek(benchmark::State& state) {
  BenchLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
  league.EnterScores(1);
  for (auto _ : state) BenchLeague::Recompute();
  // A check that the week was really computed: teams that won points, bowlers listed.
  int scored = 0;
  for (int t = 1; t <= league.Teams(); ++t)
    if (LeagueTables().Rows[static_cast<std::size_t>(t)].WeekPointsWon > 0) ++scored;
  state.counters["teams_with_points"] = scored;
  state.counters["bowlers_listed"] = LeagueTables().BowlerOrder.Count;
}

// A season week by week: scores entered, the league recomputed, the week closed.
void BM_Season(benchmark::State& state) {
  const int weeks = static_cast<int>(state.range(2));
  std::unique_ptr<BenchLeague> league;
  for (auto _ : state) {
    state.PauseTiming();
    league.reset();
    league = std::make_unique<BenchLeague>(static_cast<int>(state.range(0)),
                                           static_cast<int>(state.range(1)), weeks,
                                           static_cast<int>(state.range(3)));
    state.ResumeTiming();
    for (int w = 1; w <= weeks; ++w) {
      league->EnterScores(w);
      BenchLeague::Recompute();
      if (w < weeks) league->CloseWeek();
    }
  }
  state.counters["weeks"] = weeks;
  state.counters["leader_points"] =
      LeagueTables().Rows[static_cast<std::size_t>(LeagueTables().TeamOrder[9][1])].ColumnKey[9] /
      100.0;
  league.reset();
}

BENCHMARK(BM_RecomputeWeek)
    ->Args({32, 5, 33, 3})
    ->Args({64, 5, 33, 3})
    ->Args({166, 6, 99, 6})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Season)
    ->Args({32, 5, 11, 3})
    ->Args({32, 5, 33, 3})
    ->Args({64, 5, 33, 3})
    ->Args({166, 6, 99, 6})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
