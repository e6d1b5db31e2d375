// The report preview and the printing progress window, made once at start and kept
// for the run, with the printer they print on; installed in the print engine.
#pragma once

#include <memory>

namespace nrx {

class TQtReportPrinter;
class TfrmPreview;
class TfrmPrinting;

class TReportScreens {
 public:
  TReportScreens();
  ~TReportScreens();
  TReportScreens(const TReportScreens&) = delete;
  TReportScreens& operator=(const TReportScreens&) = delete;

  TQtReportPrinter& Printer() { return *printer_; }
  TfrmPreview& Preview() { return *preview_; }
  TfrmPrinting& Printing() { return *printing_; }

 private:
  std::unique_ptr<TQtReportPrinter> printer_;
  std::unique_ptr<TfrmPreview> preview_;
  std::unique_ptr<TfrmPrinting> printing_;
};

}  // namespace nrx
