#include "reports/recap/printer_info.h"

#include <fmt/format.h>

#include "print/engine/report_printer.h"

namespace nrx {

bool ReadPrinterInfo(IReportPrinter& printer, float scale, std::string& text) {
  std::string error;
  IPaintDevice* device = printer.BeginJob("test call", error);
  if (!device) {
    text = error.empty() ? "Unable to reach the printer." : error;
    return false;
  }
  TDeviceInfo d = device->Info();
  printer.EndJob(true, error);
  // The same correction the print engine makes for a printer that reports no margin.
  if (d.PhysicalHeight == d.PrintableHeight) d.PrintableHeight -= d.PixelsPerInchY / 2;
  const auto inches = [](int px, int ppi) { return ppi > 0 ? static_cast<double>(px) / ppi : 0.0; };
  text = fmt::format(
      "Title: {}\n"
      "PixX: {}  PixY: {}  NumColors: {}\n"
      "PhysSizeXY.X:  {}  PhysSizeXY.Y: {}\n"
      "HorRes: {}  VerRes:  {}  Scale: {:.2f}\n"
      "Size: {}mm  by {}mm\n"
      "Print Area: {:.2f}in.  by {:.2f}in.\n"
      "Paper Width: {:.2f} Height:  {:.2f}\n"
      "Left: {}  Top: {}",
      printer.PrinterName(), d.PixelsPerInchX, d.PixelsPerInchY, d.NumColors, d.PhysicalWidth,
      d.PhysicalHeight, d.PrintableWidth, d.PrintableHeight, static_cast<double>(scale), d.WidthMm,
      d.HeightMm, inches(d.PrintableWidth, d.PixelsPerInchX),
      inches(d.PrintableHeight, d.PixelsPerInchY), inches(d.PhysicalWidth, d.PixelsPerInchX),
      inches(d.PhysicalHeight, d.PixelsPerInchY), d.PhysicalOffsetX, d.PhysicalOffsetY);
  return true;
}

}  // namespace nrx
