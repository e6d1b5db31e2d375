// Reports measured and drawn with Qt: the measuring a recording does for a large
// standing sheet (40 pages of 500 items), and one such page drawn on the preview
// picture at 150 %.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "print/ui/qt_paint_device.h"
#include "print/ui/report_fonts.h"

namespace nrx {
namespace {

constexpr int kPages = 40;
constexpr int kItemsPerPage = 500;
constexpr int kScreenPpi = 96;

// The fonts of a standing sheet: names, numbers, headings and a dingbat mark.
const std::array<TDeviceFont, 4> kFonts = {
    TDeviceFont{"Arial", 9, 0, 0}, TDeviceFont{"Arial", 9, kFontBold, 0},
    TDeviceFont{"Times New Roman", 12, kFontBold | kFontItalic, 0x800000},
    TDeviceFont{"Rive Rarovuri-4tt", 8, 0, 0x0000FF}};

std::vector<std::string> ItemTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < kItemsPerPage; ++i) {
    switch (i % 5) {
      case 0:
        texts.push_back("Bowler Number " + std::to_string(i));
        break;
      case 1:
        texts.push_back(std::to_string(100 + i % 200));
        break;
      case 2:
        texts.push_back(std::to_string(i % 300) + "-" + std::to_string(i % 7));
        break;
      case 3:
        texts.push_back("Team " + std::to_string(i % 32) + " Strikers");
        break;
      default:
        texts.push_back("W");
        break;
    }
  }
  return texts;
}

// What recording asks of the metrics for each text item: the font, a blank, the text
// and the height of "A", at the recording scale of 10.
void BM_MeasureLargeReport(benchmark::State& state) {
  const std::vector<std::string> texts = ItemTexts();
  for (auto _ : state) {
    TQtTextMetrics metrics(kScreenPpi, kScreenPpi);
    long long sum = 0;
    for (int page = 0; page < kPages; ++page) {
      for (int i = 0; i < kItemsPerPage; ++i) {
        TDeviceFont font = kFonts[static_cast<std::size_t>(i % 5 == 4 ? 3 : i % 3)];
        font.Size *= 10;
        metrics.SetFont(font);
        sum += metrics.TextWidth(" ") + metrics.TextWidth(texts[static_cast<std::size_t>(i)]) +
               metrics.TextHeight("A");
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPages * kItemsPerPage);
}
BENCHMARK(BM_MeasureLargeReport)->Unit(benchmark::kMillisecond);

// One page of the large report drawn on a letter page at 150 % of the screen: texts in
// rows of five columns, a rule under each row and a box around the block.
void BM_DrawPageOnPreview(benchmark::State& state) {
  const int ppi = kScreenPpi * 3 / 2;
  QImage image(static_cast<int>(8.5 * ppi), 11 * ppi, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(ppi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(ppi / 0.0254)));
  const std::vector<std::string> texts = ItemTexts();
  auto device = PaintOnImage(image);
  for (auto _ : state) {
    device->FillRectangle(0, 0, image.width(), image.height(), 0xFFFFFF);
    const int rowHeight = ppi / 7;
    for (int i = 0; i < kItemsPerPage; ++i) {
      const int row = i / 5;
      const int x = 20 + (i % 5) * ppi * 3 / 2;
      const int y = 20 + row * rowHeight / 2;
      if (i % 25 == 0) {
        device->SetPen(TPen{0x808080, 1, TPenStyle::Solid, false});
        device->DrawLine(20, y + rowHeight / 2 - 1, image.width() - 20, y + rowHeight / 2 - 1);
        continue;
      }
      device->SetFont(kFonts[static_cast<std::size_t>(i % 5 == 4 ? 3 : i % 3)]);
      device->DrawText(x, y, texts[static_cast<std::size_t>(i)]);
    }
    device->SetPen(TPen{0, 2, TPenStyle::Solid, true});
    device->SetBrush(kNoFill);
    device->DrawRectangle(10, 10, image.width() - 10, image.height() - 10);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawPageOnPreview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
