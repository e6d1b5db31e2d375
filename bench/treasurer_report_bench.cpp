// The year-to-date treasurer report of a league of 40 teams in week 36, recorded without
// a preview: the pay envelopes to date folded from every stored transaction, the cash
// receipts from a weekly fee line per week, the funds summary and the fees due.
#include <benchmark/benchmark.h>

#include "fees_bench_league.h"
#include "league/records/treasury_header.h"
#include "offscreen_bench_main.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "reports/treasury/treasurer_report.h"
#include "support/fake_paint_device.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

// A weekly fee line for each week played: every bowler paid the regular fee.
void StoreFeeLines() {
  for (int w = 1; w < bench::kWeek; ++w) {
    TPaymentRec p;
    ClearJournalRec(p);
    const std::int32_t paid = 1000 * bench::kTeams * bench::kBowlers;
    p.Set(payment::Week, static_cast<std::int8_t>(w));
    p.Set(payment::Type, payment::kWeeklyFee);
    p.Set(payment::Lineage[6], static_cast<std::int16_t>(bench::kTeams * bench::kBowlers));
    p.Set(payment::FeesApplied, paid);
    p.Set(payment::Income, paid);
    p.Set(payment::Items[0], paid);
    p.Set(payment::Items[1], paid);
    AddJournalLine(p);
  }
}

void BM_TreasurerReportToDate(benchmark::State& state) {
  bench::FeesLeague league;
  StoreFeeLines();
  ResetPrintEngine();
  TQtTextMetrics metrics{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  TPrintEngine& e = PrintEngine();
  e.SetTextMetrics(&metrics);
  e.SetPrinter(&printer);
  e.SetReportLog(&log);
  e.PrnDefaults();
  for (auto _ : state) PrintTreasurerReportToWeek(false, bench::kWeek);
  state.counters["pages"] = e.TotalPages;
  state.counters["items"] = static_cast<double>(e.Recording.Items.size());
  ResetPrintEngine();
}
BENCHMARK(BM_TreasurerReportToDate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx

int main(int argc, char** argv) {
  return RunOffscreenBenchmarks(argc, argv);
}
