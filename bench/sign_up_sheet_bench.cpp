// "Team Sign-up Sheets" recorded without a preview, a sheet for each team with its
// bowlers' information filled in, on a typical league (40 teams of 6, argument 0) and one
// at the limit (166 teams of 6, argument 1), printed beside the goal (goal_ms).
#include <benchmark/benchmark.h>

#include "fees_bench_league.h"
#include "offscreen_bench_main.h"
#include "report_bench_engine.h"
#include "reports/forms/sign_up_sheet.h"

namespace nrx {
namespace {

void BM_TeamSignUpSheets(benchmark::State& state) {
  bench::FeesLeague league(bench::FeesSizeOf(state.range(0)));
  bench::TReportBenchEngine engine;
  const TPrintEngine& e = PrintEngine();
  for (auto _ : state) PrintSignUpSheet(1, true, kSignUpVerify, 11.0, "", false, 0);
  state.counters["pages"] = e.TotalPages;
  state.counters["items"] = static_cast<double>(e.Recording.Items.size());
  state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_TeamSignUpSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx

int main(int argc, char** argv) {
  return RunOffscreenBenchmarks(argc, argv);
}
