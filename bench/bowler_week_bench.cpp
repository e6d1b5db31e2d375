// The bowler's weekly computation over a league at its limits: 996 bowlers (166 teams
// of 6) bowling 6 games, for one week and for a whole season of 99 weeks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "compute/bowler_parts.h"
#include "compute/bowler_week.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

// Every heap allocation of the program is counted, so that the week's computation can
// show that it makes none.
namespace {
std::size_t allocations = 0;
}

// The counting operators stay out of line: inlined into the benchmarks' registrations,
// GCC pairs the malloc and free inside them with the operators themselves and reports a
// mismatch where there is none.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace nrx {
namespace {

constexpr int kBowlers = 996;
constexpr int kGames = 6;
constexpr int kWeeks = 99;

void LimitRules() {
  TLeagueRules& r = OpenLeague().Rules;
  r.Clear();
  r.Set(rules::CurrentWeek, std::int16_t{1});
  r.Set(rules::NumWeeks, std::int16_t{kWeeks});
  r.Set(rules::GamesPerWeek, std::uint16_t{kGames});
  r.Set(rules::MaxScore, std::uint16_t{300});
  for (std::size_t c = 0; c < 5; ++c) {
    r.Set(rules::HdcpPercent[c], std::int16_t{90});
    r.Set(rules::HdcpBase[c], std::int16_t{220});
    r.Set(rules::HdcpMax[c], std::int16_t{999});
    r.Set(rules::VacancyScore[c], std::int16_t{120});
    r.Set(rules::DummyScore[c], std::int16_t{150});
    r.Set(rules::AbsenteePins[c], std::int16_t{10});
  }
  r.Set(rules::BookGames, std::int16_t{9});
  r.Set(rules::LeagueFlags2, std::uint8_t{0xD0});  // blended by game, 3-game sets
  r.Set(rules::HdcpScoresFromGame, std::int16_t{1});
  r.Set(rules::EstablishGames, std::int16_t{21});
  r.Set(rules::CurrentSplitPart, std::uint8_t{1});
  const std::int16_t games[] = {175, 200, 225}, series[] = {550, 600, 650};
  for (std::size_t i = 0; i < 3; ++i) {
    r.Set(rules::GameCountThresholds[i], games[i]);
    r.Set(rules::SeriesCountThresholds[i], series[i]);
  }
}

// A fixed spread of scores and codes: most games bowled, some absent or vacant.
void EnterWeek(TBowlerRec& b, int id, int week) {
  static constexpr char kCodes[] = "SSSSSSSSSSSSSSAV";
  for (std::size_t g = 1; g <= kGames; ++g) {
    const int n = id * 31 + week * 17 + static_cast<int>(g) * 7;
    b.Set(bowler::GameCode[g], kCodes[n % 16]);
    b.Set(bowler::GameScore[g], static_cast<std::int16_t>(120 + n * 37 % 160));
  }
}

std::vector<TBowlerRec> League() {
  std::vector<TBowlerRec> league(kBowlers);
  for (int i = 0; i < kBowlers; ++i) {
    TBowlerRec& b = league[static_cast<std::size_t>(i)];
    ClearBowler(b);
    b.Set(bowler::ID, static_cast<std::int16_t>(i + 1));
    b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(i / 6 + 1));
    b.Set(bowler::Status, ' ');
    b.Set(bowler::SexClass, static_cast<std::uint8_t>(i % 2 + 1));
    b.Set(bowler::EffectiveBookAverage, static_cast<std::int16_t>(140 + i % 60));
    EnterWeek(b, i + 1, 1);
  }
  return league;
}

void BM_OneWeek(benchmark::State& state) {
  LimitRules();
  std::vector<TBowlerRec> league = League();
  const std::size_t before = allocations;
  for (auto _ : state) {
    for (TBowlerRec& b : league) ProcessBowlerWeek(b);
    benchmark::DoNotOptimize(league.data());
  }
  state.counters["allocations"] = static_cast<double>(allocations - before);
  state.SetItemsProcessed(state.iterations() * kBowlers);
}
BENCHMARK(BM_OneWeek)->Unit(benchmark::kMicrosecond);

// Every week: enter, compute, close; the carried totals grow to a full season.
void BM_Season(benchmark::State& state) {
  LimitRules();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TBowlerRec> league = League();
    state.ResumeTiming();
    for (int week = 1; week <= kWeeks; ++week) {
      OpenLeague().Rules.Set(rules::CurrentWeek, static_cast<std::int16_t>(week));
      for (int i = 0; i < kBowlers; ++i) {
        TBowlerRec& b = league[static_cast<std::size_t>(i)];
        EnterWeek(b, i + 1, week);
        ProcessBowlerWeek(b);
        StartBowlerPart(b, 1, true, false);
      }
    }
    benchmark::DoNotOptimize(league.data());
  }
  state.SetItemsProcessed(state.iterations() * kBowlers * kWeeks);
}
BENCHMARK(BM_Season)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx
