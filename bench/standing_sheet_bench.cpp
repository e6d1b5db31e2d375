// The week's standing sheet built for its page file with the Qt metrics: the team
// standings by division and the prize fund block, for a league of 32 teams of 5 in
// five divisions (33 weeks) and for the limit league of 166 teams of 6 (99 weeks), each
// with week 1 entered and computed. Targets: under 150 ms and under 1 s. The setup
// screen's sample of the 32-team sheet: under 100 ms.
//
// Arguments: teams, bowlers per team, weeks, divisions.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdint>
#include <memory>

#include "bench_league.h"
#include "foundation/program_globals.h"
#include "foundation/style_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "offscreen_bench_main.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "print/ui/qt_paint_device.h"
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

// The league of the arguments with week 1 computed, the engine measuring with the Qt
// metrics and the printed layout holding the standings and the prize fund.
class TSheetBench {
 public:
  explicit TSheetBench(const benchmark::State& state)
      : league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
               static_cast<int>(state.range(2)), 3, static_cast<int>(state.range(3))) {
    league.EnterScores(1);
    bench::BenchLeague::Recompute();

    ResetPrintEngine();
    TPrintEngine& e = PrintEngine();
    e.SetTextMetrics(&metrics);
    e.SetReportLog(&log);
    e.SetPrinter(&printer);
    // The program's and the sheet's font and graphics sets are kept beside the league.
    Program().SystemFolder = league.Folder();
    Program().FontGraphicsStem = league.Folder() / "nrx2k4";
    e.PrnDefaults();
    TFontSetRec fonts;
    InitFactoryFontSet(fonts);
    e.ApplyFontSet(fonts.Get(font_set::FontEntries));
    heading = std::make_unique<TLeagueReportHeading>(e);
    e.SetReportHeading(heading.get());
    DefineStandingsStyle();
    InstallLeagueStyleFields();

    TLeagueRules& r = OpenLeague().Rules;
    const int order[] = {5, 16, 11};
    for (std::size_t p = 0; p < std::size(order); ++p)
      r.Set(rules::SheetItemOrder[p + 1], static_cast<std::uint8_t>(order[p]));
    r.Set(rules::StandingsStyle, std::uint8_t{41});
    r.Set(rules::ScoresEnteredCopy, std::uint8_t{1});
    StoreStandingSetup(1);
  }
  ~TSheetBench() {
    SetStyleFieldSource(nullptr);
    ResetPrintEngine();
  }
  TSheetBench(const TSheetBench&) = delete;
  TSheetBench& operator=(const TSheetBench&) = delete;

  void Count(benchmark::State& state) const {
    state.counters["pages"] = PrintEngine().TotalPages;
    state.counters["items"] = static_cast<double>(PrintEngine().Recording.ItemCount());
  }

  bench::BenchLeague league;
  TQtTextMetrics metrics{96, 96};
  TReportLogLines log;
  test::FakePaintDevice printer{300};
  std::unique_ptr<TLeagueReportHeading> heading;  // of the engine made above
};

void BM_BuildStandingSheet(benchmark::State& state) {
  TSheetBench sheet(state);
  for (auto _ : state) PrintStandingSheet(1, 0, 1, 1, 1, 0, 11);
  sheet.Count(state);
}

// The setup screen's live sample: the sheet built for its page file and page 1 drawn at
// the sample scale onto a picture, as every tab or layout switch does. Target: under
// 100 ms for the 32-team league.
void BM_StandingSetupSample(benchmark::State& state) {
  TSheetBench sheet(state);
  QImage page(int(8.5f * 96 * kStandingSampleScale), int(14.0f * 96 * kStandingSampleScale),
              QImage::Format_RGB32);
  page.setDotsPerMeterX(3780);
  page.setDotsPerMeterY(3780);
  auto device = PaintOnImage(page);
  SetStandingSampleDevice(device.get());
  for (auto _ : state) {
    page.fill(Qt::white);
    PrintStandingSheet(1, 0, 1, 0, 0, 0, 11);
  }
  SetStandingSampleDevice(nullptr);
  sheet.Count(state);
}

BENCHMARK(BM_BuildStandingSheet)
    ->Args({32, 5, 33, 5})
    ->Args({166, 6, 99, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingSetupSample)->Args({32, 5, 33, 5})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunOffscreenBenchmarks(argc, argv);
}
