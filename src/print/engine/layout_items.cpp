// Lines, boxes, grids, pictures and section headings: the items that build them and
// the drawing of each layout command on a device.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "print/engine/bitmap_effects.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

// Lines of room a section title keeps under it: the column headings and two rows.
constexpr float kSectionTitleKeepLines = 3;

TStyleRec CommandStyle(TColor colour, TColor dash, float x, float y, float width, float height,
                       int size) {
  TStyleRec s;
  s.Set(style::FontName, "Arial");
  s.Set(style::SetKey, std::uint8_t{1});
  s.Set(style::LineKey, std::uint8_t{1});
  s.Set(style::EffectColor2, kNoFill);
  s.Set(style::EffectColor3, kNoFill);
  s.Set(style::Color, colour);
  s.Set(style::EffectColor1, dash);
  s.Set(style::X, x);
  s.Set(style::Y, y);
  s.Set(style::Width, width);
  s.Set(style::Height, height);
  s.Set(style::Size, static_cast<std::int16_t>(std::clamp(size, -32768, 32767)));
  return s;
}

void Strokes(IPaintDevice& c, int n, int x1, int y1, int x2, int y2) {
  for (int i = 0; i < n; ++i) {
    if (x1 == x2) {
      c.DrawLine(x1 + i, y1, x2 + i, y2);
    } else if (y1 == y2) {
      c.DrawLine(x1, y1 + i, x2, y2 + i);
    } else if (y1 < y2) {
      c.DrawLine(x1 - i, y1 + i, x2 - i, y2 + i);
    } else {
      c.DrawLine(x1 + i, y1 + i, x2 + i, y2 + i);
    }
  }
}

// How thick a pen of a box or an ellipse is, in 1/300 inch.
int BoxPen(float thickness) {
  return static_cast<int>(std::trunc(thickness >= 1 ? thickness : thickness * 300.0));
}

}  // namespace

// ---------------------------------------------------------------- items

void TPrintEngine::LineItem(std::string_view command, bool horizontal, TColor colour, TColor dash,
                            float x, float y, float length, float thickness) {
  (void)horizontal;
  const float height = thickness < 1 ? thickness : thickness / 300.0f;
  PrnText(command, CommandStyle(colour, dash, x, y, length, height,
                                static_cast<int>(std::trunc(thickness))));
}

void TPrintEngine::PrnLine(bool horizontal, float x, float y, float length, float thickness) {
  LineItem(horizontal ? "LLH" : "LLV", horizontal, kBlack, 0, x, y, length, thickness);
}

void TPrintEngine::PrnColorLine(bool horizontal, TColor colour, float x, float y, float length,
                                float thickness) {
  LineItem(horizontal ? "LLH" : "LLV", horizontal, colour, colour, x, y, length, thickness);
}

void TPrintEngine::PrnDashedLine(bool horizontal, float x, float y, float length, float thickness) {
  LineItem(horizontal ? "LLH" : "LLV", horizontal, kBlack, kBlue, x, y, length, thickness);
}

void TPrintEngine::PrnPenLine(TColor colour, int penStyle, float x, float y, float length,
                              float thickness) {
  LineItem("LLH", true, colour, penStyle, x, y, length, thickness);
}

void TPrintEngine::PrnLineBetween(TColor colour, float x1, float y1, float x2, float y2,
                                  float thickness) {
  if (thickness == 99) {
    PrnText("LLL", CommandStyle(kBlack, kLime, x1, y1, x2, y2, 1));
    return;
  }
  const int size = static_cast<int>(std::lround(thickness >= 1 ? thickness : thickness * 300.0));
  PrnText("LLL", CommandStyle(colour, colour, x1, y1, x2, y2, size));
}

void TPrintEngine::PrnPenLineBetween(TColor colour, int penStyle, float x1, float y1, float x2,
                                     float y2, float thickness) {
  if (thickness == 99) {
    PrnText("LLL", CommandStyle(kBlack, kLime, x1, y1, x2, y2, 1));
    return;
  }
  const int size = static_cast<int>(std::lround(thickness >= 1 ? thickness : thickness * 300.0));
  PrnText("LLL", CommandStyle(colour, ColorOut ? penStyle : colour, x1, y1, x2, y2, size));
}

void TPrintEngine::BoxItem(std::string_view command, TColor pen, TColor fill, float x, float y,
                           float width, float height, float thickness) {
  PrnText(command, CommandStyle(pen, fill, x, y, width, height, BoxPen(thickness)));
}

