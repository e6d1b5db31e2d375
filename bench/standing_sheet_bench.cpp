// The week's standing sheet built for its page file with the Qt metrics: the team
// standings by division and the prize fund block, for a league of 32 teams of 5 in
// five divisions (33 weeks) and for the limit league of 166 teams of 6 (99 weeks), each
// with week 1 entered and computed. Targets: under 150 ms and under 1 s.
//
// Arguments: teams, bowlers per team, weeks, divisions.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_league.h"
#include "foundation/program_globals.h"
#include "foundation/style_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "offscreen_bench_main.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "print/ui/report_fonts.h"
#include "reports/standing/report_heading.h"
#include "reports/standing/standing_sheet.h"
#include "reports/style_fields.h"
#include "support/fake_paint_device.h"

namespace {

using namespace nrx;

// The standings style: place, team number and name, points won and lost, the team's
// average and handicap.
void DefineStandingsStyle() {
  ReportStyles() = TReportStyles{};
  ReportStyles().Loaded = true;
  TReportStyle& s = ReportStyles().Styles[40];
  const int items[] = {108, 102, 100, 120, 121, 104, 106};
  for (std::size_t i = 0; i < std::size(items); ++i)
    s.Set(report_style::Items[i], static_cast<std::uint8_t>(items[i]));
  s.Set(report_style::Across, std::int16_t{1});
}

void BM_BuildStandingSheet(benchmark::State& state) {
  bench::BenchLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                            static_cast<int>(state.range(2)), 3, static_cast<int>(state.range(3)));
  league.EnterScores(1);
  bench::BenchLeague::Recompute();

  ResetPrintEngine();
  TPrintEngine& e = PrintEngine();
  TQtTextMetrics metrics(96, 96);
  e.SetTextMetrics(&metrics);
  TReportLogLines log;
  e.SetReportLog(&log);
  test::FakePaintDevice printer(300);
  e.SetPrinter(&printer);
  // The program's and the sheet's font and graphics sets are kept beside the league.
  Program().SystemFolder = league.Folder();
  Program().FontGraphicsStem = league.Folder() / "nrx2k4";
  e.PrnDefaults();
  TFontSetRec fonts;
  InitFactoryFontSet(fonts);
  e.ApplyFontSet(fonts.Get(font_set::FontEntries));
  TLeagueReportHeading heading(e);
  e.SetReportHeading(&heading);
  DefineStandingsStyle();
  InstallLeagueStyleFields();

  TLeagueRules& r = OpenLeague().Rules;
  const int order[] = {5, 16, 11};
  for (std::size_t p = 0; p < std::size(order); ++p)
    r.Set(rules::SheetItemOrder[p + 1], static_cast<std::uint8_t>(order[p]));
  r.Set(rules::StandingsStyle, std::uint8_t{41});
  r.Set(rules::ScoresEnteredCopy, std::uint8_t{1});
  StoreStandingSetup(1);

  for (auto _ : state) PrintStandingSheet(1, 0, 1, 1, 1, 0, 11);
  state.counters["pages"] = e.TotalPages;
  state.counters["items"] = static_cast<double>(e.Recording.ItemCount());
  SetStyleFieldSource(nullptr);
  ResetPrintEngine();
}

BENCHMARK(BM_BuildStandingSheet)
    ->Args({32, 5, 33, 5})
    ->Args({166, 6, 99, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunOffscreenBenchmarks(argc, argv);
}
