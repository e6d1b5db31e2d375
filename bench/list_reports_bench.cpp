// The ranked lists of a league at its limit of 1000 bowlers: the high-average places
// selected, the row table built from the ranked list and printed in a style of three
// columns across (recorded with a fixed-advance measure), and the same rows exported.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bench_folder.h"
#include "compute/high_score_selection.h"
#include "compute/league_tables.h"
#include "compute/standings_ranking.h"
#include "foundation/gcc12_false_warnings.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_printing.h"
#include "support/fake_paint_device.h"

namespace nrx {
namespace {

constexpr int kBowlers = 1000;

// Field texts without reading the league files: the name and average of the row.
class TBenchFields final : public IStyleFieldSource {
 public:
  std::optional<std::string> FieldText(int code, int row) override {
    const int id = StyleReport().RowBowlers[static_cast<std::size_t>(std::clamp(row, 1, 1000) - 1)];
    if (code == 22) return "Bowler Number " + std::to_string(id);
    return std::to_string(100 + id % 150);
  }
  bool LoadListRow() override { return true; }
};

void MakeLimitLeague() {
  TLeagueRules& r = Rules();
  r.Set(rules::NextBowlerID, static_cast<std::int16_t>(kBowlers + 1));
  r.Set(rules::NumSexClasses, std::uint8_t{1});
  r.Set(rules::SexClassList[0], std::uint8_t{1});
  ClearNameIndex();
  for (int id = 1; id <= kBowlers; ++id) {
    TBowlerSummary& e = LeagueTables().Summary[static_cast<std::size_t>(id)];
    e = TBowlerSummary{};
    e.Excluded = 0;
    e.SexClass = 1;
    e.StatusClass = 1;
    e.Games = 30;
    e.Average = 120.0f + static_cast<float>((id * 37) % 1000) / 10.0f;
    for (int c = 1; c <= 14; ++c) e.Key(c) = static_cast<std::int16_t>(100 + (id * c * 13) % 200);
    TBowlerRec b;
    b.Set(bowler::ID, static_cast<std::int16_t>(id));
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    b.Set(bowler::FirstName, "B" + std::to_string(id));
    NRX_GCC12_STRING_COPY_END;
    b.Set(bowler::SexClass, std::uint8_t{1});
    SetNameIndexEntry(b);
  }
  TBowlerOrderLists& lists = LeagueTables().BowlerOrder;
  lists.Count = kBowlers;
  for (auto& list : lists.Lists)
    for (int p = 1; p <= kBowlers; ++p)
      list[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
  for (int c = 1; c <= 15; ++c) SortBowlerColumn(c, false);
}

void StartRecording(test::FakePaintDevice& metrics) {
  ResetPrintEngine();
  PrintEngine().SetTextMetrics(&metrics);
  PrintEngine().SetPrinter(&metrics);
  PrintEngine().PrnDefaults();
  PrintEngine().PrnStartReport(false, true, "Bench", 0, 0, "", "---", 0, true, false, 0, false, 1,
                               false, true);
}

void BuildRows() {
  ClearListRows();
  TListReportState& s = ListReport();
  s.Who = 5;
  s.Order = 15;
  s.SectionSexes = {false, true, false, false, false};
  const auto& list = LeagueTables().BowlerOrder.Lists[14];
  for (int p = 1; p <= kBowlers; ++p) AddListBowler(list[static_cast<std::size_t>(p)]);
}

// Name and average, three blocks across.
void MakeListStyle() {
  TReportStyle& s = ReportStyles().Styles[0];
  s.Set(report_style::Items[0], std::uint8_t{1});
  s.Set(report_style::Items[1], std::uint8_t{86});
  s.Set(report_style::Across, std::int16_t{3});
  ReportStyles().Loaded = true;
}

void BM_SelectHighAveragePlaces(benchmark::State& state) {
  MakeLimitLeague();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        SelectHighScoreEntries(100, 0, 1, 15, 0, 0, 0, false, 0, true, true, true));
}
BENCHMARK(BM_SelectHighAveragePlaces);

void BM_BuildAndPrintRankedList(benchmark::State& state) {
  MakeLimitLeague();
  TBenchFields fields;
  SetStyleFieldSource(&fields);
  test::FakePaintDevice metrics{96};
  MakeListStyle();
  for (auto _ : state) {
    StartRecording(metrics);
    BuildRows();
    BeginStyleReportDefault(1, 0, 0);
    PrintStyleRowSection(1, ListReport().RowCount, 1, 0, true);
    PrintEngine().PrnEndReport();
    benchmark::DoNotOptimize(PrintEngine().Recording.Items.size());
  }
  state.counters["pages"] = PrintEngine().TotalPages;
  SetStyleFieldSource(nullptr);
}
BENCHMARK(BM_BuildAndPrintRankedList)->Unit(benchmark::kMillisecond);

void BM_ExportRankedList(benchmark::State& state) {
  MakeLimitLeague();
  TBenchFields fields;
  SetStyleFieldSource(&fields);
  MakeListStyle();
  const std::filesystem::path folder = bench::MakeBenchFolder("list-reports-bench", false);
  const auto path = folder / "export.txt";
  BuildRows();
  for (auto _ : state)
    benchmark::DoNotOptimize(ExportListReportToText(1, kBowlers, 1, false, path, 2));
  std::filesystem::remove_all(folder);
  SetStyleFieldSource(nullptr);
}
BENCHMARK(BM_ExportRankedList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx
