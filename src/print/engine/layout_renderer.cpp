// The layout renderer: one item whose position and sizes are pixels in the style's
// integer fields, drawn on the current device with its effects (font and effect
// samples, the mask text of gradient faces).
#include <algorithm>
#include <cmath>

#include "print/engine/print_engine.h"
#include "settings/program_settings.h"

namespace nrx {

void TPrintEngine::DrawRule(int count, int x1, int y1, int x2, int y2, TColor colour, TColor dash) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  if (count > InchesToPixelsX(1.0) || count < 1) count = 2;
  TPen pen;
  pen.Color = colour;
  if (dash != colour) {
    if (dash == kSilver || dash == kLime) {
      pen.Style = TPenStyle::Dot;
    } else if (dash == kBlue) {
      pen.Style = TPenStyle::Dash;
    } else if (dash == kYellow) {
      pen.Style = TPenStyle::DashDot;
    } else if (dash == kAqua) {
      pen.Style = TPenStyle::DashDotDot;
    }
  }
  c->SetPen(pen);
  x1 += OffsetX;
  x2 += OffsetX;
  y1 += OffsetY;
  y2 += OffsetY;
  for (int i = 0; i < count; ++i) {
    if (x1 == x2) {
      c->DrawLine(x1 + i, y1, x2 + i, y2);
    } else if (y1 == y2) {
      c->DrawLine(x1, y1 + i, x2, y2 + i);
    } else if (y1 < y2) {
      c->DrawLine(x1 - i, y1 + i, x2 - i, y2 + i);
    } else {
      c->DrawLine(x1 + i, y1 + i, x2 + i, y2 + i);
    }
  }
  c->SetPen(TPen{});
}

void TPrintEngine::DrawFramedBox(int x, int y, int width, int height, int penWidth, TColor pen,
                                 TColor fill) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  c->SetBrush(fill);
  TPen p;
  p.InsideFrame = true;
  p.Color = pen;
  p.Width = penWidth;
  c->SetPen(p);
  c->DrawRectangle(x + OffsetX, y + OffsetY, x + width + OffsetX, y + height + OffsetY);
  c->SetBrush(kNoFill);
  c->SetPen(TPen{});
}

void TPrintEngine::DrawPictureFile(int x, int y, int width, const std::string& path, int height) {
  IPaintDevice* c = Canvas();
  if (!c || !loader_ || path.size() <= 4) return;
  std::string ext = path.substr(path.size() - 3);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  if (ext != "BMP" && ext != "WMF") return;
  TBitmap32 picture;
  std::string error;
  if (!loader_->LoadPicture(path, picture, error)) return;
  c->DrawBitmap(x + OffsetX, y + OffsetY, x + width + OffsetX, y + height + OffsetY, picture);
  c->SetBrush(kNoFill);
}

void TPrintEngine::DrawRotatedText(int x, int y, std::string_view text, const TStyleRec& s,
                                   int angle) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  const TDeviceFont keep = c->Font();
  TDeviceFont font = keep;
  font.Style = static_cast<std::uint8_t>(font.Style & ~kFontStrikeOut);
  font.Color = s.Get(style::Color);
  c->SetFont(font);
  c->DrawRotatedText(x, y, text, angle);
  c->SetFont(keep);
}

