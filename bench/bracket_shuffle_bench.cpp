// The bracket shuffle: a fresh 1000-try shuffle and a 7000-try re-do (continuing from
// the first run's results, every slot order and strategy in turn) of a typical set (60
// entrants with 1 to 3 entries in brackets of 8) and of a large one (300 entrants with
// 1 to 5). A run ends early once a try meets nobody twice; the "tries" counter says how
// many ran. A crowded set (12 entrants with 6 entries each in 9 brackets, where second-
// game repeats cannot be avoided) runs every try of its re-do. Goal: the typical re-do
// under 3 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "brackets/bracket_block.h"
#include "brackets/bracket_entrants.h"
#include "brackets/bracket_shuffle.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"

namespace {

using namespace nrx;

// The process state holding the table of `entrants` entrants with 1..most entries each.
// With `most` 0 every entrant has 6 entries.
TBracketState& SetTable(int entrants, int most) {
  ResetBracketFile(Brackets().Block);
  ClearRegistrationList();
  for (int i = 0; i < entrants; ++i)
    SetRegistration(1000 + i, most == 0 ? 6 : 1 + (i * 7 + i / 3) % most);
  TBracketState& st = Brackets().Process;
  BuildShuffleTable(false, 0, 1, st, 1);
  return st;
}

void Shuffle(benchmark::State& bench, int entrants, int most, int tries, bool redo) {
  SetBracketSeedSource([] { return 20240315u; });
  TBracketState& st = SetTable(entrants, most);
  const TBracketState table = st;
  std::int64_t ran = 0;
  int latest = 0;  // the try running when the shuffle last let messages run
  const auto pump = [&] { latest = std::max(latest, st.Header.Get(bracket_state::TryNumber)); };
  for (auto _ : bench) {
    bench.PauseTiming();
    st = table;
    if (redo) ShuffleBrackets(st, 1000, 0, false, false, 0);
    latest = 0;
    bench.ResumeTiming();
    if (redo)
      ShuffleBrackets(st, tries, 3, false, true, 10, pump);
    else
      ShuffleBrackets(st, tries, 0, false, false, 0, pump);
    ran += latest;
  }
  bench.counters["tries"] =
      benchmark::Counter(static_cast<double>(ran), benchmark::Counter::kAvgIterations);
  SetBracketSeedSource({});
}

void BM_ShuffleTypical(benchmark::State& s) {
  Shuffle(s, 60, 3, 1000, false);
}
void BM_RedoTypical(benchmark::State& s) {
  Shuffle(s, 60, 3, 7000, true);
}
void BM_ShuffleLarge(benchmark::State& s) {
  Shuffle(s, 300, 5, 1000, false);
}
void BM_RedoLarge(benchmark::State& s) {
  Shuffle(s, 300, 5, 7000, true);
}
void BM_RedoCrowded(benchmark::State& s) {
  Shuffle(s, 12, 0, 7000, true);
}

BENCHMARK(BM_ShuffleTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShuffleLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoCrowded)->Unit(benchmark::kMillisecond);

}  // namespace