void TPrintEngine::PrnBox(TColor pen, TColor fill, float x, float y, float width, float height,
                          float thickness) {
  BoxItem("LLBOX", pen, fill, x, y, width, height, thickness);
}

void TPrintEngine::PrnEllipse(TColor pen, TColor fill, float x, float y, float width, float height,
                              float thickness) {
  BoxItem("LLELLIPSE", pen, fill, x, y, width, height, thickness);
}

void TPrintEngine::PrnCircleCentered(TColor pen, TColor fill, float cx, float cy, float diameter,
                                     float thickness) {
  const float r = diameter / 2;
  BoxItem("LLELLIPSE", pen, fill, cx - r, cy - r, diameter, diameter, thickness);
}

void TPrintEngine::PrnSquareCentered(TColor pen, TColor fill, float cx, float cy, float side,
                                     float thickness) {
  const float r = side / 2;
  BoxItem("LLBOX", pen, fill, cx - r, cy - r, side, side, thickness);
}

void TPrintEngine::PrnGridCell(int columns, int rows, int column, float x, float y, float width,
                               float height, int row, float thickness, TColor fill, TColor pen) {
  if (columns <= 0 || rows <= 0) return;
  const float cw = width / static_cast<float>(columns);
  const float ch = height / static_cast<float>(rows);
  PrnBox(pen, fill, x + static_cast<float>(column - 1) * cw, y + static_cast<float>(row - 1) * ch,
         cw, ch, thickness);
}

void TPrintEngine::PrnGrid(int columns, int rows, float x, float y, float width, float height,
                           float thickness) {
  if (columns <= 0 || rows <= 0) return;
  columns = std::min(columns, 254);
  rows = std::min(rows, 254);
  for (int i = 0; i <= rows; ++i)
    PrnLine(true, x, y + static_cast<float>(i) * height / static_cast<float>(rows), width,
            thickness);
  for (int j = 0; j <= columns; ++j)
    PrnLine(false, x + static_cast<float>(j) * width / static_cast<float>(columns), y, height,
            thickness);
}

namespace {

std::vector<std::string> Pieces(std::string_view texts) {
  std::vector<std::string> out;
  while (true) {
    const std::size_t semi = texts.find(';');
    out.emplace_back(texts.substr(0, semi));
    if (semi == std::string_view::npos) break;
    texts.remove_prefix(semi + 1);
  }
  return out;
}

}  // namespace

void TPrintEngine::PrnCellTexts(int columns, int rows, int align, std::uint8_t fontStyle,
                                TColor colour, int size, const TStyleRec& style,
                                std::string_view texts, float height, float width, float y,
                                float x) {
  CellTexts(columns, rows, align, fontStyle, colour, size, style, texts, height, width, y, x,
            false);
}

void TPrintEngine::PrnCellTextsLow(int columns, int rows, int align, std::uint8_t fontStyle,
                                   TColor colour, int size, const TStyleRec& style,
                                   std::string_view texts, float height, float width, float y,
                                   float x) {
  CellTexts(columns, rows, align, fontStyle, colour, size, style, texts, height, width, y, x, true);
}

void TPrintEngine::CellTexts(int columns, int rows, int align, std::uint8_t fontStyle,
                             TColor colour, int size, const TStyleRec& styleIn,
                             std::string_view texts, float height, float width, float y, float x,
                             bool low) {
  if (columns <= 0 || rows <= 0) return;
  const std::vector<std::string> pieces = Pieces(texts);
  const float cw = width / static_cast<float>(columns);
  const float ch = height / static_cast<float>(rows);
  TStyleRec s = styleIn;
  s.Set(style::FontStyle, fontStyle);
  std::size_t k = 0;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c, ++k) {
      const std::string piece = k < pieces.size() ? pieces[k] : std::string();
      const float cx = x + static_cast<float>(c - 1) * cw;
      const float cy = y + static_cast<float>(r - 1) * ch;
      if (align == 1) {
        PrnTextRight(piece, s, size, cx, cy, cw, colour, fontStyle);
      } else if (align == 2) {
        PrnTextCentered(piece, s, size, cx, low ? cy + 0.15f : cy, cw, colour, fontStyle);
      } else {
        PrnStyledTextWidth(piece, s, size, low ? cx : cx + 0.01f, cy, cw, colour);
      }
    }
}

// ---------------------------------------------------------------- pictures