void TPrintEngine::RenderLayoutItem(std::string_view textIn, const TStyleRec& s) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  CurrentStyle = s;
  std::string text(textIn);
  const std::size_t a = text.find_first_not_of(' ');
  text =
      a == std::string::npos ? std::string() : text.substr(a, text.find_last_not_of(' ') - a + 1);
  if (text.size() > 140) text.resize(140);
  const int size = s.Get(style::Size);
  const TColor colour = s.Get(style::Color);
  TDeviceFont font;
  font.Name = s.Get(style::FontName);
  font.Size = size;
  font.Style = s.Get(style::FontStyle);
  font.Color = colour;
  c->SetFont(font);
  const int ix = s.Get(style::UnitX);
  const int iy = s.Get(style::UnitY);
  const int iw = s.Get(style::UnitWidth);
  const int extra = s.Get(style::UnitExtra);
  const TColor c1 = s.Get(style::EffectColor1);
  const TColor c2 = s.Get(style::EffectColor2);
  if (text == "LLV") return DrawRule(extra, ix, iy, ix, iy + iw, colour, c1);
  if (text == "LLH") return DrawRule(extra, ix, iy, ix + iw, iy, colour, c1);
  if (text == "LLL") return DrawRule(size, ix, iy, iw, extra, colour, c1);
  if (text == "LLBOX") return DrawFramedBox(ix, iy, iw, extra, size, colour, c1);
  if (text.substr(0, 5) == "LLPIX") {
    return DrawPictureFile(ix, iy, iw, text.size() > 5 ? text.substr(5, 99) : std::string(), extra);
  }

  c->SetBrush(kNoFill);
  SpaceWidthPx = c->TextWidth(" ");
  TextWidthPx = c->TextWidth(text);
  ItemHeightPx = c->TextHeight("A");
  LineTallest = std::max(LineTallest, ItemHeightPx);
  int x = ix < 0 ? CurX + Gap1 + Gap2 : OffsetX + ix;
  CurX = x;
  ItemStartX = x;
  int t = CurY;
  if (iy < 0) {
    t = t + (LineTallest - ItemHeightPx) / 2;
  } else {
    t = TopPx + iy;
    CurY = t;
  }
  const std::uint8_t align = s.Get(style::Align);
  if (align == kAlignLeft) {
    while (text.size() > 1 && c->TextWidth(text) > iw) text.pop_back();
    TextWidthPx = c->TextWidth(text);
  }
  if (align == kAlignCentre) {
    const int right = ClampToRightEdge(x + iw);
    x = x + (right - x) / 2 - TextWidthPx / 2;
  }
  if (align == kAlignRight) {
    if (ix < 0) {
      Gap2 = SpaceWidthPx;
      Gap1 = 0;
    } else {
      x = ClampToRightEdge(OffsetX + ix + iw) - TextWidthPx;
      Gap1 = SpaceWidthPx;
      Gap2 = 0;
    }
  } else {
    Gap2 = SpaceWidthPx;
    Gap1 = 0;
  }
  if (x < 0) x = 0;
  t = std::min(t, PrintableHeightPx - ItemHeightPx);

  if (text != "LL") {
    if (extra != 0) {
      DrawRotatedText(x, OffsetY + t, text, s, extra);
    } else {
      const int e = s.Get(style::UnitEffect);
      auto copy = [&](TColor col, int dx, int dy) {
        TDeviceFont f = font;
        f.Color = col;
        c->SetFont(f);
        c->DrawText(x + dx, OffsetY + t + dy, text);
      };
      if (e != 0) {
        int d = std::abs(e) % 100;
        if (d == 0) d = 1;
        const TColor first = (e > 0 && e < 100 && c1 != 0) ? kBlack : c1;
        if ((e > 100 && e < 300) || e > 400) {
          copy(first, d, d);
        } else if (e < -100) {
          copy(first, d, d);
          copy(kWhite, d - 1, d - 1);
        } else if (e >= 300 && e <= 400) {
          for (int k = d; k >= 1; --k)
            copy(c2 >= 0 ? BlendColor(c2, first, d - 1, k - 1) : first, k, k);
        } else {
          int r = d - 2;
          for (int k = d; k >= 2; --k) {
            TColor back = c1;
            if (e >= 1 && e <= 99) {
              back = kBlack;
              r = d - 3;
            } else if (c2 >= 0) {
              back = (k == d && e < 0) ? c2 : BlendColor(c1, c2, r, k - 2);
            }
            copy(back, k - 2, k);
            copy(back, k, k - 2);
            TColor front = c1;
            if (k < d && e < 0) {
              front = kWhite;
            } else if (k == d && e >= 1 && e <= 99 && c1 != 0) {
              front = kBlack;
            } else if (c2 >= 0) {
              front = e < 1 ? c2 : BlendColor(c2, c1, r, k - 2);
            }
            copy(front, k, k);
            copy(front, k - 1, k);
            copy(front, k, k - 1);
          }
        }
        const int ae = std::abs(e);
        if (ae < 200 || e > 400) {
          TColor outline = c1;
          if ((e > 0 && e < 100 && c1 != 0) || e > 400) {
            outline = kBlack;
          } else if (ae >= 101 && ae <= 199) {
            outline = c2;
          }
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if (dx != 0 || dy != 0) copy(outline, dx, dy);
        }
        c->SetFont(font);
      }
      const int kind = s.Get(style::EffectKind);
      if (ProgramSettings().EnableTextEffects && kind >= 1 && kind <= 3) {
        const int w = TextWidthPx + SpaceWidthPx;
        const int h = std::max(ItemHeightPx, 1);
        const TBitmap32 mask = c->TextBitmap(text, w, h, kWhite, kBlack);
        TBitmap32 face;
        GradientFillImage(face, s.Get(style::EffectColor3), colour, kind, w, h);
        for (std::size_t i = 0; i < face.Pixels.size() && i < mask.Pixels.size(); ++i)
          if ((mask.Pixels[i] & 0xFFFFFFu) == 0) face.Pixels[i] = PixelOfColor(kBlack);
        const int px = ix < 0 ? ItemStartX : ix + OffsetX;
        const int py = iy < 0 ? CurY : iy;
        c->DrawBitmapTransparent(px, py + OffsetY, face, kBlack);
      } else {
        c->DrawText(x, OffsetY + t, text);
      }
    }
  }
  if (s.Get(style::Rule)) {
    TPen pen;
    c->SetPen(pen);
    const int strokes = static_cast<int>(std::lround(0.05 * ItemHeightPx)) + 1;
    for (int i = 1; i <= strokes; ++i) {
      const int yy = static_cast<int>(std::lround(0.95 * ItemHeightPx)) + i + t + OffsetY - 1;
      c->DrawLine(x, yy, ClampToRightEdge(x + TextWidthPx), yy);
    }
  }
  CurX += TextWidthPx;
}

