#include "print/ui/report_screens.h"

#include "print/engine/print_engine.h"
#include "print/ui/preview_screen.h"
#include "print/ui/print_screen.h"
#include "print/ui/printing_screen.h"
#include "print/ui/qt_report_printer.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

class TPrintScreenService final : public PrintScreenPort {
 public:
  void ShowPrintScreen(QWidget* form, const std::string& title) override {
    nrx::ShowPrintScreen(form, title);
  }
};

TPrintScreenService gPrintScreen;

}  // namespace

TReportScreens::TReportScreens()
    : printer_(std::make_unique<TQtReportPrinter>()),
      preview_(std::make_unique<TfrmPreview>(*printer_)),
      printing_(std::make_unique<TfrmPrinting>(printer_->Printer())) {
  TPrintEngine& e = PrintEngine();
  e.SetReportPrinter(printer_.get());
  e.SetReportPreview(preview_.get());
  e.SetReportLog(preview_.get());
  e.SetPrintProgress(printing_.get());
  SetPreviewForm(preview_.get());
  SetPrintScreenPort(&gPrintScreen);
}

TReportScreens::~TReportScreens() {
  TPrintEngine& e = PrintEngine();
  e.SetReportPrinter(nullptr);
  e.SetReportPreview(nullptr);
  e.SetReportLog(nullptr);
  e.SetPrintProgress(nullptr);
  SetPreviewForm(nullptr);
  SetPrintScreenPort(nullptr);
}

}  // namespace nrx