std::string TPrintEngine::PicturePath(const std::string& path) const {
  const std::filesystem::path named =
      path.find('\\') != std::string::npos || path.find('/') != std::string::npos
          ? std::filesystem::path(path)
          : Program().GraphicsFolder / path;
  // Pictures copied in from Windows, and the names the forms give them, differ in case.
  if (path.empty() || std::filesystem::exists(named)) return named.string();
  const std::filesystem::path found = FindPathNoCase(named);
  return (found.empty() ? named : found).string();
}

bool TPrintEngine::PictureSize(const std::string& path, int& w, int& h) {
  std::string error;
  if (!loader_ || !loader_->PictureSize(path, w, h, error) || w <= 0 || h <= 0) return false;
  return true;
}

void TPrintEngine::PictureItem(const std::string& path, const TPictureOptions& o, int pageCondition,
                               float x, float y, float width, float height) {
  namespace po = picture_options;
  TStyleRec s = CommandStyle(kBlack, 0, x, y, width, height, o.Get(po::Brightness));
  s.Set(style::EffectKind, o.Get(po::Fade));
  s.Set(style::Effect, static_cast<float>(o.Get(po::Contrast)));
  s.Set(style::EffectColor2, o.Get(po::TintColor));
  s.Set(style::EffectColor3, static_cast<TColor>(o.Get(po::TintPercent)));
  s.Set(style::Rule, static_cast<std::uint8_t>(o.Get(po::Invert) ? 1 : 0));
  s.Set(style::Code, static_cast<std::int16_t>(-o.Get(po::EffectCode)));
  s.Set(style::PageCondition, pageCondition);
  PrnText("LLPIX" + path, s);
}

void TPrintEngine::PrnPicture(const std::string& pathIn, float x, float y, float width,
                              float height) {
  // Given a box, the picture keeps its proportions inside it, centred.
  int pw = 0, ph = 0;
  const std::string path = PicturePath(pathIn);
  if (width > 0 && height > 0 && !pathIn.empty() && std::filesystem::exists(path) &&
      PictureSize(path, pw, ph)) {
    const float scale = std::min(width / static_cast<float>(pw), height / static_cast<float>(ph));
    const float w = static_cast<float>(pw) * scale, h = static_cast<float>(ph) * scale;
    PrnPictureOpt(path, TPictureOptions{}, 0, x + (width - w) / 2, y + (height - h) / 2, w, h);
    return;
  }
  PrnPictureOpt(pathIn, TPictureOptions{}, 0, x, y, width, height);
}

void TPrintEngine::PrnPictureFit(const std::string& path, const TPictureOptions& options, float x,
                                 float y, float width, float height) {
  PrnPictureOpt(path, options, 0, x, y, width, height);
}

void TPrintEngine::PrnPictureOpt(const std::string& pathIn, const TPictureOptions& options,
                                 int pageCondition, float x, float y, float width, float height) {
  const std::string path = PicturePath(pathIn);
  const bool exists = !pathIn.empty() && std::filesystem::exists(path);
  if (!exists) {
    if (pathIn.find_first_not_of(' ') != std::string::npos) PrnLogMissingPicture(path);
    if (width == 0) width = 1.5f;
    if (height == 0) height = 0.75f;
  } else if (width == 0 || height == 0) {
    int pw = 0, ph = 0;
    if (PictureSize(path, pw, ph)) {
      if (width == 0 && height != 0) {
        width = height * static_cast<float>(pw) / static_cast<float>(ph);
      } else if (height == 0) {
        height = width * static_cast<float>(ph) / static_cast<float>(pw);
      }
    } else if (height == 0) {
      height = width;
    }
  }
  if (exists) PictureItem(path, options, pageCondition, x, y, width, height);
  CurXIn = x + width + 0.05f;
  LastPicture = {x, y, width, height};
}

void TPrintEngine::PrnLogoPicture(const std::string& pathIn, const TPictureOptions& options,
                                  float x, float y, float width, float height) {
  const std::string path = PicturePath(pathIn);
  if (pathIn.empty() || !std::filesystem::exists(path)) {
    if (pathIn.find_first_not_of(' ') != std::string::npos) PrnLogMissingPicture(path);
    return;
  }
  const bool mirrored = width < 0;
  const float given = std::fabs(width);
  float w = given;
  float h = height;
  int pw = 0, ph = 0;
  if (PictureSize(path, pw, ph)) {
    if (h > 0) {
      w = h * static_cast<float>(pw) / static_cast<float>(ph);
      if (given > 0 && w > given) {
        w = given;
        h = w * static_cast<float>(ph) / static_cast<float>(pw);
      }
    } else {
      h = w * static_cast<float>(ph) / static_cast<float>(pw);
    }
  }
  // A mirrored picture extends left of its X.
  const float left = x - w / 2;
  PictureItem(path, options, 0, mirrored ? left + w : left, y, mirrored ? -w : w, h);
  LastPicture = {left, y, w, h};
}

void TPrintEngine::PrnPictureCentered(const std::string& pathIn, const TPictureOptions& options,
                                      float cx, float cy, float width, float height) {
  const std::string path = PicturePath(pathIn);
  if (pathIn.empty() || !std::filesystem::exists(path)) {
    if (pathIn.find_first_not_of(' ') != std::string::npos) PrnLogMissingPicture(path);
    return;
  }
  float w = std::fabs(width);
  float h = height;
  int pw = 0, ph = 0;
  if (PictureSize(path, pw, ph)) {
    w = h * static_cast<float>(pw) / static_cast<float>(ph);
    if (w > std::fabs(width)) {
      w = std::fabs(width);
      h = w * static_cast<float>(ph) / static_cast<float>(pw);
    }
  }
  PictureItem(path, options, 0, cx - w / 2, cy - h / 2, w, h);
  LastPicture = {cx - w / 2, cy - h / 2, w, h};
}

void TPrintEngine::PrnLogMissingPicture(const std::string& path) {
  log_->Add("");
  log_->Add("*** Clip Art not found *** This file is missing ***");
  log_->Add("***   OR: The path could be too long or the filename has unsupported characters");
  log_->Add("***     \"" + path + "\"");
  log_->Add("");
  ++ErrorCount;
}

// ---------------------------------------------------------------- headings

void TPrintEngine::PrnSectionTitle(std::string_view text, const TStyleRec& s) {
  // A title never stands alone at a page's foot: it goes on with room under it for the
  // section's column headings and first rows.
  const float line = PixelsToInchesY(std::max(1, LineHeightPx));
  const float textHeight = PrnMeasureText(text, s.Get(style::FontName), s.Get(style::Size));
  PrnFitOrNewPage(textHeight + 0.06f + kSectionTitleKeepLines * std::max(line, textHeight));
  if (s.Get(style::EffectKind) >= 4) {
    PrnSetTopPixels(CurY);
    PrnHeadingBox(text, s, kBlack, s.Get(style::EffectColor3), s.Get(style::Width), s.Get(style::Y),
                  s.Get(style::X));
  } else {
    PrnText(text, s);
    PrnNewLine();
  }
  PrnSetTopPixels(CurY);
}

void TPrintEngine::PrnHeadingBox(std::string_view text, const TStyleRec& s, TColor pen, TColor fill,
                                 float width, float y, float x) {
  if (!ColorOut) {
    pen = kBlack;
    fill = RGB(128, 128, 128);
  }
  if (x < -0.9f) x = CurXIn;
  if (y < -0.9f) y = 0;
  const float h = PrnMeasureText(text, s.Get(style::FontName), s.Get(style::Size));
  const float textWidth = TextWidthIn;
  if (y > 0) PrnMoveDown(y);
  auto label = [&](float at, float within) {
    TStyleRec t = s;
    t.Set(style::X, at);
    t.Set(style::Y, 0.0f);
    t.Set(style::Width, within);
    t.Set(style::EffectKind, std::uint8_t{0});
    PrnText(text, t);
  };
  // A style without a width (the font sets' section headings) gets no frame: a box of
  // no width would be drawn as a bar at the margin.
  const auto box = [&](TColor boxPen, TColor boxFill, float at, float wide) {
    if (wide > 0) PrnBox(boxPen, boxFill, at, 0, wide, h + 0.04f, 4);
  };
  const int kind = s.Get(style::EffectKind);
  if (kind == 4) {
    box(pen, fill, x, width - 0.02f);
    PrnMoveDown(0.02f);
    label(x + 0.2f, width - 0.4f);
  } else if (kind == 5) {
    PrnMoveDown(0.02f);
    label(x + 0.2f, 0);
    const float end = CurXIn;
    PrnMoveDown(-0.02f);
    if (width > 0.02f) {
      box(pen, fill, x, 0.15f);
      box(pen, fill, end + 0.1f, x + width - 0.02f - (end + 0.1f));
      box(pen, kNoFill, x, width - 0.02f);
    }
    PrnMoveDown(0.02f);
  } else if (kind == 6) {
    box(pen, fill, x, textWidth + 0.2f);
    PrnMoveDown(0.02f);
    label(x + 0.1f, 0);
    PrnMoveDown(h + 0.02f);
    PrnColorLine(true, pen, x, 0, width, 6);
    PrnMoveDown(-(h - 0.04f));
  } else {
    PrnMoveDown(0.02f);
    label(x + 0.2f, 0);
    PrnMoveDown(-0.02f);
    box(pen, kNoFill, x, width - 0.02f);
    PrnMoveDown(0.02f);
  }
  PrnMoveDown(h + 0.02f);
}

void TPrintEngine::PrnHeadingBar(std::string_view text, std::string_view font, int size,
                                 TColor fill, TColor pen, TColor textColour, float width, float y,
                                 float x) {
  const float h = PrnMeasureText(text, font, size);
  if (y > -1) PrnMoveDown(y);
  if (!ColorOut) {
    pen = kBlack;
    fill = RGB(128, 128, 128);
  }
  PrnBox(pen, fill, x, 0, width - 0.02f, h + 0.04f, 2);
  PrnMoveDown(0.02f);
  PrnTextAt(text, font, size, x + 0.2f, 0, textColour, kFontBold | kFontItalic);
  PrnMoveDown(h + 0.02f);
}

void TPrintEngine::PrnHeadingBarArial(std::string_view text, TColor pen, TColor fill, float width,
                                      float y, float x) {
  PrnHeadingBar(text, "arial", 11, fill, pen, kWhite, width, y, x);
}

// ---------------------------------------------------------------- drawing the commands

void TPrintEngine::DrawCommand(std::string_view text, const TStyleRec& in, float absY) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  // Dash codes and fills are codes rather than colours to show: only the line colour
  // is reduced here; a fill becomes its own grey in the box drawing.
  TColor colour = in.Get(style::Color);
  if (!ColorOut && colour != kWhite) colour = kBlack;
  const TColor code = in.Get(style::EffectColor1);
  const float x = in.Get(style::X);
  const float w = in.Get(style::Width);
  const float h = in.Get(style::Height);
  const int size = in.Get(style::Size);
  if (text == "LLV") {
    PrnDrawLine(colour, code, h, x, absY, x, absY + w);
  } else if (text == "LLH") {
    PrnDrawLine(colour, code, h, x, absY, x + w, absY);
  } else if (text == "LLL") {
    PrnDrawLine(colour, code, static_cast<float>(size), x, absY, w, h);
  } else if (text == "LLBOX") {
    // A box placed at the footer's Y is pulled up with the footer's texts to the foot of
    // the printable area, and reaches a little below their last line.
    const float top =
        absY >= kFooterY ? PixelsToInchesY(PrintableHeightPx) - h + kFooterBoxBelow : absY;
    PrnDrawBox(size, colour, code, x, top, w, h);
  } else if (text == "LLELLIPSE") {
    PrnDrawEllipse(size, colour, code, x, absY, w, h);
  } else if (text.substr(0, 5) == "LLPIX") {
    const int condition = in.Get(style::PageCondition);
    if (Recording.VersionMark != 0 && condition != 0) {
      const bool show = (condition == 1 && RenderPage == 1) ||
                        (condition == 2 && RenderPage > 1 && RenderPage < TotalPages) ||
                        (condition == 99 && RenderPage == TotalPages);
      if (!show) return;
    }
    PrnDrawPicture(std::string(text.substr(5)), size, in.Get(style::EffectKind),
                   static_cast<int>(std::trunc(in.Get(style::Effect))), in.Get(style::Rule) != 0,
                   -in.Get(style::Code), in.Get(style::EffectColor2), in.Get(style::EffectColor3),
                   x, absY, w, h);
  }
}

