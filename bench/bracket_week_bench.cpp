// A large week of brackets played out: 8 sets of 40 brackets of 8 entrants drawn from
// 300 bowlers of a 50-team league, processed set by set, and the week's payout list built
// from them (which also writes the paid and refunded entrants' accounts). Later screens
// and reports process sets many times for one action; these figures are their base.
// A Debug build on the shared machine (load about 24) took 38 ms for the 8 sets and
// 50 ms for the payout list; most of a set's time is its registration list and week
// file read again, as every processing starts from the files. The results screen's
// opponent view of the week (every set processed once, 300 entrant lines) took 57 ms, one
// entrant's opponents 36 ms. The alive list by name before the games are bowled (every
// entrant alive in every bracket: 45 pages) took 258 ms (load about 26; target 1 s).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_league.h"
#include "brackets/bracket_account.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_opponents.h"
#include "brackets/bracket_reports.h"
#include "brackets/bracket_scoring.h"
#include "brackets/bracket_state.h"
#include "brackets/brackets_state.h"
#include "brackets/payout_list.h"
#include "compute/league_work.h"
#include "league/files/bowler_file.h"
#include "league/rosters/name_index.h"
#include "print/engine/print_engine.h"
#include "support/fake_paint_device.h"

namespace nrx {
namespace {

constexpr int kSets = 8;
constexpr int kBracketsPerSet = 40;
constexpr int kEntrants = 300;

struct TBracketWeek {
  bench::BenchLeague league{50, 6, 36, 3};

