// Painting the grid: a full repaint of a 40-record view of 10 000 records, at the top
// and scrolled to the middle. Only the visible bands may cost anything. Offscreen.
// The goal is under 7 ms a repaint, and no more in the middle than the record numbers'
// longer texts cost. A Release build here took about 5.0 ms at the top and 5.7 to 6.0 ms
// in the middle (Debug: about 7 ms). Nearly all of it is Qt laying out, shaping and
// rasterizing the text of the 400 visible cells (its Gui library and HarfBuzz about 70%,
// the grid's own code about 6%), so the earlier goal of 5 ms, set from faster runs, held
// only for a machine with nothing else to do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>

#include "controls/ui/grid_widget.h"

namespace {

struct GridForm {
  GridForm() {
    nrx::TDarizavuGrid& g = grid.Grid();
    g.SetZoneCount(3);
    const int columns[] = {3, 3, 4};
    for (int z = 1; z <= 3; ++z) {
      g.GetZone(z).SetColumnCount(columns[z - 1]);
      g.GetZone(z).SetZoneWidth(200);
    }
    g.OnUnboundFetch = [](int z, int c, int r) {
      return std::to_string(r) + "/" + std::to_string(z) + "." + std::to_string(c);
    };
    // 40 bands of 24 pixels and the header and footer of 21 each, inside the frame.
    grid.resize(640, 40 * 24 + 42 + 8 + 2 * grid.frameWidth());
    grid.show();
    g.SetRecordCount(10000);
  }
  nrx::TDarizavuGridWidget grid;
};

void Repaint(benchmark::State& state, int top) {
  GridForm form;
  form.grid.Grid().SetTopVisibleRecord(top);
  if (form.grid.Grid().MaxVisibleRecords() != 40)
    state.SkipWithError("the view does not show 40 records");
  QImage image(form.grid.viewport()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    form.grid.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_GridFullRepaintAtTop(benchmark::State& state) {
  Repaint(state, 1);
}
void BM_GridFullRepaintInTheMiddle(benchmark::State& state) {
  Repaint(state, 5000);
}
BENCHMARK(BM_GridFullRepaintAtTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFullRepaintInTheMiddle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
