// The print engine as a report benchmark records with it: measuring with the Qt metrics
// at the screen's resolution, a printer of 300 dpi that shows nothing, and a report log.
// Header-only.
#pragma once

#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "support/fake_paint_device.h"

namespace nrx::bench {

class TReportBenchEngine {
 public:
  TReportBenchEngine() {
    ResetPrintEngine();
    TPrintEngine& e = PrintEngine();
    e.SetTextMetrics(&metrics_);
    e.SetPrinter(&printer_);
    e.SetReportLog(&log_);
    e.PrnDefaults();
  }
  ~TReportBenchEngine() { ResetPrintEngine(); }
  TReportBenchEngine(const TReportBenchEngine&) = delete;
  TReportBenchEngine& operator=(const TReportBenchEngine&) = delete;

 private:
  TQtTextMetrics metrics_{96, 96};
  test::FakePaintDevice printer_{300};
  TReportLogLines log_;
};

}  // namespace nrx::bench
