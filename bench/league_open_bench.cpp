// Opening and closing a league at its limits, and the recompute after one changed
// score on a typical league (32 teams of 5, 33 weeks, 3 games) and a limit-sized one
// (166 teams of 6, 99 weeks, 6 games), without and with the weekly award run the
// program runs after it, and with nothing kept (what the save journal adds), beside the
// floor of the store reading and writing every team and bowler record once (guarded as
// a command saves, and bare). Each recompute prints its mean time over the floor measured
// in the same run right after it (x_floor; goal 2), the guarded floor its own over the
// bare one (goal 1.2), and the guarded floor with every bowler changed beside the bare
// one. The files are in a memory-backed folder (/dev/shm) unless
// NRX_BENCH_ON_DISK=1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "awards/award_events.h"
#include "bench_folder.h"
#include "compute/computation_events.h"
#include "compute/pair_work.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/save_guard.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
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

// The computation with the real award run, the rest as the tests have them.
class TAwardedEvents final : public TComputationEvents,
                             public test::TTestBowlerDatabaseEvents,
                             public test::TTestOtherEvents,
                             public test::TTestWeekArchiveEvents,
                             public TAwardEvents,
                             public TLeagueEvents {};

struct TLeagueSize {
  int Teams, Bowlers, Weeks, Games;
};

// A league of the given size in a fresh folder, left open with a week of scores.
class BenchLeague {
 public:
  explicit BenchLeague(const TLeagueSize& s, bool withAwards = false) : size_(s) {
    SetMessagePort(&quiet_);
    folder_ = bench::MakeBenchFolder("bench-" + std::to_string(s.Teams));
    TProgramGlobals& program = Program();
    program.ProgramFolder = folder_ / "program";
    program.SystemFolder = program.ProgramFolder / "system_files";
    program.ReportDefinitionFile = program.SystemFolder / "nrx2k4.rpt";
    program.CenterLanes = 200;
    fs::create_directories(program.SystemFolder);
    if (withAwards)
      InstallLeagueEvents(&awarded_);
    else
      InstallLeagueEvents(&events_);
    InstallBracketsPort(&brackets_);

    Open_League(folder_, "BENCH", true, false);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(s.Teams));
    r.Set(rules::BowlersPerTeam, static_cast<std::uint16_t>(s.Bowlers));
    r.Set(rules::GamesPerWeek, static_cast<std::uint16_t>(s.Games));
    r.Set(rules::NumWeeks, static_cast<std::int16_t>(s.Weeks));
    for (std::size_t g = 0; g < 6; ++g) r.Set(rules::GamePoints[g], std::int16_t{1});
    Create_League();
    r.Set(rules::CurrentWeek, static_cast<std::int16_t>(s.Weeks));
    for (int t = 1; t <= s.Teams; ++t) {
      ReadTeamBowlers(1, t);
      for (int j = 1; j <= s.Bowlers; ++j) {
        TBowlerRec& b = SlotBowler(1, j);
        b.Set(bowler::IsVacancyRecord, std::uint8_t{0});
        // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
        NRX_GCC12_STRING_COPY_BEGIN;
        b.Set(bowler::FirstName, "B" + std::to_string(j));
        NRX_GCC12_STRING_COPY_END;
        b.Set(bowler::LastName, "Team" + std::to_string(t));
        b.Set(bowler::SexClass, std::uint8_t{1});
        b.Set(bowler::BookAverage, std::int16_t{160});
        b.Set(bowler::InBlock(0, bowler_block::Pins), 160 * s.Games * (s.Weeks - 1));
        b.Set(bowler::InBlock(0, bowler_block::Games), s.Games * (s.Weeks - 1));
        for (int g = 1; g <= s.Games; ++g) {
          b.Set(bowler::GameCode[static_cast<std::size_t>(g)], 'S');
          b.Set(bowler::GameScore[static_cast<std::size_t>(g)],
                static_cast<std::int16_t>(120 + (t * 7 + j * 13 + g * 29) % 120));
        }
      }
      SaveTeamSlot(1);
    }
    r.Set(rules::NeedsRecompute, std::uint8_t{255});
    Close_League();
    Open_League(folder_, "BENCH", false, false);
  }
  ~BenchLeague() {
    Close_League();
    ClearOpenLeague();
    InstallLeagueEvents(nullptr);
    InstallBracketsPort(nullptr);
    std::error_code ec;
    fs::remove_all(folder_, ec);
    SetMessagePort(nullptr);
  }

  void ChangeOneScore(int n) {
    ReadTeamBowlers(1, 1);
    SlotBowler(1, 1).Set(bowler::GameScore[1], static_cast<std::int16_t>(150 + n % 50));
    SaveTeamSlot(1);
    OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  }
  // Every team and its roster read and written once by the store alone, as one saved
  // change as a command makes it.
  void ReadAndWriteAll() {
    TLeagueChange change;
    ReadAndWriteEach();
    change.Commit();
  }
  // The same bare: a guard over no folder, which the saves join, keeps nothing.
  void ReadAndWriteAllUnguarded() {
    TSaveGuard none({});
    ReadAndWriteEach();
  }
  // The same with every bowler changed (a write that changes nothing is not made, so
  // this is what the journal costs when a change touches every record).
  void ReadChangeAndWriteAll(int n) {
    TLeagueChange change;
    ReadAndWriteEach(n);
    change.Commit();
  }
  void ReadAndWriteEach(int changed = 0) {
    for (int t = 1; t <= size_.Teams; ++t) {
      ReadTeamRoster(1, t);
      if (changed != 0)
        for (int j = 1; j <= size_.Bowlers; ++j)
          SlotBowler(1, j).Set(bowler::WinPercent, static_cast<float>(changed));
      StoreTeamSlot(1);
    }
  }
  const fs::path& Folder() const { return folder_; }

 private:
  TLeagueSize size_;
  QuietMessages quiet_;
  fs::path folder_;
  test::TComputedLeagueEvents events_;
  TAwardedEvents awarded_;
  test::TTestBracketsPort brackets_;
};

