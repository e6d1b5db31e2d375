#include "reports/lists/label_printing.h"

#include <algorithm>
#include <string>

#include "foundation/message_dialog.h"
#include "foundation/style_file.h"
#include "print/engine/print_engine.h"
#include "print/engine/report_printer.h"
#include "reports/lists/list_printing.h"

namespace nrx {

TLabelRunKind LabelRunKind(int mode, bool alignmentTest) {
  switch (mode) {
    case 1:
      return alignmentTest ? TLabelRunKind{"ZEV Club Membership Cards", 1.1f}
                           : TLabelRunKind{"Membership Cards", 1.0f};
    case 2:
      return {"Gift Certificates", 1.0f};
    default:
      return alignmentTest ? TLabelRunKind{"Mailing Labels", 1.25f}
                           : TLabelRunKind{"Mailing Labels", 1.2f};
  }
}

int LabelNamesCount() {
  return std::max(0, ListReport().RowCount);
}

bool PrintLabelRun(const TLabelFormRec& form, int mode, bool alignmentTest, int first, int last,
                   const std::string& pdfFile) {
  namespace f = label_form;
  TPrintEngine& e = PrintEngine();
  IReportPrinter* printer = e.ReportPrinter();
  if (printer == nullptr) {
    ShowInfo("There is no printer to print this report on.");
    return false;
  }
  float pageHigh = static_cast<float>(GetReal48(form, f::PageHeight));
  float pageWide = static_cast<float>(GetReal48(form, f::PageWidth));
  if (!(pageHigh > 0 && pageHigh <= 30)) pageHigh = 11.0f;
  if (!(pageWide > 0 && pageWide <= 30)) pageWide = 8.5f;
  const TLabelRunKind kind = LabelRunKind(mode, alignmentTest);
  if (!pdfFile.empty()) printer->WriteJobsToPdf(pdfFile, pageWide, pageHigh);
  std::string error;
  IPaintDevice* device = printer->BeginJob(kind.Title, error);
  if (device == nullptr) {
    if (!pdfFile.empty()) printer->WriteJobsToPdf({}, 0, 0);
    if (!error.empty()) ShowInfo(error);
    return false;
  }
  // What the preview's report needs back after the run.
  const int keptPages = e.TotalPages, keptRenderPage = e.RenderPage;
  const float keptScale = e.Scale, keptHeight = e.PageSizeHi, keptWidth = e.PageSizeWide;
  const int keptStyle = ReportStyles().CurrentStyle;
  IPaintDevice* const keptPrinter = e.Printer();
  const bool keptExporting = ListReport().Exporting;
  ListReport().Exporting = false;

  e.SetPrinter(device);
  e.LayoutMode = e.RecordMode = false;
  e.DirectMode = true;
  // The labels are laid out on the form's own sheet.
  e.PageSizeHi = pageHigh;
  e.PageSizeWide = pageWide;
  e.FontScaleFactor = kind.FontScale;
  PrintNameLabels(true, true, first, last, form.Get(f::Style), kind.Title, form.Get(f::Down),
                  static_cast<float>(GetReal48(form, f::TopMargin)),
                  static_cast<float>(GetReal48(form, f::SpacingDown)),
                  static_cast<float>(GetReal48(form, f::LeftMargin)),
                  static_cast<float>(GetReal48(form, f::SpacingAcross)), false, false);
  const bool cancelled = e.Cancelled;
  if (!printer->EndJob(cancelled, error) && !error.empty()) ShowInfo(error);
  if (!pdfFile.empty()) printer->WriteJobsToPdf({}, 0, 0);

  e.FontScaleFactor = 1.0f;
  e.SetPrinter(keptPrinter);
  e.DirectMode = false;
  e.LayoutMode = true;
  e.TotalPages = keptPages;
  e.RenderPage = keptRenderPage;
  e.Scale = keptScale;
  e.PageSizeHi = keptHeight;
  e.PageSizeWide = keptWidth;
  if (keptStyle >= 1) SetCurrentReportStyle(keptStyle);
  ListReport().Exporting = keptExporting;
  return true;
}

}  // namespace nrx
