// Leaving one team of the weekly fees for another (the shown team saved with a payment
// typed, the next one loaded), and closing the screen after a payment in week 1, in week 36 of a
// league of 40 teams of 6 bowlers whose season so far is stored as fee transactions: one a bowler
// and one a team each week.
#include <benchmark/benchmark.h>

#include <string>

#include "fees_bench_league.h"
#include "treasury/fee_entry.h"
#include "treasury/team_money.h"
#include "treasury/weekly_fees_session.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {
namespace {

using bench::FeesLeague;
using bench::kTeams;
using bench::kWeek;

void BM_LeaveOneTeamForAnother(benchmark::State& state) {
  FeesLeague league;
  int entry = 1;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TypeBowlerCell(1, kColCode, "R");
    ValidateBowlerCell();
    TypeBowlerCell(1, kColPaid, std::to_string(10 + ++n % 5) + ".00");
    ValidateBowlerCell();
    entry = entry % kTeams + 1;
    state.ResumeTiming();
    ReloadTeamAt(entry);
  }
  // What a load holds: the team's bowler lines and the paid weeks folded into them.
  state.counters["lines"] = WeeklyFeesSet().RowCount;
  state.counters["week35paid"] = WeeklyFeesSet().Work.WeekTotals[kWeek - 1].Paid;
}
BENCHMARK(BM_LeaveOneTeamForAnother)->Unit(benchmark::kMillisecond);

// Closing the screen after one payment typed in week 1: the save, the weekly fee line,
// and the verify that posts every week from 1 to the treasurer's week 36 again. The goal
// is under 100 ms. A Release build here took about 260 ms while the verify loaded every
// team twice and saved it twice, copying the whole work for each save; loading and saving
// each team once, it takes about 85 ms (writing the same bytes).
void BM_CloseAfterAPaymentInWeekOne(benchmark::State& state) {
  FeesLeague league;
  for (auto _ : state) {
    state.PauseTiming();
    WeeklyFeesSet().Work.ShownWeek = 1;
    ReloadTeamAt(1);
    TypeBowlerCell(1, kColPaid, "12.00");
    ValidateBowlerCell();
    state.ResumeTiming();
    if (SaveWeeklyFeesOnClose() != 0) state.SkipWithError("the close was refused");
  }
  state.counters["journal"] = Treasury().Header.Get(treasury::JournalCount);
}
BENCHMARK(BM_CloseAfterAPaymentInWeekOne)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nrx
