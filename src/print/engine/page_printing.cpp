// Printing a recorded report: the print dialog's pages and copies, the orientation
// question, one job per copy unless the printer makes its own, the page loop that
// polls the progress form's Cancel, and the printer diagnostics in the report log.
#include <fmt/format.h>

#include <algorithm>

#include "foundation/message_dialog.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

// The dialog's settings before a report's print dialog and after it.
TPrintDialogSettings DialogFor(int totalPages, int fromPage, int toPage, int copies,
                               bool landscape) {
  TPrintDialogSettings d;
  d.MaxPage = totalPages;
  d.MinPage = 1;
  d.ToPage = toPage > 0 ? toPage : totalPages;
  d.FromPage = std::max(1, fromPage);
  d.Copies = std::max(1, copies);
  d.PageNumbersEnabled = totalPages > 1;
  d.RangeIsPages = fromPage > 0 || toPage > 0;
  d.Landscape = landscape;
  return d;
}

}  // namespace

void TPrintEngine::PrnPrintPages(int fromPage, int toPage, int copies) {
  if (PrintingPages) {
    ShowInfo("A report is being printed.\nPlease wait until it is finished, or cancel it.");
    return;
  }
  if (!reportPrinter_) {
    ShowInfo("There is no printer to print this report on.");
    return;
  }
  PrintingPages = true;
  TPrintDialogSettings d = DialogFor(TotalPages, fromPage, toPage, copies, Landscape);
  reportPrinter_->SetPrinterLandscape(Landscape);
  const bool chosen = SkipPrintDialog || reportPrinter_->PrintDialog(d);
  if (chosen) {
    if (reportPrinter_->PrinterLandscape() != Landscape &&
        ShowDialog("Printer orientation does not match paper. OK to change?", 1, 66) == 1)
      reportPrinter_->SetPrinterLandscape(Landscape);
    const int first = d.RangeIsPages ? std::clamp(d.FromPage, 1, TotalPages) : 1;
    const int last = d.RangeIsPages ? std::clamp(d.ToPage, first, TotalPages) : TotalPages;
    const int runs = reportPrinter_->PrinterMakesCopies() ? 1 : std::max(1, d.Copies);
    // The printer's resolution and zoom are its own; the preview's come back after.
    const float keptScale = Scale;
    const int keptPpiX = PpiX, keptPpiY = PpiY;
    LayoutMode = false;
    for (int run = 0; run < runs; ++run)
      if (PrnPrintPageRange(first, last)) break;

    for (int i = 0; i < 8; ++i) log_->Add("");
    log_->Add(fmt::format(" PrintLib Version = {}", Recording.VersionMark));
    log_->Add("");
    log_->Add("--- Printer Diagnostic Information ---");
    log_->Add("Title: " + reportPrinter_->PrinterName());
    log_->Add(fmt::format("Copies: {}", reportPrinter_->PrinterCopies()));
    log_->Add(fmt::format("PixX: {}  PixY: {}", Device.PixelsPerInchX, Device.PixelsPerInchY));
    log_->Add(fmt::format("  NumColors: {}", Device.NumColors));
    log_->Add(fmt::format("PhysSizeXY.X:  {}  PhysSizeXY.Y: {}", Device.PhysicalWidth,
                          Device.PhysicalHeight));
    log_->Add(fmt::format("HorRes: {}  VerRes:  {}  Scale: {:.2f}", Device.PrintableWidth,
                          Device.PrintableHeight, Scale));
    log_->Add(fmt::format("HorSize: {}mm  VerSize:  {}mm", Device.WidthMm, Device.HeightMm));
    const auto inches = [](int px, int ppi) {
      return ppi > 0 ? static_cast<double>(px) / ppi : 0.0;
    };
    log_->Add(fmt::format("PageWide: {:.2f}in.  PageHi: {:.2f}in.",
                          inches(Device.PrintableWidth, Device.PixelsPerInchX),
                          inches(Device.PrintableHeight, Device.PixelsPerInchY)));
    log_->Add(fmt::format("PrinterPaperWidth: {:.2f} PrinterPaperHeight:  {:.2f}", PaperWidthIn,
                          PaperHeightIn));
    LayoutMode = true;
    Scale = keptScale;
    PpiX = keptPpiX;
    PpiY = keptPpiY;
  }
  LayoutMode = true;
  RenderPage = std::max(1, fromPage);
  PrintingPages = false;
}

bool TPrintEngine::PrnPrintPageRange(int firstPage, int lastPage) {
  Cancelled = false;
  RecordMode = false;
  LayoutMode = false;
  std::string error;
  if (reportPrinter_) reportPrinter_->UseReportPaper(PageSizeWide, PageSizeHi);
  IPaintDevice* device = reportPrinter_ ? reportPrinter_->BeginJob(RepTitle, error) : nullptr;
  if (!device) {
    if (!error.empty()) ShowInfo(error);
    Cancelled = true;
    return true;
  }
  IPaintDevice* keptPrinter = printer_;
  printer_ = device;
  const std::string title = RepTitle;
  if (PrnBeginReport(false, title, 9.5f, HeaderOptions, Enable_Color)) {
    Cancelled = true;
  } else {
    const auto poll = [this] {
      if (progress_->CancelPressed()) Cancelled = true;
      return Cancelled;
    };
    poll();
    for (int p = firstPage; p <= lastPage && !Cancelled; ++p) {
      RenderPage = p;
      CurY = 0;
      if (p != firstPage && !device->NewPage()) {
        Cancelled = true;
        break;
      }
      TPen pen;
      device->SetPen(pen);
      device->SetBrush(kNoFill);
      SetCanvasFont("Arial", ScaleFontSize(10), 0, kBlack);
      poll();
      reader_.Reset();
      int played = 0;
      for (std::int32_t n = Recording.PageFirst(p); n < Recording.PageEnd(p); ++n) {
        PrnPlayItem(n);
        if (++played % 10 == 0 && poll()) break;
      }
    }
  }
  PrnEndReport();
  const bool cancelled = Cancelled;
  canvas_ = nullptr;
  DirectMode = false;
  printer_ = keptPrinter;
  if (!reportPrinter_->EndJob(cancelled, error)) {
    ShowInfo(error);
    Cancelled = true;
  }
  RenderPage = 1;
  return Cancelled;
}

}  // namespace nrx
