#include "print/engine/style_record.h"

#include <algorithm>

namespace nrx {

TFontSpec TStyleRec::FontPart() const {
  TFontSpec font;
  auto part = Get(style::Font);
  std::copy(part.begin(), part.end(), font.bytes.begin());
  return font;
}

void TStyleRec::SetFontPart(const TFontSpec& font) {
  Set(style::Font, font.bytes);
}

namespace {

void FillStyle(TStyleRec& rec, std::string_view fontName, std::uint8_t fontStyle, TColor fill,
               TColor boxColour, std::uint8_t align, TColor colour, std::int16_t size) {
  rec.Clear();
  rec.Set(style::FontName, fontName);
  rec.Set(style::FontStyle, fontStyle);
  rec.Set(style::EffectColor1, fill);
  rec.Set(style::EffectColor2, boxColour);
  rec.Set(style::Align, align);
  rec.Set(style::Color, colour);
  rec.Set(style::Size, size);
  rec.Set(style::Width, 8.0f);
}

}  // namespace

void InitStyleRecord(TStyleRec& rec, std::string_view fontName, std::uint8_t fontStyle, TColor fill,
                     TColor boxColour, float /*lineWidth*/, std::uint8_t align, TColor colour,
                     std::int16_t size) {
  FillStyle(rec, fontName, fontStyle, fill, boxColour, align, colour, size);
}

void InitStyleRecordFull(TStyleRec& rec, std::string_view fontName, std::uint8_t fontStyle,
                         TColor fill, TColor boxColour, float lineWidth, std::uint8_t align,
                         TColor colour, std::int16_t size) {
  FillStyle(rec, fontName, fontStyle, fill, boxColour, align, colour, size);
  rec.Set(style::Height, lineWidth);
}

void InitStyleEntry(TFontSpec& font, std::string_view fontName, TColor colour,
                    std::uint8_t fontStyle, std::int16_t size) {
  font.Clear();
  font.Set(font_spec::FontName, fontName);
  font.Set(font_spec::Color, colour);
  font.Set(font_spec::FontStyle, fontStyle);
  font.Set(font_spec::Size, size);
}

}  // namespace nrx
