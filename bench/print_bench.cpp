// Reports measured and drawn with Qt: a large standing sheet (40 pages of 500 items)
// recorded by the print engine with the Qt metrics and played back, one page on the
// preview picture at 150 % and every page; beside them the measuring alone and a page
// drawn straight on the picture, the floors under the engine's own work; and the report
// preview turning a page at each zoom it offers, as the user meets it (goal: under 10 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "offscreen_bench_main.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/ui/preview_screen.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/report_fonts.h"
#include "print/ui/report_screens.h"
#include "support/fake_paint_device.h"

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
  // As the preview draws a page: a new device on the page's picture each time, the
  // faces measured once for the screen's resolution.
  TReportFontCache faces(ppi);
  for (auto _ : state) {
    auto device = PaintOnImage(image, &faces);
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

class QuietMessages final : public MessagePort {
 public:
  int Run(const TDialogRequest& r) override { return r.DefaultAnswer; }
};

// The engine measuring with the Qt metrics, a printer installed (no notice) and
// messages answered quietly.
struct TBenchEngine {
  TBenchEngine() {
    SetMessagePort(&quiet);
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&metrics);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().PrnDefaults();
  }
  ~TBenchEngine() {
    ResetPrintEngine();
    SetMessagePort(nullptr);
  }
  QuietMessages quiet;
  TQtTextMetrics metrics{kScreenPpi, kScreenPpi};
  test::FakePaintDevice printer{300};
};

TStyleRec ItemStyle(float x, float width, std::uint8_t align, int font) {
  TStyleRec s;
  const TDeviceFont& f = kFonts[static_cast<std::size_t>(font)];
  InitStyleRecord(s, f.Name, f.Style, 0, 0, 0, align, f.Color, static_cast<std::int16_t>(f.Size));
  s.Set(style::X, x);
  s.Set(style::Y, 0.0f);
  s.Set(style::Width, width);
  return s;
}

// 40 pages, each of 100 rows of five items (a name, three numbers, a mark) and a rule
// every ten rows: about 500 items a page.
void RecordLargeReport(const std::vector<std::string>& texts) {
  TPrintEngine& e = PrintEngine();
  e.PrnStartReport(false, true, "Standing sheet", 0, 0, "", "---", 0x0F, true, false, 0, false, 1,
                   false, true);
  e.PrnPageHeader();
  const std::array<TStyleRec, 5> columns = {
      ItemStyle(0.1f, 2.4f, kAlignLeft, 0), ItemStyle(2.6f, 0.8f, kAlignRight, 1),
      ItemStyle(3.6f, 0.8f, kAlignRight, 0), ItemStyle(4.6f, 2.0f, kAlignCentre, 2),
      ItemStyle(6.8f, 0.3f, kAlignLeft, 3)};
  for (int page = 1; page <= kPages; ++page) {
    if (page > 1) e.PrnStartNewPage(true);
    for (int row = 0; row < kItemsPerPage / 5; ++row) {
      for (std::size_t c = 0; c < columns.size(); ++c) {
        e.PrnText(texts[static_cast<std::size_t>(row) * 5 + c], columns[c]);
      }
      e.PrnNewLine();
      if (row % 10 == 9) e.PrnLine(true, 0, 0, 8.0f, 1);
    }
  }
  e.PrnCloseReportPreview(false, 'B');
}

void BM_RecordLargeReport(benchmark::State& state) {
  TBenchEngine bench;
  const std::vector<std::string> texts = ItemTexts();
  for (auto _ : state) RecordLargeReport(texts);
  state.counters["pages"] = PrintEngine().TotalPages;
  state.counters["items"] = static_cast<double>(PrintEngine().Recording.Items.size());
}
BENCHMARK(BM_RecordLargeReport)->Unit(benchmark::kMillisecond);

QImage PreviewPicture(float zoom) {
  QImage image(static_cast<int>(8.5f * kScreenPpi * zoom), static_cast<int>(11 * kScreenPpi * zoom),
               QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kScreenPpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kScreenPpi / 0.0254)));
  return image;
}

// The large report recorded, and a preview picture at a zoom to play it back on.
struct TRecordedBench {
  explicit TRecordedBench(float zoom) : image(PreviewPicture(zoom)) {
    RecordLargeReport(ItemTexts());
    device = PaintOnImage(image);
  }
  TBenchEngine bench;
  QImage image;
  std::unique_ptr<TQtPaintDevice> device;
};

void BM_PlayBackPageAt150(benchmark::State& state) {
  TRecordedBench report(1.5f);
  for (auto _ : state) {
    PrintEngine().PrnRenderPageTo(2, *report.device, 1.5f);
    benchmark::DoNotOptimize(report.image.constBits());
  }
}
BENCHMARK(BM_PlayBackPageAt150)->Unit(benchmark::kMillisecond);

void BM_PlayBackEveryPageAt100(benchmark::State& state) {
  TRecordedBench report(1.0f);
  for (auto _ : state) {
    for (int page = 1; page <= kPages; ++page) {
      PrintEngine().PrnRenderPageTo(page, *report.device, 1.0f);
    }
    benchmark::DoNotOptimize(report.image.constBits());
  }
}
BENCHMARK(BM_PlayBackEveryPageAt100)->Unit(benchmark::kMillisecond);

// The preview turning from one page of the large report to the next (Page Down, then
// Page Up) at the zoom of the argument in percent: the page drawn, framed and put on view.
void BM_PreviewTurnsAPage(benchmark::State& state) {
  TBenchEngine bench;
  RecordLargeReport(ItemTexts());
  TReportScreens screens;
  TfrmPreview& preview = screens.Preview();
  TPrintEngine& e = PrintEngine();
  e.Scale = static_cast<float>(state.range(0)) / 100.0f;
  e.RecordMode = false;
  e.RenderPage = 1;
  int key = Qt::Key_PageDown;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&preview, &press);
    key = key == Qt::Key_PageDown ? Qt::Key_PageUp : Qt::Key_PageDown;
  }
  state.counters["width"] = preview.PageImage().width();
  state.counters["goal_ms"] = 10;
}
BENCHMARK(BM_PreviewTurnsAPage)
    ->Arg(50)
    ->Arg(66)
    ->Arg(75)
    ->Arg(90)
    ->Arg(100)
    ->Arg(125)
    ->Arg(133)
    ->Arg(150)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx

int main(int argc, char** argv) {
  return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
