// Text items: placing, clipping and aligning a text, recording it or drawing it with its
// rule and effects, and the wrappers reports call.
#include <algorithm>
#include <cmath>

#include "foundation/text_numbers.h"
#include "print/engine/print_engine.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

bool IsLayoutCommand(std::string_view t) {
  return t == "LLV" || t == "LLH" || t == "LLL" || t == "LLBOX" || t == "LLELLIPSE" ||
         t.substr(0, 5) == "LLPIX";
}

double Fraction(float v) {
  const double a = std::fabs(static_cast<double>(v));
  return a - std::floor(a);
}

}  // namespace

void TPrintEngine::ReduceColours(TStyleRec& s) const {
  if (ColorOut) return;
  const TColor c = s.Get(style::Color);
  s.Set(style::Color, (s.Get(style::Effect) != 0 || c == kWhite) ? GrayColor(c) : kBlack);
  s.Set(style::EffectColor1, GrayColor(s.Get(style::EffectColor1)));
  s.Set(style::EffectColor2, GrayColor(s.Get(style::EffectColor2)));
  s.Set(style::EffectColor3, GrayColor(s.Get(style::EffectColor3)));
}

void TPrintEngine::PrnText(std::string_view textIn, const TStyleRec& styleIn) {
  if (SuppressOutput || pageLimit_) return;
  CurrentStyle = styleIn;
  std::string text(textIn);
  // Paths of pictures have no limit of their own; texts keep 200 characters.
  if (text.substr(0, 5) != "LLPIX" && text.size() > 200) text.resize(200);
  if (!LayoutMode && !DirectMode) {
    CurYIn = PixelsToInchesY(CurY);
    CurX += TextWidthPx;
    return;
  }
  PlaceText(std::move(text), CurrentStyle);
}