void TPrintEngine::DrawLayoutItem(int x, int y, int width, std::string_view text,
                                  std::string_view font, int size, TColor colour,
                                  std::uint8_t fontStyle, bool rule, std::uint8_t align,
                                  int effectCode, TColor c1, TColor c2, TColor c3, int effectKind) {
  TStyleRec s;
  s.Set(style::FontName, font);
  s.Set(style::Size, static_cast<std::int16_t>(size));
  s.Set(style::Color, colour);
  s.Set(style::FontStyle, fontStyle);
  s.Set(style::Rule, static_cast<std::uint8_t>(rule ? 1 : 0));
  s.Set(style::Align, align);
  s.Set(style::UnitX, static_cast<std::int16_t>(x));
  s.Set(style::UnitY, static_cast<std::int16_t>(y));
  s.Set(style::UnitWidth, static_cast<std::int16_t>(width));
  s.Set(style::UnitEffect, static_cast<std::int16_t>(effectCode));
  s.Set(style::EffectColor1, c1);
  s.Set(style::EffectColor2, c2);
  s.Set(style::EffectColor3, c3);
  s.Set(style::EffectKind, static_cast<std::uint8_t>(effectKind));
  RenderLayoutItem(text, s);
}

void TPrintEngine::DrawTextItem(int x, int y, int width, std::string_view text,
                                std::string_view font, int size, TColor colour,
                                std::uint8_t fontStyle, bool rule, std::uint8_t align,
                                int effectCode, TColor c1, TColor c2) {
  DrawLayoutItem(x, y, width, text, font, size, colour, fontStyle, rule, align, effectCode, c1, c2,
                 0, 0);
}

}  // namespace nrx
