// Running paragraphs that wrap at a right edge, their frames, rows of character boxes
// for official forms, and texts placed on a baseline or shrunk into a height.
#include <algorithm>
#include <utility>

#include "print/engine/print_engine.h"
#include "print/engine/text_pieces.h"

namespace nrx {

std::string CutField(std::string& text, int limit, const std::string& separator) {
  if (text.empty() || separator.empty()) return text;
  std::string piece;
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) {
    piece = std::move(text);
    text.clear();
  } else {
    piece = text.substr(0, at);
    text.erase(0, at + separator.size());
  }
  if (limit > 0 && piece.size() > static_cast<std::size_t>(limit))
    piece.resize(static_cast<std::size_t>(limit));
  return piece;
}

std::string CutAtBackslash(std::string& text) {
  const std::size_t at = text.find('\\');
  if (at == std::string::npos) return std::exchange(text, std::string());
  std::string piece = text.substr(0, at);
  text.erase(0, at + 1);
  return piece;
}

std::string TakeFirstChar(std::string& text) {
  if (text.empty()) return {};
  std::string first = text.substr(0, 1);
  text.erase(0, 1);
  return first;
}

namespace {

std::string_view Trimmed(std::string_view s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

void TPrintEngine::PrnParaBegin(std::string_view font, int size, TColor colour, bool halfLine,
                                float width, float y, float x, float wrapOffset, float lineOffset) {
  PrnParaBeginEx(font, size, colour, halfLine, kAlignLeft, false, 0, width, y, x, wrapOffset,
                 lineOffset);
  SetCanvasFont(font, ScaleFontSize(size), 0, colour);
  ItemHeightPx = LineTallest = LineHeightPx = Metrics().TextHeight("A");
}

void TPrintEngine::PrnParaBeginEx(std::string_view font, int size, TColor colour, bool halfLine,
                                  std::uint8_t align, bool rule, std::uint8_t fontStyle,
                                  float width, float y, float x, float wrapOffset,
                                  float lineOffset) {
  ParaPending.clear();
  PrnClearLineState();
  ParaHalfLine = halfLine;
  ParaOffset = lineOffset;
  ParaWrapLeft = wrapOffset;
  ParaWidth = width;
  if (y > 0) PrnSetY(TopIn + y);
  // Kept from the page's top, as the current line is, so a frame meets its paragraph.
  ParaTop = CurYIn;
  ParaLeft = x;
  InitStyleRecord(ParaStyle, font, fontStyle, 0, 0, 0, align, colour,
                  static_cast<std::int16_t>(size));
  ParaStyle.Set(style::X, x + lineOffset);
  ParaStyle.Set(style::Y, y);
  ParaStyle.Set(style::Width, ParaWidth);
  ParaStyle.Set(style::Rule, static_cast<std::uint8_t>(rule));
  CurX = 0;
  CurXIn = x + lineOffset;
}

bool TPrintEngine::PrnWordFits(std::string_view word, const TStyleRec& s) {
  SetCanvasFontFromStyle(s);
  ITextMetrics& m = Metrics();
  const float x = s.Get(style::X);
  const int start = x >= 0 ? InchesToPixelsX(x) : CurX + Gap1 + Gap2;
  return start + m.TextWidth(word) <= InchesToPixelsX(ParaLeft + ParaWidth) - 1;
}

void TPrintEngine::PrnWrapText(std::string_view text, std::uint8_t fontStyle) {
  ParaStyle.Set(style::FontStyle, fontStyle);
  ParaStyle.Set(style::Effect, 0.0f);
  ParaStyle.Set(style::Y, -1.0f);
  std::string_view rest = Trimmed(text);
  while (!rest.empty()) {
    std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view word = rest.substr(0, std::min<std::size_t>(end, 30));
    rest = Trimmed(rest.substr(word.size()));
    ParaStyle.Set(style::X, CurXIn);
    if (!PrnWordFits(word, ParaStyle)) {
      if (!PrnParaFitOrNewPage(0.4f, true)) PrnNewLine();
      ParaStyle.Set(style::X, ParaLeft + ParaWrapLeft);
    }
    PrnText(word, ParaStyle);
    CurXIn += PixelsToInchesX(1.2 * SpaceWidthPx);
    ParaStyle.Set(style::X, CurXIn + 0.05f);
  }
}

void TPrintEngine::PrnWrapTextFont(std::string_view text, std::uint8_t fontStyle, TColor colour,
                                   std::string_view font) {
  const TStyleRec kept = ParaStyle;
  ParaStyle.Set(style::Color, colour);
  ParaStyle.Set(style::FontName, font);
  PrnWrapText(text, fontStyle);
  ParaStyle = kept;
}

void TPrintEngine::PrnParaNewLineFit(float height) {
  if (!ParaPending.empty()) {
    TStyleRec s = ParaStyle;
    s.Set(style::Y, -1.0f);
    PrnText(ParaPending, s);
    ParaPending.clear();
  }
  PrnNewLine();
  if (ParaHalfLine) PrnHalfLine();
  PrnParaFitOrNewPage(height, false);
  CurXIn = ParaLeft + ParaOffset;
  ParaStyle.Set(style::X, CurXIn);
}

void TPrintEngine::PrnParaIndent(float indent) {
  PrnNewLine();
  PrnParaFitOrNewPage(0.25f, false);
  CurXIn = ParaLeft + indent;
}

void TPrintEngine::PrnParaFrame(std::string_view caption, int captionSize, TColor captionColour,
                                TColor pen, float captionYOffset, float thickness,
                                float verticalMargin, float horizontalMargin) {
  const int keptX = CurX;
  const float keptXIn = CurXIn;
  const std::int32_t keptY = CurY;
  const float keptYIn = CurYIn, keptYRel = CurYRel;
  const int keptTallest = LineTallest, keptLine = LineHeightPx, keptItem = ItemHeightPx;
  const TStyleRec keptStyle = CurrentStyle;
  PrnBox(pen, kNoFill, ParaLeft - horizontalMargin, ParaTop - TopIn - verticalMargin,
         ParaWidth + 2 * horizontalMargin, (keptYIn - ParaTop) + 2 * verticalMargin, thickness);
  if (!Trimmed(caption).empty())
    PrnTextRight(caption, ContinuationStyle, captionSize, 0, ParaTop - TopIn + captionYOffset,
                 ParaLeft - 0.07f - horizontalMargin, captionColour, kFontBold);
  CurX = keptX;
  CurXIn = keptXIn;
  CurY = keptY;
  CurYIn = keptYIn;
  CurYRel = keptYRel;
  LineTallest = keptTallest;
  LineHeightPx = keptLine;
  ItemHeightPx = keptItem;
  CurrentStyle = keptStyle;
}

void TPrintEngine::PrnCharBoxField(std::string_view value, std::string_view caption,
                                   std::string_view font, std::uint8_t fontStyle, TColor colour,
                                   int captionSize, int valueSize, std::string_view mask,
                                   float captionOffset, float boxHeight, float boxWidth,
                                   float thickness, float y, float x) {
  std::string captionText(caption);
  std::uint8_t captionStyle = 0;
  if (captionText.size() > 2 && captionText[0] == '\\') {
    const char c = captionText[1];
    if (c == 'b' || c == 'i' || c == 'x') {
      captionStyle = c == 'b' ? kFontBold : c == 'i' ? kFontItalic : kFontBold | kFontItalic;
      captionText.erase(0, 2);
    }
  }
  const float captionY = captionOffset > 0 ? y + boxHeight + captionOffset : y + captionOffset;
  if (boxWidth <= 0 || boxHeight <= 0 || mask.empty()) return;

  const float textHeight = PrnMeasureText("A", font, valueSize);
  const float valueY = y + (boxHeight - textHeight) / 2;
  std::string rest(value);
  const auto boxChar = [&](float at) {
    const std::string ch = TakeFirstChar(rest);
    if (!ch.empty())
      PrnTextCenteredAt(ch, font, valueSize, at, valueY, boxWidth, colour, fontStyle);
  };

  int count = 0;
  const bool counted =
      std::all_of(mask.begin(), mask.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (counted) count = std::stoi(std::string(mask.substr(0, 6)));
  if (counted && count > 0) {
    if (!Trimmed(captionText).empty())
      PrnTextAt(captionText, "Arial", captionSize, x, captionY, kBlack, captionStyle);
    const float length = static_cast<float>(count) * boxWidth;
    PrnLine(true, x, y, length, thickness);
    PrnLine(true, x, y + boxHeight, length, thickness);
    for (int i = 0; i <= count; ++i)
      PrnLine(false, x + static_cast<float>(i) * boxWidth, y, boxHeight, thickness);
    for (int i = 0; i < count && !rest.empty(); ++i) boxChar(x + static_cast<float>(i) * boxWidth);
    return;
  }
  if (counted) return;

  float at = x;
  bool inRun = false;
  for (const char m : mask) {
    if (m == 'X') {
      if (!inRun) {
        const std::string piece = CutAtBackslash(captionText);
        if (!Trimmed(piece).empty())
          PrnTextAt(piece, "Arial", captionSize, at, captionY, kBlack, captionStyle);
        inRun = true;
      }
      PrnLine(true, at, y, boxWidth, thickness);
      PrnLine(true, at, y + boxHeight, boxWidth, thickness);
      PrnLine(false, at, y, boxHeight, thickness);
      PrnLine(false, at + boxWidth, y, boxHeight, thickness);
      boxChar(at);
      at += boxWidth;
      continue;
    }
    inRun = false;
    const std::string literal(1, m == '|' ? ' ' : m);
    PrnMeasureText(" ", font, valueSize);
    const float blank = PixelsToInchesX(SpaceWidthPx);
    const float literalWidth = (PrnMeasureText(literal, font, valueSize), TextWidthIn);
    PrnTextAt(literal, font, valueSize, at + blank, valueY, colour, fontStyle);
    at += blank + literalWidth + blank;
    if (!rest.empty() && rest[0] == m) rest.erase(0, 1);
  }
}

void TPrintEngine::PrnFontTextOnBaseline(std::string_view text, const TFontSpec& font, float y,
                                         float x, float width) {
  const float h = PrnMeasureText("A", font.Get(font_spec::FontName), font.Get(font_spec::Size));
  TStyleRec s;
  s.SetFontPart(font);
  s.Set(style::X, x);
  s.Set(style::Y, std::max(0.0f, y - 0.9f * h));
  s.Set(style::Width, width);
  s.Set(style::Rule, std::uint8_t{0});
  s.Set(style::Effect, 0.0f);
  s.Set(style::EffectKind, std::uint8_t{0});
  PrnText(text, s);
}

void TPrintEngine::PrnFontTextFitHeight(std::string_view text, TFontSpec& font, float height,
                                        float y, float x, float width) {
  int size = font.Get(font_spec::Size);
  const std::string name = font.Get(font_spec::FontName);
  while (size > 3 && 0.9f * PrnMeasureText("A", name, size) > height) --size;
  font.Set(font_spec::Size, static_cast<std::int16_t>(size));
  PrnFontTextOnBaseline(text, font, y, x, width);
}

}  // namespace nrx