void TPrintEngine::PlaceText(std::string text, TStyleRec& s) {
  const float y = s.Get(style::Y);
  if (IsLayoutCommand(text)) {
    // Layout commands keep their own geometry; a Y below the top of the page area
    // moves the line there, as a text would.
    float absY = CurYIn;
    if (y > 0) {
      CurY = InchesToPixelsY(y) + TopPx;
      absY = TopIn + y;
      CurYIn = absY;
      CurYRel = CurYIn - TopIn;
    }
    if (RecordMode) {
      RecordItem(text, s, absY);
    } else if (DirectMode) {
      TStyleRec d = s;
      if (text == "LLL") d.Set(style::Height, TopIn + s.Get(style::Height));
      DrawCommand(text, d, absY);
    }
    return;
  }

  if (DirectMode) text = TrimBlanks(text);
  SetCanvasFontFromStyle(s);
  ITextMetrics& m = Metrics();
  SpaceWidthPx = m.TextWidth(" ");
  TextWidthPx = m.TextWidth(text);
  ItemHeightPx = m.TextHeight("A");
  const float effect = s.Get(style::Effect);
  if (effect != 0) ItemHeightPx += InchesToPixelsY(Fraction(effect));
  ItemHeight = PixelsToInchesY(ItemHeightPx);
  LineTallest = std::max(LineTallest, ItemHeightPx);

  float x = s.Get(style::X);
  float width = s.Get(style::Width);
  const float follow = DirectMode ? -0.9f : -0.99f;
  if (x >= 0) {
    CurX = InchesToPixelsX(x) + OffsetX;
  } else if (x <= follow) {
    CurX += Gap1 + Gap2;
  } else {
    width += x;
    if (width < 0.1f) width = 0.2f;
    x = 0;
    CurX = OffsetX;
  }
  s.Set(style::X, x);
  CurXIn = PixelsToInchesX(CurX - OffsetX);
  ItemStartX = CurX;

  int top = 0;
  if (y > 0) {
    CurY = InchesToPixelsY(y) + TopPx;
    top = CurY;
  } else {
    top = CurY + (LineTallest - ItemHeightPx) / 2;
  }

  const std::uint8_t align = s.Get(style::Align);
  if (align == kAlignLeft && width > 0.8f) {
    const int limit = InchesToPixelsX(width);
    while (text.size() >= 2 && m.TextWidth(text) > limit) text.pop_back();
    TextWidthPx = m.TextWidth(text);
  }
  if (!DirectMode && width == 8.0f) width = PrintableWidth;
  s.Set(style::Width, width);

  if (align == kAlignCentre) {
    const int r = ClampToPageX(InchesToPixelsX(width) + CurX);
    CurX = CurX + (r - CurX) / 2 - TextWidthPx / 2;
  } else if (align == kAlignRight && (!DirectMode || x >= 0)) {
    const int r = x >= 0 ? ClampToPageX(InchesToPixelsX(x + width) + OffsetX)
                         : ClampToPageX(InchesToPixelsX(width) + OffsetX + CurX);
    CurX = r - TextWidthPx;
  }
  if (top + ItemHeightPx > PrintableHeightPx) top = PrintableHeightPx - ItemHeightPx;
  if (CurX < 0) CurX = 0;

  if (RecordMode) {
    if (!IsBlank(text)) RecordItem(text, s, y > 0 ? TopIn + y : PixelsToInchesY(top));
  } else if (LayoutMode) {
    IPaintDevice* c = Canvas();
    if (c && text != "LL") c->DrawText(CurX, top + OffsetY, text);
    DrawItemRule(s, top, true, 0.95, 0.95);
  } else if (text == "StartNewPage") {
    if (IPaintDevice* c = Canvas()) {
      c->DrawText(100, 100, " ");
      if (!Closing) c->NewPage();
    }
  } else {
    TStyleRec d = s;
    ReduceColours(d);
    if (text != "LL") {
      const float angle = d.Get(style::Height);
      if (angle != 0) {
        PrnRotatedText(CurX, top + OffsetY, text, d, angle);
      } else if (d.Get(style::EffectKind) != 0 && ProgramSettings().EnableTextEffects) {
        PrnEffectTextBitmap(d, text);
      } else {
        DrawTextWithEffects(CurX, top + OffsetY, text, d);
      }
    }
    DrawItemRule(d, top, false, 0.95, 0.93);
  }

  if (DirectMode) {
    const bool rightAbs = align == kAlignRight && x >= 0;
    Gap1 = rightAbs ? SpaceWidthPx : 0;
    Gap2 = rightAbs ? 0 : SpaceWidthPx;
  } else {
    Gap1 = SpaceWidthPx;
    Gap2 = 0;
  }
  CurYIn = PixelsToInchesY(top);
  CurYRel = CurYIn - TopIn;
  CurX += TextWidthPx;
  CurXIn = PixelsToInchesX(CurX - OffsetX);
}

void TPrintEngine::DrawItemRule(const TStyleRec& s, int top, bool oneLine, double leftDepth,
                                double otherDepth) {
  IPaintDevice* c = Canvas();
  if (!c || s.Get(style::Rule) == 0) return;
  const float width = s.Get(style::Width);
  const float x = s.Get(style::X);
  const std::uint8_t align = s.Get(style::Align);
  const int length = width > 0 ? InchesToPixelsX(width) : TextWidthPx;
  int start = 0;
  if (align == kAlignLeft) {
    start = CurX;
  } else if (x > 0) {
    start = InchesToPixelsX(x) + OffsetX;
  } else {
    start = InchesToPixelsX(CurXIn) + OffsetX;
  }
  const int end = ClampToPageX(start + length);
  const int h = ItemHeightPx;
  const int strokes = static_cast<int>(std::trunc(h * 0.05)) + 1;
  const double depth = align == kAlignLeft ? leftDepth : otherDepth;
  const int y = top + static_cast<int>(std::trunc(h * depth)) + OffsetY;
  TPen pen;
  if (oneLine) {
    pen.Width = strokes;
    c->SetPen(pen);
    c->DrawLine(start, y, end, y);
  } else {
    c->SetPen(pen);
    for (int i = 0; i < strokes; ++i) c->DrawLine(start, y + i, end, y + i);
  }
}

int TPrintEngine::EffectPixelUnit() const {
  constexpr double kScreenPpi = 96;
  return std::max(1, static_cast<int>(std::lround(PpiX * static_cast<double>(Scale) / kScreenPpi)));
}

void TPrintEngine::DrawTextWithEffects(int x, int y, std::string_view text, const TStyleRec& s) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  const float v = s.Get(style::Effect);
  const TColor colour = s.Get(style::Color);
  TDeviceFont font = c->Font();
  auto draw = [&](TColor col, int dx, int dy) {
    font.Color = col;
    c->SetFont(font);
    c->DrawText(x + dx, y + dy, text);
  };
  if (v != 0) {
    // The effect's one-pixel steps are screen pixels: on a finer device they take as
    // many device pixels as a screen pixel covers, so paper shows the preview's edge.
    const int u = EffectPixelUnit();
    const int d = InchesToPixelsX(Fraction(v));
    const TColor c1 = s.Get(style::EffectColor1);
    const TColor c2 = s.Get(style::EffectColor2);
    TColor shadow = (v > 0 && v < 1 && c1 != 0) ? kBlack : c1;
    if (!ColorOut) shadow = kBlack;
    if ((v <= 0.9f || v >= 3) && v <= 4) {
      if (v < -0.9f) {
        draw(shadow, d, d);
        draw(kWhite, d - u, d - u);
      } else if (v >= 3) {
        for (int q = d; q >= 1; --q) draw(c2 >= 0 ? BlendColor(c2, c1, d - 1, q - 1) : c1, q, q);
      } else if (d > u) {
        int k = d - 2 * u;
        for (int q = d; q >= 2 * u; --q) {
          TColor back = c1;
          if (v > 0 && v < 1) {
            back = kBlack;
            k = d - 3 * u;
          } else if (c2 >= 0) {
            back = (q == d && v < 0) ? c2 : (q < d ? BlendColor(c1, c2, k, q - 2 * u) : c1);
          }
          draw(back, q - 2 * u, q);
          draw(back, q, q - 2 * u);
          TColor front = kWhite;
          if (q == d && v > 0 && v < 1 && c1 != 0) {
            front = kBlack;
          } else if (v >= 0 || q == d) {
            front = c1;
            if (c2 >= 0) front = v > 0 ? BlendColor(c2, c1, k, q - 2 * u) : c2;
          }
          draw(front, q, q);
          draw(front, q - u, q);
          draw(front, q, q - u);
        }
      }
    } else {
      draw(shadow, d, d);
    }
    const double a = std::fabs(static_cast<double>(v));
    TColor outline = c1;
    if ((v > 0 && v < 1 && c1 != 0) || v > 4) {
      outline = kBlack;
    } else if (a > 1 && a < 2) {
      outline = c2;
    }
    if (a < 2 || v > 4) {
      // A ring as wide as a screen pixel, filled out ring by ring.
      for (int r = 1; r <= u; ++r)
        for (int dy = -r; dy <= r; dy += r)
          for (int dx = -r; dx <= r; dx += r)
            if (dx != 0 || dy != 0) draw(outline, dx, dy);
    }
  }
  TColor face = colour;
  if (!ColorOut && v != 0) face = v >= 0 ? kWhite : kBlack;
  draw(face, 0, 0);
}

void TPrintEngine::PrnRotatedText(int x, int y, std::string_view text, const TStyleRec& s,
                                  float angle) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  const TDeviceFont keep = c->Font();
  TDeviceFont font = keep;
  font.Style = static_cast<std::uint8_t>(font.Style & ~kFontStrikeOut);
  TColor colour = s.Get(style::Color);
  if (!ColorOut && colour != kWhite) colour = kBlack;
  font.Color = colour;
  c->SetFont(font);
  c->DrawRotatedText(x, y, text, static_cast<int>(std::lround(angle)));
  c->SetFont(keep);
}

void TPrintEngine::PrnEffectTextBitmap(const TStyleRec& s, std::string_view text) {
  if (!Canvas()) return;
  const float v = s.Get(style::Effect);
  const int depth = static_cast<int>(std::trunc(v)) * 100 + InchesToPixelsX(Fraction(v));
  // The renderer draws the item where the text stands; the engine's place stays.
  const int x = CurX, y = CurY, top = TopPx, gap1 = Gap1, gap2 = Gap2, tallest = LineTallest;
  const int space = SpaceWidthPx, width = TextWidthPx, height = ItemHeightPx;
  const int offsetY = OffsetY;
  const TStyleRec keep = CurrentStyle;
  TopPx = 0;
  DrawLayoutItem(x - OffsetX, y, width + 2 * space, text, s.Get(style::FontName),
                 ScaleFontSize(s.Get(style::Size)), s.Get(style::Color), s.Get(style::FontStyle),
                 false, kAlignLeft, depth, s.Get(style::EffectColor1), s.Get(style::EffectColor2),
                 s.Get(style::EffectColor3), s.Get(style::EffectKind));
  CurX = x;
  CurY = y;
  TopPx = top;
  Gap1 = gap1;
  Gap2 = gap2;
  LineTallest = tallest;
  SpaceWidthPx = space;
  TextWidthPx = width;
  ItemHeightPx = height;
  OffsetY = offsetY;
  CurrentStyle = keep;
}

// ---------------------------------------------------------------- wrappers

namespace {

TStyleRec NewStyle(std::string_view font, int size, float x, float y, float width, TColor colour,
                   std::uint8_t fontStyle, std::uint8_t align) {
  TStyleRec s;
  s.Set(style::FontName, font);
  s.Set(style::Size, static_cast<std::int16_t>(size));
  s.Set(style::X, x);
  s.Set(style::Y, y);
  s.Set(style::Width, width);
  s.Set(style::Color, colour);
  s.Set(style::FontStyle, fontStyle);
  s.Set(style::Align, align);
  s.Set(style::EffectColor2, kNoFill);
  s.Set(style::EffectColor3, kNoFill);
  return s;
}

TStyleRec Copy(const TStyleRec& from, int size, float x, float y, TColor colour) {
  TStyleRec s = from;
  if (size > 0) s.Set(style::Size, static_cast<std::int16_t>(size));
  s.Set(style::X, x);
  s.Set(style::Y, y);
  if (colour >= 0) s.Set(style::Color, colour);
  s.Set(style::Height, 0.0f);
  return s;
}

}  // namespace

void TPrintEngine::PrnTextAt(std::string_view text, std::string_view font, int size, float x,
                             float y, TColor colour, std::uint8_t fontStyle) {
  PrnText(text, NewStyle(font, size, x, y, 0, colour, fontStyle, kAlignLeft));
}

void TPrintEngine::PrnTextCenteredAt(std::string_view text, std::string_view font, int size,
                                     float x, float y, float width, TColor colour,
                                     std::uint8_t fontStyle) {
  TStyleRec s = CurrentStyle;
  s.Set(style::FontName, font);
  s.Set(style::Size, static_cast<std::int16_t>(size));
  s.Set(style::X, x);
  s.Set(style::Y, y);
  s.Set(style::Width, width);
  s.Set(style::Color, colour);
  s.Set(style::FontStyle, fontStyle);
  s.Set(style::Align, kAlignCentre);
  s.Set(style::Height, 0.0f);
  s.Set(style::Effect, 0.0f);
  s.Set(style::EffectColor2, kNoFill);
  s.Set(style::EffectColor3, kNoFill);
  PrnText(text, s);
}

void TPrintEngine::PrnTextCurrentStyle(std::string_view text, TColor colour, std::uint8_t fontStyle,
                                       float x) {
  const TStyleRec keep = CurrentStyle;
  TStyleRec s = CurrentStyle;
  s.Set(style::Width, 0.0f);
  s.Set(style::X, x);
  if (colour >= 0) s.Set(style::Color, colour);
  s.Set(style::FontStyle, fontStyle);
  PrnText(text, s);
  CurrentStyle.Set(style::Color, keep.Get(style::Color));
  CurrentStyle.Set(style::FontStyle, keep.Get(style::FontStyle));
  CurXIn += PixelsToInchesX(1.2 * SpaceWidthPx);
  CurrentStyle.Set(style::X, CurXIn);
}

void TPrintEngine::PrnTextWithBlank(std::string_view text, std::string_view font, int size, float x,
                                    float y, float fieldWidth, TColor colour,
                                    std::uint8_t fontStyle) {
  const float start = x < 0 ? CurXIn : x;
  PrnText(text, NewStyle(font, size, start, y, 0, colour, fontStyle, kAlignLeft));
  if (CurXIn < start + fieldWidth) {
    TStyleRec rule =
        NewStyle(font, size, CurXIn, y, start + fieldWidth - CurXIn, kBlack, fontStyle, kAlignLeft);
    rule.Set(style::Rule, 1);
    PrnText("LL", rule);
  }
}

void TPrintEngine::PrnTextAligned(std::string_view text, int size, std::string_view align, float x,
                                  float y, float width, bool bold, bool italic, bool rule,
                                  TColor colour, std::string_view font) {
  const std::uint8_t a = align == "R" ? kAlignRight : align == "C" ? kAlignCentre : kAlignLeft;
  const auto fs = static_cast<std::uint8_t>((bold ? kFontBold : 0) | (italic ? kFontItalic : 0));
  TStyleRec s = NewStyle(font, size, x, y, width, colour, fs, a);
  s.Set(style::Rule, static_cast<std::uint8_t>(rule ? 1 : 0));
  PrnText(text, s);
}

void TPrintEngine::PrnStyledText(std::string_view text, const TStyleRec& style, int size, float x,
                                 float y, TColor colour) {
  PrnText(text, Copy(style, size, x, y, colour));
}

void TPrintEngine::PrnTextInFont(std::string_view text, std::string_view font, int size, float x,
                                 float y, float width, TColor colour, std::uint8_t fontStyle,
                                 std::uint8_t align, float angle) {
  TStyleRec s = NewStyle(font, size, x, y, width, colour, fontStyle, align);
  s.Set(style::Height, angle);
  PrnText(text, s);
}

void TPrintEngine::PrnStyledTextSized(std::string_view text, const TStyleRec& style, int size,
                                      float x, float y, TColor colour, float angle) {
  TStyleRec s = Copy(style, size, x, y, colour);
  s.Set(style::Height, angle);
  s.Set(style::EffectColor1, 0);
  PrnText(text, s);
}

void TPrintEngine::PrnStyledTextToMargin(std::string_view text, const TStyleRec& style, int size,
                                         float x, float y, std::uint8_t fontStyle) {
  TStyleRec s = Copy(style, size, x, y, kBlack);
  s.Set(style::FontStyle, fontStyle);
  s.Set(style::Width, PrintableWidth - x);
  PrnText(text, s);
}

void TPrintEngine::PrnStyledTextWidth(std::string_view text, const TStyleRec& style, int size,
                                      float x, float y, float width, TColor colour) {
  TStyleRec s = Copy(style, size, x, y, colour);
  s.Set(style::Width, width);
  PrnText(text, s);
}

void TPrintEngine::PrnStyledTextWithBlank(std::string_view text, const TStyleRec& style, int size,
                                          TColor colour, float fieldWidth, float y, float x) {
  const float start = x < 0 ? CurXIn : x;
  TStyleRec s = Copy(style, size, start, y, colour);
  s.Set(style::Rule, 0);
  s.Set(style::Effect, 0.0f);
  PrnText(text, s);
  if (CurXIn < start + fieldWidth) {
    TStyleRec rule = s;
    rule.Set(style::X, CurXIn);
    rule.Set(style::Width, start + fieldWidth - CurXIn);
    rule.Set(style::Rule, 1);
    rule.Set(style::Color, kBlack);
    rule.Set(style::Align, kAlignLeft);
    PrnText("LL", rule);
  }
}

