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

bool PrintLabelRun(const TLabelFormRec& form, int mode, bool alignmentTest, int first, int last) {
  TPrintEngine& e = PrintEngine();
  IReportPrinter* printer = e.ReportPrinter();
  if (printer == nullptr) {
    ShowInfo("There is no printer to print this report on.");
    return false;
  }
  const TLabelRunKind kind = LabelRunKind(mode, alignmentTest);
  std::string error;
  IPaintDevice* device = printer->BeginJob(kind.Title, error);
  if (device == nullptr) {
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
  e.PageSizeHi = static_cast<float>(GetReal48(form, label_form::PageHeight));
  if (e.PageSizeHi <= 0) e.PageSizeHi = 11.0f;
  e.FontScaleFactor = kind.FontScale;
  namespace f = label_form;
  PrintNameLabels(true, true, first, last, form.Get(f::Style), kind.Title, form.Get(f::Down),
                  static_cast<float>(GetReal48(form, f::TopMargin)),
                  static_cast<float>(GetReal48(form, f::SpacingDown)),
                  static_cast<float>(GetReal48(form, f::LeftMargin)),
                  static_cast<float>(GetReal48(form, f::SpacingAcross)), false, false);
  const bool cancelled = e.Cancelled;
  if (!printer->EndJob(cancelled, error) && !error.empty()) ShowInfo(error);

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
