// Drawing helpers the recap blocks and the reprint share: texts in the current font
// set's roles at inch positions, fill-in rules and form rules.
#pragma once

#include <string>
#include <string_view>

#include "print/engine/print_engine.h"

namespace nrx::recap_draw {

// Fonts of the current font set the blocks print in.
enum TFontRole {
  kSubHeading = 3,
  kLabels = 6,
  kData = 10,
  kNotes = 11,
  kAddress = 14,
  kDingbat = 18,
  kLane = 19,
};

constexpr float kHeavy = 4.0f / 300.0f;
constexpr float kThin = 2.0f / 300.0f;
// Right-aligned items end at their x; the text may reach this far to the left.
constexpr float kRightSpan = 4.0f;

inline std::string Num(long v) {
  return std::to_string(v);
}
inline std::string NumOrEmpty(long v) {
  return v == 0 ? std::string() : std::to_string(v);
}

class TRecapPen {
 protected:
  TRecapPen() : e_(PrintEngine()) {}

  TStyleRec Style(int font) const {
    TStyleRec s;
    InitStyleRecord(s, "Arial", 0, 0, 0, 0, kAlignLeft, 0, 10);
    e_.CopyFontSetStyle(font, s);
    s.Set(style::Align, kAlignLeft);
    s.Set(style::Width, 0.0f);
    return s;
  }

  // A text at (x, y); a negative x follows the previous item on its line.
  void Text(std::string_view text, int font, int size, float x, float y, TColor colour,
            int fontStyle = -1, std::uint8_t align = kAlignLeft, float width = 0) {
    if (text.empty()) return;
    TStyleRec s = Style(font);
    s.Set(style::Size, static_cast<std::int16_t>(size));
    s.Set(style::Color, colour);
    if (fontStyle >= 0) s.Set(style::FontStyle, static_cast<std::uint8_t>(fontStyle));
    s.Set(style::Align, align);
    s.Set(style::X, x);
    s.Set(style::Y, y);
    s.Set(style::Width, width);
    e_.PrnText(text, s);
  }
  // Right-aligned so that the text ends at x.
  void RightAt(std::string_view text, int font, int size, float x, float y, TColor colour,
               int fontStyle = -1) {
    Text(text, font, size, std::max(0.0f, x - kRightSpan), y, colour, fontStyle, kAlignRight,
         std::min(kRightSpan, x));
  }
  void RightIn(std::string_view text, int font, int size, float x, float y, float width,
               TColor colour, int fontStyle = -1) {
    Text(text, font, size, x, y, colour, fontStyle, kAlignRight, width);
  }
  // A text with a fill-in rule to the field width (from the text's start).
  void WithRule(std::string_view text, int font, int size, float x, float y, float fieldWidth,
                TColor colour) {
    TStyleRec s = Style(font);
    e_.PrnStyledTextWithBlank(text, s, size, colour, fieldWidth, y, x);
  }
  void Rule(float x, float y, float width, int size) {
    TStyleRec s = Style(kData);
    s.Set(style::Size, static_cast<std::int16_t>(size));
    s.Set(style::Rule, 1);
    s.Set(style::X, x);
    s.Set(style::Y, y);
    s.Set(style::Width, width);
    s.Set(style::Color, kBlack);
    e_.PrnText("LL", s);
  }
  void HLine(float x, float y, float length, float thickness) {
    e_.PrnLine(true, x, y, length, thickness);
  }
  void VLine(float x, float y1, float y2, float thickness) {
    e_.PrnLine(false, x, y1, y2 - y1, thickness);
  }
  // The rules of a plain-paper form: 14 lines a quarter inch apart, heavy at the top two,
  // the totals line and the bottom, the last four from the divider on, and the divider
  // beside the totals. Returns the totals line's Y.
  float FormRules(float left, float top, float width, float divider) {
    for (int n = 1; n <= 14; ++n) {
      const float y = top + 0.25f * static_cast<float>(n - 1);
      const bool heavy = n == 1 || n == 2 || n == 11 || n == 14;
      const float from = n >= 11 ? divider : left;
      HLine(from, y, left + width - from, heavy ? kHeavy : kThin);
    }
    const float totals = top + 2.5f;
    VLine(divider, totals, totals + 0.75f, kHeavy);
    return totals;
  }

  TPrintEngine& e_;
};

}  // namespace nrx::recap_draw