namespace {
TStyleRec Aligned(const TStyleRec& from, float x, float y, float width, std::uint8_t align) {
  TStyleRec s = from;
  s.Set(style::X, x);
  s.Set(style::Y, y);
  s.Set(style::Width, width);
  s.Set(style::Align, align);
  s.Set(style::Height, 0.0f);
  return s;
}
}  // namespace

void TPrintEngine::PrnStyleRight(std::string_view text, const TStyleRec& style, float x, float y,
                                 float width) {
  PrnText(text, Aligned(style, x, y, width, kAlignRight));
}
void TPrintEngine::PrnStyleLeft(std::string_view text, const TStyleRec& style, float x, float y,
                                float width) {
  PrnText(text, Aligned(style, x, y, width, kAlignLeft));
}
void TPrintEngine::PrnStyleCentered(std::string_view text, const TStyleRec& style, float x, float y,
                                    float width) {
  PrnText(text, Aligned(style, x, y, width, kAlignCentre));
}

namespace {
TStyleRec PlainAligned(const TStyleRec& from, int size, float x, float y, float width,
                       TColor colour, std::uint8_t fontStyle, std::uint8_t align) {
  TStyleRec s = Copy(from, size, x, y, colour);
  s.Set(style::Width, width);
  s.Set(style::FontStyle, fontStyle);
  s.Set(style::Align, align);
  s.Set(style::Effect, 0.0f);
  s.Set(style::EffectColor2, kNoFill);
  s.Set(style::EffectColor3, kNoFill);
  return s;
}
}  // namespace

void TPrintEngine::PrnTextRight(std::string_view text, const TStyleRec& style, int size, float x,
                                float y, float width, TColor colour, std::uint8_t fontStyle) {
  PrnText(text, PlainAligned(style, size, x, y, width, colour, fontStyle, kAlignRight));
}

void TPrintEngine::PrnTextCentered(std::string_view text, const TStyleRec& style, int size, float x,
                                   float y, float width, TColor colour, std::uint8_t fontStyle) {
  PrnText(text, PlainAligned(style, size, x, y, width, colour, fontStyle, kAlignCentre));
}

namespace {
TStyleRec FontStyleRec(const TFontSpec& font, float x, float y, float width, std::uint8_t align) {
  TStyleRec s;
  s.SetFontPart(font);
  s.Set(style::X, x);
  s.Set(style::Y, y);
  s.Set(style::Width, width);
  s.Set(style::Align, align);
  s.Set(style::EffectKind, 0);
  s.Set(style::EffectColor2, kNoFill);
  s.Set(style::EffectColor3, kNoFill);
  return s;
}
}  // namespace

void TPrintEngine::PrnFontTextRight(std::string_view text, const TFontSpec& font, float x, float y,
                                    float width) {
  PrnText(text, FontStyleRec(font, x, y, width, kAlignRight));
}
void TPrintEngine::PrnFontTextCentered(std::string_view text, const TFontSpec& font, float x,
                                       float y, float width) {
  PrnText(text, FontStyleRec(font, x, y, width, kAlignCentre));
}

void TPrintEngine::PrnFontText(std::string_view text, std::string_view font, int size, float x,
                               float y, float width, TColor colour, std::uint8_t fontStyle,
                               bool rule, std::uint8_t align) {
  PrnFontTextEx(text, font, size, x, y, width, colour, fontStyle, rule, align, 0, 0);
}

void TPrintEngine::PrnFontTextEx(std::string_view text, std::string_view font, int size, float x,
                                 float y, float width, TColor colour, std::uint8_t fontStyle,
                                 bool rule, std::uint8_t align, int /*unused*/, TColor fill) {
  TStyleRec s = NewStyle(font, size, x, y, width, colour, fontStyle, align);
  s.Set(style::Rule, static_cast<std::uint8_t>(rule ? 1 : 0));
  s.Set(style::EffectColor1, fill);
  PrnText(text, s);
}

}  // namespace nrx
