// Leaving one team of the weekly fees for another (the shown team saved with a payment
// typed, the next one loaded), closing the screen after a payment in week 1, and building
// the "Team Payment Summary" tab, in a league whose season so far is stored as fee
// transactions (one a bowler and one a team each week): typical (40 teams of 6 in week 36,
// argument 0) and at the limit (166 teams of 6 in week 95, argument 1). Each figure is
// printed beside its goal (goal_ms).
#include <benchmark/benchmark.h>

#include <string>

#include "fees_bench_league.h"
#include "treasury/fee_entry.h"
#include "treasury/payment_summary.h"
#include "treasury/team_money.h"
#include "treasury/weekly_fees_session.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {
namespace {

using bench::FeesLeague;
using bench::FeesSizeOf;

// Every screen command's goal at the limit size.
constexpr double kGoalMs = 100;

void BM_LeaveOneTeamForAnother(benchmark::State& state) {
  FeesLeague league(FeesSizeOf(state.range(0)));
  const int kTeams = league.Size().Teams, kWeek = league.Size().Week;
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
  state.counters["lastweekpaid"] = WeeklyFeesSet().Work.WeekTotals[kWeek - 1].Paid;
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_LeaveOneTeamForAnother)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Closing the screen after one payment typed in week 1: the save, the weekly fee line,
// and the verify that posts every week from 1 to the treasurer's week again. The goal is
// under 100 ms. A Release build took about 260 ms on the typical league while the verify
// loaded every team twice and saved it twice, copying the whole work for each save;
// loading and saving each team once, about 85 ms (writing the same bytes).
void BM_CloseAfterAPaymentInWeekOne(benchmark::State& state) {
  FeesLeague league(FeesSizeOf(state.range(0)));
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
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_CloseAfterAPaymentInWeekOne)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The "Team Payment Summary" tab built for the shown week (second argument 0: every team
// of that week) and for one team week by week (1).
void BM_PaymentSummaryTab(benchmark::State& state) {
  FeesLeague league(FeesSizeOf(state.range(0)));
  const bool byWeek = state.range(1) == 0;
  TPaymentSummary summary;
  for (auto _ : state)
    BuildTeamPaymentSummary(summary, byWeek, league.Size().Week - 1, 1, "Team 1");
  state.counters["rows"] = summary.Rows;
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_PaymentSummaryTab)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx
