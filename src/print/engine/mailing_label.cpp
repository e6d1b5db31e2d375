#include "print/engine/mailing_label.h"

#include <algorithm>

#include "foundation/message_dialog.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "print/engine/colours.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/report_printer.h"
#include "print/engine/style_record.h"

namespace nrx {

namespace {

constexpr int kTallLabelPx = 250;
constexpr int kNarrowLabelPx = 450;
constexpr TColor kNavy = RGB(0, 0, 128);

std::string Field(const TAddressEntry& a, TextAt field) {
  return TrimText(a.Get(field));
}

// The engine's page, margins, scale and output, put back when the label is done.
class TKeepEngine {
 public:
  explicit TKeepEngine(TPrintEngine& e)
      : e_(e),
        scale_(e.Scale),
        high_(e.PageSizeHi),
        wide_(e.PageSizeWide),
        bottom_(e.BottomLimit),
        printable_(e.PrintableWidth),
        lm_(e.pageLM),
        rm_(e.pageRM),
        tm_(e.pageTM),
        bm_(e.pageBM),
        printer_(e.Printer()),
        layout_(e.LayoutMode),
        record_(e.RecordMode),
        direct_(e.DirectMode),
        scaleToFit_(e.ScaleToFit) {}
  ~TKeepEngine() {
    e_.Scale = scale_;
    e_.PageSizeHi = high_;
    e_.PageSizeWide = wide_;
    e_.BottomLimit = bottom_;
    e_.PrintableWidth = printable_;
    e_.pageLM = lm_;
    e_.pageRM = rm_;
    e_.pageTM = tm_;
    e_.pageBM = bm_;
    e_.SetPrinter(printer_);
    e_.LayoutMode = layout_;
    e_.RecordMode = record_;
    e_.DirectMode = direct_;
    e_.ScaleToFit = scaleToFit_;
    e_.FontScaleFactor = 1.0f;
  }
  TKeepEngine(const TKeepEngine&) = delete;
  TKeepEngine& operator=(const TKeepEngine&) = delete;

 private:
  TPrintEngine& e_;
  float scale_, high_, wide_, bottom_, printable_, lm_, rm_, tm_, bm_;
  IPaintDevice* printer_;
  bool layout_, record_, direct_, scaleToFit_;
};

void PrintLabelOn(TPrintEngine& e, const IPaintDevice& device, const std::string& line1,
                  const std::string& line2, const std::string& line3,
                  const TAddressEntry& returnAddress, const std::string& lastLine) {
  const TDeviceInfo info = device.Info();
  if (info.PrintableHeight > kTallLabelPx) {
    // A navy rule heads the return address (the dingbat face's "z" would be a large
    // empty circle).
    e.PrnColorLine(true, kNavy, 0, 0.05f, 3.6f, 3);
    e.PrnSetY(0.2f);
    e.PrnSetYPixels(info.PixelsPerInchX / 25);
    std::string name = Field(returnAddress, address_entry::Name);
    if (name.empty()) name = Field(returnAddress, address_entry::Company);
    e.PrnFontText(name, "Arial", 10, 0, 0, 0, kBlack, kFontBold | kFontItalic, false, kAlignLeft);
    e.PrnNewLine();
    e.PrnFontText(Field(returnAddress, address_entry::Street), "Arial", 10, 0, 0, 0, kBlack, 0,
                  false, kAlignLeft);
    e.PrnNewLine();
    e.PrnFontText(Field(returnAddress, address_entry::City) + ", " +
                      Field(returnAddress, address_entry::State) + "  " +
                      Field(returnAddress, address_entry::Zip),
                  "Arial", 10, 0, 0, 0, kBlack, 0, false, kAlignLeft);
    e.PrnNewLine();
    e.PrnHalfLine();
    e.PrnNewLine();
  }
  const float x = info.PrintableWidth <= kNarrowLabelPx ? 0.1f : 1.0f;
  for (const std::string* line : {&line1, &line2, &line3, &lastLine}) {
    if ((line == &line1 || line == &line2) && IsBlank(*line)) continue;
    e.PrnFontText(*line, "Arial", 12, x, 0, 0, kBlack, 0, false, kAlignLeft);
    e.PrnNewLine();
  }
}

}  // namespace

std::string LabelPrinterName(const std::vector<std::string>& printers,
                             const std::string& defaultPrinter) {
  const auto label = std::find_if(printers.begin(), printers.end(), [](const std::string& name) {
    return UpperCaseText(name).find("LABEL") != std::string::npos;
  });
  return label != printers.end() ? *label : defaultPrinter;
}

bool PrintMailingLabel(const std::string& line1, const std::string& line2, const std::string& line3,
                       const TAddressEntry& returnAddress, const std::string& lastLine) {
  TPrintEngine& e = PrintEngine();
  IReportPrinter* printer = e.ReportPrinter();
  if (printer == nullptr) {
    ShowInfo("There is no printer to print this report on.");
    return false;
  }
  const std::vector<std::string> printers = printer->InstalledPrinters();
  if (!printers.empty())
    printer->SelectPrinter(LabelPrinterName(printers, printer->DefaultPrinter()));
  // Whatever happens, the reports print on the default printer again afterwards.
  struct TBackToDefault {
    IReportPrinter& printer;
    bool any;
    ~TBackToDefault() {
      if (any) printer.SelectPrinter(printer.DefaultPrinter());
    }
  } const back{*printer, !printers.empty()};
  TPrintDialogSettings d;
  d.MinPage = d.MaxPage = d.FromPage = d.ToPage = 1;
  d.Copies = 1;
  if (!printer->PrintDialog(d)) return false;
  const TKeepEngine kept(e);
  // A label is printed at its size on whatever paper the printer holds.
  e.Scale = 1.0f;
  e.ScaleToFit = false;
  e.pageLM = 0.2f;
  e.pageRM = 0.0f;
  e.pageTM = 0.25f;
  e.pageBM = 0.0f;
  e.PageSizeHi = 2.25f;
  e.PageSizeWide = 4.0f;
  e.BottomLimit = e.PageSizeHi - e.pageTM - e.pageBM;
  e.PrintableWidth = e.PageSizeWide - e.pageLM - e.pageRM;
  bool printed = false;
  for (int copy = 1; copy <= std::max(1, d.Copies); ++copy) {
    std::string error;
    IPaintDevice* device = printer->BeginJob("Mailing Label", error);
    if (device == nullptr) {
      if (!error.empty()) ShowInfo(error);
      return printed;
    }
    e.SetPrinter(device);
    e.LayoutMode = e.RecordMode = false;
    if (!e.PrnBeginReport(false, "Mailing Label", 2.0f, 0, false)) {
      // The label's own margins, not the edge of the printer's page.
      e.OffsetX = e.InchesToPixelsX(e.pageLM);
      e.OffsetY = e.InchesToPixelsY(e.pageTM);
      PrintLabelOn(e, *device, line1, line2, line3, returnAddress, lastLine);
    }
    e.PrnEndReport();
    if (!printer->EndJob(e.Cancelled, error) && !error.empty()) ShowInfo(error);
    printed = true;
  }
  return printed;
}

std::string FormatPhoneWithLabel(const TAddressEntry& address, int n) {
  const std::size_t i = static_cast<std::size_t>(std::clamp(n, 1, 4) - 1);
  std::string text = FormatPhoneNumber(address.Get(address_entry::Phones[i]));
  const std::string label = TrimText(address.Get(address_entry::Extensions[i]));
  if (!label.empty()) text += "   { " + label + " }";
  return text;
}

}  // namespace nrx