constexpr TLeagueSize kTypical{32, 5, 33, 3};
constexpr TLeagueSize kLimit{166, 6, 99, 6};

const TLeagueSize& SizeOf(const benchmark::State& state) {
  return state.range(0) == 0 ? kTypical : kLimit;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The floor of the league, in ms, guarded as a command saves or bare: the fastest of
// seven runs.
double FloorMs(BenchLeague& league, bool guarded) {
  double best = 1e300;
  for (int i = 0; i < 7; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (guarded)
      league.ReadAndWriteAll();
    else
      league.ReadAndWriteAllUnguarded();
    best = std::min(best, MsSince(start));
  }
  return best;
}

// The mean of the timed runs beside the bare floor.
void PrintBesideFloor(benchmark::State& state, double totalMs, double floorMs, double goal) {
  const double mean =
      state.iterations() > 0 ? totalMs / static_cast<double>(state.iterations()) : 0;
  state.counters["floor_ms"] = floorMs;
  state.counters["x_floor"] = floorMs > 0 ? mean / floorMs : 0;
  state.counters["goal_x"] = goal;
}

void BM_OpenAndClose(benchmark::State& state) {
  BenchLeague league(SizeOf(state));
  Close_League();
  for (auto _ : state) {
    Open_League(league.Folder(), "BENCH", false, false);
    Close_League();
  }
  Open_League(league.Folder(), "BENCH", false, false);
}
BENCHMARK(BM_OpenAndClose)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecomputeAfterOneScore(benchmark::State& state) {
  BenchLeague league(SizeOf(state), state.range(1) != 0);
  int n = 0;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    league.ChangeOneScore(++n);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    RecomputeLeagueIfChanged();
    total += MsSince(start);
  }
  PrintBesideFloor(state, total, FloorMs(league, true), 2.0);
}
// Second argument 1: with the award run.
BENCHMARK(BM_RecomputeAfterOneScore)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// The same recompute with nothing kept: what the save journal adds to it.
void BM_RecomputeUnguarded(benchmark::State& state) {
  BenchLeague league(SizeOf(state));
  int n = 0;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    league.ChangeOneScore(++n);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    TSaveGuard none({});
    RecomputeLeagueIfChanged();
    total += MsSince(start);
  }
  PrintBesideFloor(state, total, FloorMs(league, false), 2.0);
}
BENCHMARK(BM_RecomputeUnguarded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecordFloor(benchmark::State& state) {
  BenchLeague league(SizeOf(state));
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    league.ReadAndWriteAll();
    total += MsSince(start);
  }
  PrintBesideFloor(state, total, FloorMs(league, false), 1.2);
}
BENCHMARK(BM_RecordFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every bowler written with a change, guarded, beside the bare floor (no goal: the
// figure shows what keeping the old bytes of every record costs).
void BM_RecordFloorAllChanged(benchmark::State& state) {
  BenchLeague league(SizeOf(state));
  int n = 0;
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    league.ReadChangeAndWriteAll(++n);
    total += MsSince(start);
  }
  const double bare = FloorMs(league, false);
  const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
  state.counters["floor_ms"] = bare;
  state.counters["x_floor"] = bare > 0 ? mean / bare : 0;
}
BENCHMARK(BM_RecordFloorAllChanged)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecordFloorUnguarded(benchmark::State& state) {
  BenchLeague league(SizeOf(state));
  for (auto _ : state) league.ReadAndWriteAllUnguarded();
}
BENCHMARK(BM_RecordFloorUnguarded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx
