// Recording items as lines, playing recorded lines back onto a page, and saving and
// reading recorded reports.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

bool IsCommandText(std::string_view t) {
  return t == "LLV" || t == "LLH" || t == "LLL" || t == "LLBOX" || t == "LLELLIPSE" ||
         t.substr(0, 5) == "LLPIX";
}

double FractionOf(float v) {
  const double a = std::fabs(static_cast<double>(v));
  return a - std::floor(a);
}

}  // namespace

void TPrintEngine::RecordItem(std::string_view text, const TStyleRec& s, float itemTopIn) {
  TRecItem item;
  const std::uint8_t align = s.Get(style::Align);
  item.AlignRule = std::string(align == kAlignRight    ? "R"
                               : align == kAlignCentre ? "C"
                                                       : "L") +
                   (s.Get(style::Rule) ? "Y" : "N");
  item.FontName = s.Get(style::FontName);
  item.Color = s.Get(style::Color);
  item.Size = s.Get(style::Size);
  const std::int16_t code = s.Get(style::Code);
  item.FontStyle = code < 0 ? code : (s.Get(style::FontStyle) & 7);
  item.X = s.Get(style::X);
  item.Y = itemTopIn;
  item.Width = s.Get(style::Width);
  item.Height = text == "LLL" ? TopIn + s.Get(style::Height) : s.Get(style::Height);
  item.EffectColor1 = s.Get(style::EffectColor1);
  item.Effect = s.Get(style::Effect);
  item.EffectColor2 = s.Get(style::EffectColor2);
  item.EffectColor3 = s.Get(style::EffectColor3);
  item.EffectKind = s.Get(style::EffectKind);
  item.Text = text == "StartNewPage" ? std::string(" ") : std::string(text);
  item.PageCondition = s.Get(style::PageCondition);
  std::string line = EncodeRecItem(std::move(item), writer_);
  Recording.RecordedChars += static_cast<long>(line.size());
  Recording.Items.push_back(std::move(line));
  Recording.PageTable[static_cast<std::size_t>(PageNo + 1)] = Recording.ItemCount();
}

void TPrintEngine::PrnPlayItem(int n) {
  if (n < 0 || n >= Recording.ItemCount()) return;
  TRecItem it;
  DecodeRecItem(Recording.Items[static_cast<std::size_t>(n)], reader_, it);
  TStyleRec s;
  const char a = it.AlignRule.empty() ? 'L' : it.AlignRule[0];
  s.Set(style::Align, a == 'C' ? kAlignCentre : a == 'R' ? kAlignRight : kAlignLeft);
  s.Set(style::Rule, static_cast<std::uint8_t>(it.AlignRule.size() > 1 && it.AlignRule[1] == 'Y'));
  s.Set(style::FontName, it.FontName);
  s.Set(style::Color, it.Color);
  s.Set(style::Size, static_cast<std::int16_t>(std::clamp(it.Size, -32768, 32767)));
  if (it.FontStyle < 0) {
    s.Set(style::Code, static_cast<std::int16_t>(std::max(it.FontStyle, -32768)));
  } else {
    s.Set(style::FontStyle, static_cast<std::uint8_t>(it.FontStyle & 7));
  }
  s.Set(style::X, it.X);
  s.Set(style::Y, it.Y);
  s.Set(style::Width, it.Width);
  s.Set(style::Height, it.Height);
  s.Set(style::EffectColor1, it.EffectColor1);
  s.Set(style::Effect, it.Effect);
  s.Set(style::EffectColor2, it.EffectColor2);
  s.Set(style::EffectColor3, it.EffectColor3);
  s.Set(style::EffectKind, static_cast<std::uint8_t>(std::clamp(it.EffectKind, 0, 255)));
  s.Set(style::PageCondition, it.PageCondition);
  const std::string text = ReplacePageNumber(it.Text, RenderPage, TotalPages);
  if (IsCommandText(text)) {
    DrawCommand(text, s, it.Y);
    return;
  }
  ReduceColours(s);
  PlayText(text, s);
}

void TPrintEngine::PlayText(std::string text, const TStyleRec& s) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  const bool printer = DirectMode;
  SetCanvasFontFromStyle(s);
  SpaceWidthPx = c->TextWidth(" ");
  TextWidthPx = c->TextWidth(text);
  ItemHeightPx = c->TextHeight("A");
  const float effect = s.Get(style::Effect);
  if (effect != 0) ItemHeightPx += InchesToPixelsY(FractionOf(effect));
  const float x = s.Get(style::X);
  const float y = s.Get(style::Y);
  const float width = s.Get(style::Width);
  LineTallest = y > 0 ? ItemHeightPx : std::max(LineTallest, ItemHeightPx);
  const std::uint8_t align = s.Get(style::Align);
  // As when it was recorded, only left-aligned text is cut to its width; a centred or
  // right-aligned heading wider than its column stays whole ("Series", not "Seri").
  if (width > 0.8f && align == kAlignLeft) {
    const int limit = InchesToPixelsX(printer ? width + 0.01 : width);
    while (text.size() >= 2 && c->TextWidth(text) > limit) text.pop_back();
    TextWidthPx = c->TextWidth(text);
  }
  if (x >= 0) {
    CurX = InchesToPixelsX(x) + OffsetX;
  } else {
    CurX += Gap1 + Gap2;
  }
  int top = 0;
  if (y > 0) {
    CurY = InchesToPixelsY(y);
    top = CurY;
  } else {
    top = CurY + (LineTallest - ItemHeightPx) / 2;
  }
  if (align == kAlignCentre) {
    const int r = ClampToPageX(InchesToPixelsX(width) + CurX);
    CurX = CurX + (r - CurX) / 2 - TextWidthPx / 2;
  } else if (align == kAlignRight && x >= 0) {
    CurX = ClampToPageX(InchesToPixelsX(x + width) + OffsetX) - TextWidthPx - (printer ? 10 : 0);
  }
  if (top > PrintableHeightPx - ItemHeightPx) top = PrintableHeightPx - ItemHeightPx;
  if (CurX < 0) CurX = 0;

  if (text != "LL") {
    const float angle = s.Get(style::Height);
    const int kind = s.Get(style::EffectKind);
    const bool gradient = kind >= 1 && kind <= 3 && ProgramSettings().EnableTextEffects;
    if (angle != 0) {
      PrnRotatedText(CurX, top + OffsetY, text, s, angle);
    } else if (printer && gradient) {
      PrnEffectTextBitmap(s, text);
    } else if (gradient) {
      // The effect under the face, then the face filled with its gradient.
      TStyleRec under = s;
      DrawTextWithEffects(CurX, top + OffsetY, text, under);
      const int w = TextWidthPx + SpaceWidthPx;
      const int h = std::max(ItemHeightPx, 1);
      TBitmap32 face;
      GradientFillImage(face, s.Get(style::EffectColor3), s.Get(style::Color), kind, w, h);
      const TBitmap32 mask = c->TextBitmap(text, w, h, kWhite, kFuchsia);
      for (std::size_t i = 0; i < face.Pixels.size() && i < mask.Pixels.size(); ++i)
        if (ColorOfPixel(mask.Pixels[i]) == kFuchsia) face.Pixels[i] = PixelOfColor(kFuchsia);
      c->DrawBitmapTransparent(CurX, top + OffsetY, face, kFuchsia);
    } else {
      DrawTextWithEffects(CurX, top + OffsetY, text, s);
    }
  }
  if (printer) {
    DrawItemRule(s, top, false, 0.93, 0.93);
  } else {
    DrawItemRule(s, top, true, 0.93, 0.95);
  }
  if (printer) {
    const bool rightAbs = align == kAlignRight && x >= 0;
    Gap1 = rightAbs ? SpaceWidthPx : 0;
    Gap2 = rightAbs ? 0 : SpaceWidthPx;
  } else {
    Gap1 = Gap2 = SpaceWidthPx;
  }
  CurYIn = PixelsToInchesY(top);
  CurYRel = CurYIn - TopIn;
  CurX += TextWidthPx;
  CurXIn = PixelsToInchesX(CurX - OffsetX);
}

void TPrintEngine::PrnRenderPageTo(int page, IPaintDevice& image, float zoom) {
  if (page < 1) page = 1;
  RenderPage = page;
  RecordMode = false;
  LayoutMode = true;
  DirectMode = false;
  canvas_ = &image;
  PpiX = image.PixelsPerInchX();
  PpiY = image.PixelsPerInchY();
  Scale = zoom;
  ColorOut = Enable_Color && !Program().LeagueDefaults.NeverDoColor;
  OpenGeometry();
  ResetPosition();
  LineSpacing = 1.0f;
  const TDeviceInfo info = image.Info();
  image.FillRectangle(0, 0, info.PrintableWidth, info.PrintableHeight, kWhite);
  TPen pen;
  image.SetPen(pen);
  image.SetBrush(kNoFill);
  CurY = 0;
  reader_.Reset();
  for (std::int32_t n = Recording.PageFirst(page); n < Recording.PageEnd(page); ++n) PrnPlayItem(n);
  canvas_ = nullptr;
}

int TPrintEngine::SaveRecordedReport(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path temporary = target;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const std::string& line : Recording.Items) {
      out << line;
      out << "\r\n";
    }
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(temporary, ec);
      ShowInfo("Unable to save the report file \"" + path + "\".");
      return -1;
    }
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    ShowInfo("Unable to save the report file \"" + path + "\".");
    return -1;
  }
  return 0;
}

int TPrintEngine::LoadRecordedReport(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ShowInfo("The report file \"" + path + "\" could not be opened.");
    return -1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TRecordedReport report;
  TRecordedSettings settings;
  int line = 0;
  std::string reason;
  if (!ParseRecordedFile(bytes, report, settings, line, reason)) {
    ShowInfo(fmt::format("The report file \"{}\" is damaged at line {}: {}. It was not read.", path,
                         line, reason));
    return -1;
  }
  Recording = std::move(report);
  TotalPages = settings.Pages;
  PageSizeWide = settings.PageSizeWide;
  PageSizeHi = settings.PageSizeHi;
  pageLM = settings.LeftMargin;
  pageRM = settings.RightMargin;
  pageTM = settings.TopMargin;
  pageBM = settings.BottomMargin;
  FontScaleFactor = settings.FontScaleFactor;
  page_Length = settings.PageLength;
  RepTitle = settings.Title;
  Landscape = settings.Landscape;
  Enable_Color = settings.EnableColor;
  BottomLimit = PageSizeHi - pageTM - pageBM;
  PrintableWidth = PageSizeWide - pageLM - pageRM;
  return 0;
}

}  // namespace nrx