  explicit TBracketWeek(bool bowled = true) {
    if (bowled) league.EnterScores(1);
    // Every entrant registered in every set, as the results screen finds them.
    for (std::int16_t id = 1; id <= kEntrants; ++id) {
      TBowlerRec b;
      read_any_bowler(id, b);
      TBracketAccount a = BowlerAccount(b);
      for (std::size_t s = 0; s < kSets; ++s)
        a.Set(bracket_account::Entries[s], static_cast<std::uint8_t>(id <= 20 ? 2 : 1));
      SetBowlerAccount(b, a);
      WriteAnyBowler(id, b);
    }
    BuildAlphaList();
    TBracketBlock& block = Brackets().Block;
    ResetBracketFile(block);
    block.Header.Set(bracket_header::SetsInUse, static_cast<std::uint8_t>(kSets));
    const std::filesystem::path stem = OpenLeague().Files.Stem;
    for (int s = 1; s <= kSets; ++s) {
      TBracketDef& d = block.Def(s);
      d.Set(bracket_def::Enabled, std::uint8_t{1});
      d.Set(bracket_def::StartGame, std::uint8_t{1});
      d.Set(bracket_def::TieRule, static_cast<std::uint8_t>(s % 2));
      d.Set(bracket_def::EntryFee, std::int32_t{500});
      d.Set(bracket_def::PlacesPaid, std::uint8_t{2});
      d.Set(bracket_def::PayoutTable[9], std::int32_t{2500});
      d.Set(bracket_def::PayoutTable[18], std::int32_t{1000});
      d.Set(bracket_def::PayoutTable[0], std::int32_t{500});
      TBracketState& st = Brackets().Process;
      st = TBracketState{};
      TBracketStateHeader& h = st.Header;
      h.Set(bracket_state::Definition, d.bytes);
      h.Set(bracket_state::Week, std::uint8_t{1});
      h.Set(bracket_state::SetNumber, static_cast<std::uint8_t>(s));
      h.Set(bracket_state::Locked, std::uint8_t{1});
      h.Set(bracket_state::RegisteredCount, static_cast<std::int16_t>(kEntrants));
      for (std::size_t n = 1; n <= kEntrants; ++n) {
        h.Set(bracket_state::EntrantId[n], static_cast<std::int32_t>(n));
        h.Set(bracket_state::EntrantEntries[n], static_cast<std::uint8_t>(n <= 20 ? 2 : 1));
      }
      h.Set(bracket_state::BracketCount, static_cast<std::uint16_t>(kBracketsPerSet));
      h.Set(bracket_state::EntriesPlaced, std::int32_t{kBracketsPerSet * 8});
      h.Set(bracket_state::EntriesTotal, std::int32_t{kBracketsPerSet * 8 + 4});
      for (std::size_t k = 0; k < 4; ++k) {
        h.Set(bracket_state::RefundEntrant[k], static_cast<std::uint16_t>(50 + 10 * k + s));
        h.Set(bracket_state::RefundEntries[k], std::uint8_t{1});
      }
      for (int b = 0; b < kBracketsPerSet; ++b)
        for (int j = 0; j < 8; ++j)
          st.Brackets[static_cast<std::size_t>(b)][static_cast<std::size_t>(j)] =
              static_cast<std::int16_t>((b * 8 + j + 37 * s) % kEntrants + 1);
      SaveWeekBracketFile(st, stem);
      SetShuffledFlag(1, s, true);
    }
  }
};

void BM_ProcessLargeWeek(benchmark::State& state) {
  TBracketWeek week;
  std::int64_t takeIn = 0;
  for (auto _ : state)
    for (int s = 1; s <= kSets; ++s) takeIn += ProcessBracketSet(1, s);
  benchmark::DoNotOptimize(takeIn);
  state.counters["finished"] = static_cast<double>(std::count_if(
      Brackets().SetBrackets[0].begin(), Brackets().SetBrackets[0].end(),
      [](const TBracketObject& b) { return b.Get(bracket_object::PlayStatus) == 99; }));
}
BENCHMARK(BM_ProcessLargeWeek)->Unit(benchmark::kMillisecond);

void BM_BuildPayoutList(benchmark::State& state) {
  TBracketWeek week;
  for (auto _ : state)
    if (BuildPayoutList(1) != 0) state.SkipWithError("the payout list was not built");
  state.counters["entrants"] = static_cast<double>(Brackets().Payouts.List.size());
}
BENCHMARK(BM_BuildPayoutList)->Unit(benchmark::kMillisecond);

// The results screen's opponent view of the week: every set processed once, one line an
// entrant with its counters, the Active flags stored; then one entrant's opponents.
void BM_BuildOpponentView(benchmark::State& state) {
  TBracketWeek week;
  TOpponentView view;
  for (auto _ : state)
    if (BuildOpponentView(1, 1, view) != 0) state.SkipWithError("the view was not built");
  state.counters["entrants"] = static_cast<double>(view.EntrantLines.size());
}
BENCHMARK(BM_BuildOpponentView)->Unit(benchmark::kMillisecond);

void BM_ShowOpponents(benchmark::State& state) {
  TBracketWeek week;
  TOpponentView view;
  BuildOpponentView(1, 1, view);
  std::size_t lines = 0;
  for (auto _ : state) lines = BuildOpponentLines(1, 1, view.EntrantLines.front()).size();
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ShowOpponents)->Unit(benchmark::kMillisecond);

// The alive list by name of the week: the opponent view as the results screen holds it,
// each set processed and walked once, a row per live match-up, recorded for the preview.
void BM_AliveList(benchmark::State& state) {
  // Before the games everyone has a known opponent in every bracket.
  TBracketWeek week(false);
  // Measured with a fixed advance a character, printed on a fake printer.
  test::FakePaintDevice metrics{96}, printer{300};
  ResetPrintEngine();
  PrintEngine().SetTextMetrics(&metrics);
  PrintEngine().SetPrinter(&printer);
  PrintEngine().PrnDefaults();
  TOpponentView view;
  BuildOpponentView(1, 1, view);
  for (auto _ : state) PrintBracketListReport(7, true, &view);
  state.counters["pages"] = static_cast<double>(PrintEngine().TotalPages);
  ResetPrintEngine();
}
BENCHMARK(BM_AliveList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx
