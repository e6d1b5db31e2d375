// Opening a limit-sized league: building the name index and the Bowler Search list
// from the bowlers file, and reading every bowler, with the files warm in the cache:
// as the program reads them after the open (each bowler's week recomputed on reading)
// and by the store alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench_folder.h"
#include "compute/league_work.h"
#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace {

using namespace nrx;

constexpr int kTeams = 166;
constexpr int kBowlersPerTeam = 6;  // 996 bowlers, near the limit of 999

class LimitLeague {
 public:
  LimitLeague() {
    folder_ = bench::MakeBenchFolder("name-index-bench", false);
    PrepareLeagueFiles(folder_, "LIMIT");
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NextBowlerID, std::int16_t{1});
    r.Set(rules::CurrentWeek, std::int16_t{1});
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(kTeams));
    r.Set(rules::NumBowlerDivisions, std::uint16_t{1});
    r.Set(rules::SexClassSwitch[0], std::uint8_t{1});
    r.Set(rules::SexClassSwitch[1], std::uint8_t{1});
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{45173});
    ClearNameIndex();
    for (int t = 1; t <= kTeams; ++t)
      for (int p = 1; p <= kBowlersPerTeam; ++p) {
        TBowlerRec& b = SlotBowler(1, p);
        ClearBowler(b);
        b.Set(bowler::FirstName, "First" + std::to_string(p));
        b.Set(bowler::LastName, std::string(1, static_cast<char>('A' + (t * 7 + p) % 26)) + "ast" +
                                    std::to_string(t));
        b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(t));
        b.Set(bowler::SexClass, static_cast<std::uint8_t>(1 + p % 2));
        b.Set(bowler::Birthday, std::int32_t{30000 + t * 10 + p});
        WriteBowler(1, p);
      }
    BuildAlphaList();  // warms the file set
  }
  ~LimitLeague() {
    CloseLeagueFiles();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

LimitLeague& League() {
  static LimitLeague league;
  return league;
}

void BM_BuildNameIndex(benchmark::State& state) {
  League();
  for (auto _ : state) {
    ClearNameIndex();
    benchmark::DoNotOptimize(BuildAlphaList());
  }
  state.counters["bowlers"] = BowlerSearchList().TotalBowlers;
}
BENCHMARK(BM_BuildNameIndex)->Unit(benchmark::kMillisecond);

void BM_ReadAllBowlers(benchmark::State& state) {
  League();
  const int last = OpenLeague().Rules.Get(rules::NextBowlerID) - 1;
  for (auto _ : state)
    for (int id = 1; id <= last; ++id)
      benchmark::DoNotOptimize(ReadBowler(1, 1, static_cast<std::int16_t>(id)));
  state.SetItemsProcessed(state.iterations() * last);
}
BENCHMARK(BM_ReadAllBowlers)->Unit(benchmark::kMillisecond);

void BM_ReadAllBowlersStored(benchmark::State& state) {
  League();
  const int last = OpenLeague().Rules.Get(rules::NextBowlerID) - 1;
  for (auto _ : state)
    for (int id = 1; id <= last; ++id)
      benchmark::DoNotOptimize(ReadSlotBowler(1, 1, static_cast<std::int16_t>(id)));
  state.SetItemsProcessed(state.iterations() * last);
}
BENCHMARK(BM_ReadAllBowlersStored)->Unit(benchmark::kMillisecond);

}  // namespace
