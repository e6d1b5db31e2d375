// Fields of printed forms built from a caption font and a value font: a caption with a
// rule to write on, and a value on a line with its caption under it.
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

TStyleRec FieldStyle(const TFontSpec& font) {
  TStyleRec s;
  s.SetFontPart(font);
  return s;
}

}  // namespace

void TPrintEngine::PrnLabelledBlank(const TFontSpec& captionFont, const TFontSpec& valueFont,
                                    std::string_view caption, float x, float y, float width,
                                    std::string_view value, bool showValue) {
  TStyleRec s = FieldStyle(captionFont);
  const float x0 = x >= 0 ? x : CurXIn;
  PrnStyleLeft(caption, s, x, y, width);
  const float blank = static_cast<float>(SpaceWidthPx) / static_cast<float>(PpiX) / Scale;
  const float valueStart = CurXIn + 1.4f * blank;
  if (CurXIn - x0 >= width) return;
  s.Set(style::Rule, std::uint8_t{1});
  PrnStyleLeft("LL", s, CurXIn, y, width - (CurXIn - x0));
  s.Set(style::Rule, std::uint8_t{0});
  if (!showValue) return;
  PrnStyleLeft(value, FieldStyle(valueFont), valueStart, y, width - (valueStart - x0));
}

void TPrintEngine::PrnLineLabelField(const TFontSpec& captionFont, const TFontSpec& valueFont,
                                     std::string_view caption, float x, float y, float width,
                                     std::string_view value, int penStyle, bool showValue) {
  if (y < 0) y = CurYRel;
  SetCanvasFont(valueFont.Get(font_spec::FontName), ScaleFontSize(valueFont.Get(font_spec::Size)),
                valueFont.Get(font_spec::FontStyle), valueFont.Get(font_spec::Color));
  const float h = PixelsToInchesY(Metrics().TextHeight("A"));
  PrnPenLine(kBlack, penStyle, x, y + h, width, 0.01f);
  TStyleRec s = FieldStyle(captionFont);
  s.Set(style::X, x);
  s.Set(style::Y, y + h);
  s.Set(style::Width, width);
  PrnText(caption, s);
  if (showValue) PrnStyleLeft(value, FieldStyle(valueFont), x, y, width);
}

}  // namespace nrx
