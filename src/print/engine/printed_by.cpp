#include "print/engine/printed_by.h"

#include "foundation/program_folders.h"
#include "print/engine/colours.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {
constexpr TColor kAccent = RGB(0, 0, 128);
}  // namespace

void PrnPrintedBy(TPrintEngine& e, float x, float y) {
  const std::uint8_t boldItalic = kFontBold | kFontItalic;
  // Each caption twice, a black shadow under the coloured text; a report without colour
  // records none.
  const TColor accent = e.ColorOut ? kAccent : kBlack;
  const TColor nameColour = e.ColorOut ? kRed : kBlack;
  e.PrnTextAt("Printed by:", "Arial", 9, x + 0.717f, y + 0.007f, kBlack, boldItalic);
  e.PrnTextAt("Printed by:", "Arial", 9, x + 0.71f, y, accent, boldItalic);
  const std::string name = GetProductTitle();
  e.PrnTextAt(name, "Arial", 10, x + 0.717f, y + 0.137f, kBlack, kFontBold);
  e.PrnTextAt(name, "Arial", 10, x + 0.71f, y + 0.13f, nameColour, kFontBold);
  e.PrnTextAt("ver. " + GetVersionText(), "Arial", 7, x + 0.71f, y + 0.29f, kBlack, 0);
}

}  // namespace nrx
