// The year-to-date treasurer report, recorded without a preview: the pay envelopes to
// date folded from every stored transaction, the cash receipts from a weekly fee line per
// week, the funds summary and the fees due; of a typical league (40 teams of 6 in week 36,
// argument 0) and one at the limit (166 teams of 6 in week 95, about 94,000 bowler
// transactions, argument 1), printed beside the goal (goal_ms).
#include <benchmark/benchmark.h>

#include "fees_bench_league.h"
#include "league/records/treasury_header.h"
#include "offscreen_bench_main.h"
#include "report_bench_engine.h"
#include "reports/treasury/treasurer_report.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

// A weekly fee line for each week played: every bowler paid the regular fee.
void StoreFeeLines(const bench::TFeesSize& size) {
  for (int w = 1; w < size.Week; ++w) {
    TPaymentRec p;
    ClearJournalRec(p);
    const std::int32_t paid = 1000 * size.Teams * size.Bowlers;
    p.Set(payment::Week, static_cast<std::int8_t>(w));
    p.Set(payment::Type, payment::kWeeklyFee);
    p.Set(payment::Lineage[6], static_cast<std::int16_t>(size.Teams * size.Bowlers));
    p.Set(payment::FeesApplied, paid);
    p.Set(payment::Income, paid);
    p.Set(payment::Items[0], paid);
    p.Set(payment::Items[1], paid);
    AddJournalLine(p);
  }
}

void BM_TreasurerReportToDate(benchmark::State& state) {
  bench::FeesLeague league(bench::FeesSizeOf(state.range(0)));
  StoreFeeLines(league.Size());
  bench::TReportBenchEngine engine;
  const TPrintEngine& e = PrintEngine();
  for (auto _ : state) PrintTreasurerReportToWeek(false, league.Size().Week);
  state.counters["pages"] = e.TotalPages;
  state.counters["goal_ms"] = 100;
  state.counters["items"] = static_cast<double>(e.Recording.Items.size());
}
BENCHMARK(BM_TreasurerReportToDate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx

int main(int argc, char** argv) {
  return RunOffscreenBenchmarks(argc, argv);
}