void TPrintEngine::PrnDrawLine(TColor colour, TColor dash, float thickness, float x1, float y1,
                               float x2, float y2) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  int n = InchesToPixelsX(thickness >= 1 ? thickness / 300.0 : thickness);
  // A rule thicker than an inch is a wrong unit; any other keeps its width on every device.
  if (n > InchesToPixelsX(1.0) || n < 1) n = 2;
  TPen pen;
  pen.Color = colour;
  if (!(colour == dash && ColorOut)) {
    if (dash == 2 || dash == kLime || dash == kSilver || dash == kPurple ||
        dash == ReportColor(2)) {
      pen.Style = TPenStyle::Dot;
    } else if (dash == 1 || dash == kBlue || dash == ReportColor(1)) {
      pen.Style = TPenStyle::Dash;
    } else if (dash == 3 || dash == kYellow || dash == ReportColor(3)) {
      pen.Style = TPenStyle::DashDot;
    } else if (dash == 4 || dash == kAqua || dash == ReportColor(5)) {
      pen.Style = TPenStyle::DashDotDot;
    }
    if (dash > 4) pen.Color = kBlack;
  }
  c->SetPen(pen);
  Strokes(*c, n, InchesToPixelsX(x1) + OffsetX, InchesToPixelsY(y1) + OffsetY,
          InchesToPixelsX(x2) + OffsetX, InchesToPixelsY(y2) + OffsetY);
  c->SetPen(TPen{});
}

namespace {

void BoxPenAndBrush(IPaintDevice& c, int widthPx, TColor pen, TColor fill, bool colourOut) {
  if (fill == kNoFill) {
    c.SetBrush(kNoFill);
  } else {
    c.SetBrush(colourOut ? fill : GrayFill(fill));
  }
  TPen p;
  p.InsideFrame = true;
  p.Color = pen;
  // A thick rule keeps its width and colour on a fine device too; the frame stays
  // inside the box, so no pen reaches past it.
  p.Width = widthPx;
  c.SetPen(p);
}

void BoxDone(IPaintDevice& c) {
  c.SetBrush(kNoFill);
  c.SetPen(TPen{});
}

}  // namespace

void TPrintEngine::PrnDrawBox(int penSize, TColor pen, TColor fill, float x, float y, float width,
                              float height) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  BoxPenAndBrush(*c, InchesToPixelsX(penSize / 300.0), pen, fill, ColorOut);
  c->DrawRectangle(InchesToPixelsX(x) + OffsetX, InchesToPixelsY(y) + OffsetY,
                   InchesToPixelsX(x + width) + OffsetX, InchesToPixelsY(y + height) + OffsetY);
  BoxDone(*c);
}

void TPrintEngine::PrnDrawEllipse(int penSize, TColor pen, TColor fill, float x, float y,
                                  float width, float height) {
  IPaintDevice* c = Canvas();
  if (!c) return;
  BoxPenAndBrush(*c, InchesToPixelsX(penSize / 300.0), pen, fill, ColorOut);
  c->DrawEllipse(InchesToPixelsX(x) + OffsetX, InchesToPixelsY(y) + OffsetY,
                 InchesToPixelsX(x + width) + OffsetX, InchesToPixelsY(y + height) + OffsetY);
  BoxDone(*c);
}

void TPrintEngine::PrnDrawPicture(const std::string& path, int brightness, int fade, int contrast,
                                  bool invert, int /*effectCode*/, TColor tint, int tintPercent,
                                  float x, float y, float width, float height) {
  IPaintDevice* c = Canvas();
  if (!c || path.size() <= 4 || !loader_) return;
  if (!std::filesystem::exists(path)) return;
  TBitmap32 picture;
  std::string error;
  if (!loader_->LoadPicture(path, picture, error)) {
    if (reportedPictures_.insert(path).second) {
      ShowInfo(error);
      ++ErrorCount;
    }
    return;
  }
  if (width < 0) {
    width = -width;
    x -= width;
    for (int row = 0; row < picture.Height; ++row)
      std::reverse(picture.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.Width,
                   picture.Pixels.begin() + static_cast<std::ptrdiff_t>(row + 1) * picture.Width);
  }
  const auto cancelled = [this] { return progress_->CancelPressed(); };
  if (!ColorOut) GrayscaleBitmap(picture);
  if (brightness != 0) PrnLightenDarkenBitmap(picture, brightness);
  if (fade > 0) PrnFadeToGrayBitmap(picture, fade, cancelled);
  if (contrast != 0) ContrastBitmap(picture, contrast);
  if (tintPercent > 0) PrnTintBitmap(picture, tintPercent, tint, cancelled);
  if (invert) InvertBitmap(picture);
  c->DrawBitmap(InchesToPixelsX(x) + OffsetX, InchesToPixelsY(y) + OffsetY,
                InchesToPixelsX(x + width) + OffsetX, InchesToPixelsY(y + height) + OffsetY,
                picture);
}

}  // namespace nrx
