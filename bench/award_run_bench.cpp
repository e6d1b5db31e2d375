// The weekly award run over a league's bowler file in its week 20, against the floor of
// the same run's file work alone: every bowler record read and written and the award
// file loaded and saved, in one guarded change. The league files live in a memory-backed
// folder when the system has one (/dev/shm).
//
// Arguments: teams, bowlers per team, games. A typical league is 32 teams of 5 with 3
// games; the limit one 999 bowlers (333 teams of 3) with 6 games.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "bench_folder.h"
#include "compute/pair_work.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_change.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "support/test_league_events.h"

namespace {

using namespace nrx;

constexpr int kWeek = 20;

class AwardLeague {
 public:
  AwardLeague(int teams, int perTeam, int games) {
    folder_ = bench::MakeBenchFolder("award-bench");
    PrepareLeagueFiles(folder_, "BENCH");
    InstallLeagueEvents(&events_);
    InstallBracketsPort(&brackets_);
    TLeagueRules& r = OpenLeague().Rules;
    r.Clear();
    r.Set(rules::NextBowlerID, std::int16_t{1});
    r.Set(rules::CurrentWeek, static_cast<std::int16_t>(kWeek));
    r.Set(rules::NumWeeks, std::int16_t{33});
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    r.Set(rules::GamesPerWeek, static_cast<std::uint16_t>(games));
    r.Set(rules::LeagueFlags1, std::uint8_t{0x08 | 0x10});  // ABC and WIBC
    r.Set(rules::SexClassSwitch[0], std::uint8_t{1});
    r.Set(rules::SexClassSwitch[1], std::uint8_t{1});
    for (std::size_t w = 0; w < OpenLeague().Weeks.size(); ++w)
      OpenLeague().Weeks[w].Set(week::WeekDate, static_cast<std::int32_t>(45173 + 7 * w));
    RefreshRulesDerived(r);
    ClearNameIndex();
    LeagueOpenState().LeagueOpen = true;
    TeamSides().RecomputeOnRead = false;
    for (int t = 1; t <= teams; ++t)
      for (int p = 1; p <= perTeam; ++p) AddBowler(t, p, games);
    TeamSides().RecomputeOnRead = true;
    Awards() = TAwardsState{};
  }
  ~AwardLeague() {
    CloseLeagueFiles();
    LeagueOpenState() = TLeagueOpenState{};
    InstallLeagueEvents(nullptr);
    InstallBracketsPort(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  // A bowler with 57 games before the week and this week's games, some of them
  // award scores.
  static void AddBowler(int t, int p, int games) {
    using namespace bowler;
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    b.Set(FirstName, "First" + std::to_string(p));
    b.Set(LastName, "Last" + std::to_string(t));
    b.Set(TeamNumber, static_cast<std::uint8_t>(t));
    b.Set(Status, ' ');
    b.Set(SexClass, static_cast<std::uint8_t>(1 + p % 2));
    const int average = 130 + (t * 7 + p * 13) % 60;
    b.Set(BookAverage, static_cast<std::int16_t>(average));
    b.Set(EnteringWeekAverage, static_cast<std::int16_t>(average));
    b.Set(CurrentGameAverage, static_cast<std::int16_t>(average));
    b.Set(InBlock(0, bowler_block::Games), std::int32_t{57});
    b.Set(InBlock(0, bowler_block::Pins), std::int32_t{57 * average});
    int pins = 0;
    for (int g = 1; g <= games; ++g) {
      const auto gi = static_cast<std::size_t>(g);
      const int score = 120 + (t * 31 + p * 17 + g * 29) % 140;
      b.Set(GameScore[gi], static_cast<std::int16_t>(score));
      b.Set(GameCode[gi], 'S');
      b.Set(GameAverage[gi], static_cast<std::int16_t>(average));
      b.Set(RunningGames[gi - 1], static_cast<std::uint16_t>(57 + g - 1));
      if (g <= 6) b.Set(SetScores[gi - 1], static_cast<std::int16_t>(score));
      pins += score;
    }
    b.Set(SetTotals[0], static_cast<std::int16_t>(b.Get(SetScores[0]) + b.Get(SetScores[1]) +
                                                  b.Get(SetScores[2])));
    b.Set(SetTotals[1], static_cast<std::int16_t>(b.Get(SetScores[3]) + b.Get(SetScores[4]) +
                                                  b.Get(SetScores[5])));
    b.Set(InBlock(9, bowler_block::Pins), std::int32_t{pins});
    b.Set(InBlock(9, bowler_block::ScratchSeries), b.Get(SetTotals[0]));
    WriteBowler(1, 0);
  }

  std::filesystem::path folder_;
  test::TTestLeagueEvents events_;
  test::TTestBracketsPort brackets_;
};

void BM_FindWeeklyAwards(benchmark::State& state) {
  AwardLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
  for (auto _ : state) benchmark::DoNotOptimize(FindWeeklyAwards());
  state.counters["awards"] = Awards().AwardList.Count();
}

// The run as a recompute makes it: inside the recompute's change and read cache, which
// keeps every bowler record already (the passes before the run read them all), the week
// unchanged since the run before.
void BM_FindWeeklyAwardsInRecompute(benchmark::State& state) {
  AwardLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
  FindWeeklyAwards();  // the run before, whose bowlers the memo keeps
  const int next = OpenLeague().Rules.Get(rules::NextBowlerID);
  for (auto _ : state) {
    state.PauseTiming();
    {
      TLeagueChange change;
      auto once = std::make_unique<TRecordReadCache>();
      RecFileReadAhead(OpenLeague().Files.Bowlers, 0, next);
      state.ResumeTiming();
      benchmark::DoNotOptimize(FindWeeklyAwards());
      state.PauseTiming();
      once.reset();
      change.Commit();
    }
    state.ResumeTiming();
  }
}

// The floor: the run's reads and writes of the bowler records and the award file.
void BM_BowlerAndAwardFilesAlone(benchmark::State& state) {
  AwardLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
  FindWeeklyAwards();  // an award file of the week's size
  for (auto _ : state) {
    TLeagueChange change;
    tAwardList& list = Awards().AwardList;
    list.LoadAllAwards();
    const int next = OpenLeague().Rules.Get(rules::NextBowlerID);
    for (int id = 1; id < next; ++id) {
      if (ReadBowler(2, 0, static_cast<std::int16_t>(id)) != 0) continue;
      WriteBowler(2, 0);
    }
    list.SaveAwards();
    benchmark::DoNotOptimize(change.Commit());
  }
}

BENCHMARK(BM_FindWeeklyAwards)->Args({32, 5, 3})->Args({333, 3, 6})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWeeklyAwardsInRecompute)
    ->Args({32, 5, 3})
    ->Args({333, 3, 6})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BowlerAndAwardFilesAlone)
    ->Args({32, 5, 3})
    ->Args({333, 3, 6})
    ->Unit(benchmark::kMillisecond);

}  // namespace
