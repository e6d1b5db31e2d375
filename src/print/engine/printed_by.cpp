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
  // Each caption twice, a black shadow under the coloured text.
  e.PrnTextAt("Printed by:", "Arial", 9, x + 0.717f, y + 0.007f, kBlack, boldItalic);
  e.PrnTextAt("Printed by:", "Arial", 9, x + 0.71f, y, kAccent, boldItalic);
  const std::string name = GetProductTitle();
  e.PrnTextAt(name, "Arial", 10, x + 0.717f, y + 0.137f, kBlack, kFontBold);
  e.PrnTextAt(name, "Arial", 10, x + 0.71f, y + 0.13f, kRed, kFontBold);
  e.PrnTextAt("ver. " + GetVersionText(), "Arial", 7, x + 0.71f, y + 0.29f, kBlack, 0);
}

}  // namespace nrx
