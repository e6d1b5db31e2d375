#include "reports/forms/form_pieces.h"

#include "print/engine/colours.h"
#include "print/engine/print_engine.h"

namespace nrx {

void PrintInstructionBand(float y, float height, std::string_view caption) {
  TPrintEngine& e = PrintEngine();
  e.PrnBox(kGreen, kGreen, 0.1f, y, 0.4f, height, 0);
  e.PrnBox(kGreen, kNoFill, 0.1f, y, 7.8f, height, 3);
  e.PrnTextInFont(caption, "Arial", 22, 0.12f, y + height - 0.2f, height, kWhite, kFontBold,
                  kAlignLeft, 90);
}

void PrintFormLines(int size, float x, float y, float width, float wrapIndent,
                    std::initializer_list<const char*> lines, TColor colour, std::uint8_t style) {
  TPrintEngine& e = PrintEngine();
  e.PrnParaBeginEx("Arial", size, colour, false, kAlignLeft, false, style, width, y, x, wrapIndent,
                   0);
  bool first = true;
  for (const char* line : lines) {
    if (!first) e.PrnParaIndent(0);
    first = false;
    e.PrnWrapTextFont(line, style, colour, "Arial");
  }
  e.PrnNewLine();
}

}  // namespace nrx
