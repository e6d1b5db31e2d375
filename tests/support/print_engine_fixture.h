// The print engine as the report tests start it (StartPrintEngine), and a fresh print
// engine for each case, measuring with a fixed-advance fake, with a fake printer
// installed (so no "no printer" notice), a report log kept in memory and a fixed clock
// (27 Dec 2026, 8:30 PM).
#pragma once

#include "foundation/dates.h"
#include "print/engine/print_engine.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/scripted_messages.h"

namespace nrx::test {

// A fresh print engine for a report test's case: measuring with `measure`, printing on
// `printer` (a fake, so that no "no printer" notice shows), keeping its report log in
// `log` and showing previews on `preview`, each left as a fresh engine has it when
// null, with the page defaults set. The case ends it with ResetPrintEngine().
inline TPrintEngine& StartPrintEngine(ITextMetrics* measure, IPaintDevice* printer = nullptr,
                                      IReportLog* log = nullptr,
                                      IReportPreview* preview = nullptr) {
  ResetPrintEngine();
  TPrintEngine& e = PrintEngine();
  e.SetTextMetrics(measure);
  if (printer != nullptr) e.SetPrinter(printer);
  if (log != nullptr) e.SetReportLog(log);
  if (preview != nullptr) e.SetReportPreview(preview);
  e.PrnDefaults();
  return e;
}

class PrintEngineTest : public PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    StartPrintEngine(&metrics, &printer, &log);
  }
  void TearDown() override {
    ResetPrintEngine();
    SetClock({});
    PortsTest::TearDown();
  }

  static TPrintEngine& engine() { return PrintEngine(); }

  // A recorded report on letter paper with the current font set kept.
  void StartRecording(std::uint16_t headerOptions = 0, bool landscape = false) {
    engine().PrnStartReport(false, true, "Test report", 0, 0, "", "---", headerOptions, true, false,
                            0, false, 1, landscape, true);
  }

  static TStyleRec Style(float x, float y, float width, std::uint8_t align = kAlignLeft) {
    TStyleRec s;
    InitStyleRecord(s, "Arial", 0, 0, 0, 0, align, kBlack, 10);
    s.Set(style::X, x);
    s.Set(style::Y, y);
    s.Set(style::Width, width);
    return s;
  }

  // The fields of recorded item n, read as a page's reader would.
  static TRecItem Item(int n) {
    TRecordFields reader;
    TRecItem item;
    const auto& items = engine().Recording.Items;
    int first = 0;
    for (int p = 1; p < kMaxRecordedPages; ++p)
      if (engine().Recording.PageTable[static_cast<std::size_t>(p)] <= n &&
          n < engine().Recording.PageTable[static_cast<std::size_t>(p) + 1]) {
        first = engine().Recording.PageTable[static_cast<std::size_t>(p)];
        break;
      }
    for (int i = first; i <= n; ++i)
      DecodeRecItem(items[static_cast<std::size_t>(i)], reader, item);
    return item;
  }

  FakePaintDevice metrics{96};
  FakePaintDevice printer{300};
  TReportLogLines log;
};

}  // namespace nrx::test
