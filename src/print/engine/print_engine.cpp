#include "print/engine/print_engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

NoReportHeading gNoHeading;
NoReportState gNoState;
NoReportLog gNoLog;
NoPrintProgress gNoProgress;
NoReportPreview gNoPreview;

// Inches are 32-bit floats: 3/300 inch is 0.0099999998, which times 300 pixels an inch
// is a hair below 3. A value within this much of a whole pixel counts as that pixel,
// so a distance given in whole pixels of the device truncates to them.
constexpr double kPixelSlack = 1e-4;

int TruncPixels(double v) {
  const double t = v >= 0 ? std::floor(v + kPixelSlack) : std::ceil(v - kPixelSlack);
  return static_cast<int>(std::clamp(t, -1e9, 1e9));
}

// "0.##": at most two decimals, none when whole.
std::string FormatSize(double v) {
  std::string s = fmt::format("{:.2f}", v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::uint16_t ExpandHeaderOptions(std::uint16_t options) {
  if (options & kHdrExpandAll)
    return static_cast<std::uint16_t>(options | ((options & kHdrBrief) ? 0x0457 : 0x0CFF));
  if (options & kHdrExpandSome) return static_cast<std::uint16_t>(options | 0x045F);
  return options;
}

TPrintEngine::TPrintEngine()
    : heading_(&gNoHeading),
      state_(&gNoState),
      log_(&gNoLog),
      progress_(&gNoProgress),
      preview_(&gNoPreview) {
  InitStyleRecord(CurrentStyle, "Arial", 0, 0, 0, 0, kAlignLeft, kBlack, 10);
  InitStyleRecord(TitleStyle, "Arial", kFontBold, 0, 0, 0, kAlignCentre, kBlack, 14);
  InitStyleRecord(HeaderFieldStyle, "Arial", kFontBold, 0, 0, 0, kAlignLeft, kBlack, 10);
  InitStyleRecord(PageFieldStyle, "Arial", 0, 0, 0, 0, kAlignRight, kBlack, 10);
  InitStyleRecord(Field3Style, "Arial", 0, 0, 0, 0, kAlignCentre, kBlack, 10);
  InitStyleRecord(SubTitleStyle, "Arial", 0, 0, 0, 0, kAlignCentre, kBlack, 10);
  InitStyleRecord(ContinuationStyle, "Arial", kFontBold | kFontItalic, 0, 0, 0, kAlignLeft, kBlack,
                  11);
  InitStyleRecord(FooterStyle, "Arial", kFontItalic, 0, 0, 0, kAlignCentre, kBlack, 8);
  InitColumnLayout(HeadingLayout, CurrentStyle);
  InitColumnLayout(DataLayout, CurrentStyle);
}

void TPrintEngine::SetReportHeading(IReportHeading* heading) {
  heading_ = heading ? heading : &gNoHeading;
}
void TPrintEngine::SetReportState(IReportState* state) {
  state_ = state ? state : &gNoState;
}
void TPrintEngine::SetReportLog(IReportLog* log) {
  log_ = log ? log : &gNoLog;
}
void TPrintEngine::SetReportPreview(IReportPreview* preview) {
  preview_ = preview ? preview : &gNoPreview;
}
void TPrintEngine::SetPrintProgress(IPrintProgress* progress) {
  progress_ = progress ? progress : &gNoProgress;
}

ITextMetrics& TPrintEngine::Metrics() {
  if (canvas_) return *canvas_;
  if (!metrics_) throw std::logic_error("the print engine has no text-metrics port installed");
  return *metrics_;
}

// ---------------------------------------------------------------- units

int TPrintEngine::InchesToPixelsX(double inches) const {
  const int px = TruncPixels(PpiX * inches * Scale);
  return (inches > 0 && px == 0) ? 1 : px;
}

int TPrintEngine::InchesToPixelsY(double inches) const {
  return TruncPixels(PpiY * inches * Scale);
}

int TPrintEngine::ScaleFontSize(double size) const {
  return TruncPixels(size * Scale);
}
int TPrintEngine::ScaleFontSizeSaved(double size) const {
  return TruncPixels(size * FontScaleFactor);
}

float TPrintEngine::PixelsToInchesX(double px) const {
  return static_cast<float>(px / PpiX / Scale);
}
float TPrintEngine::PixelsToInchesY(double px) const {
  return static_cast<float>(px / PpiY / Scale);
}

int TPrintEngine::ClampToPageX(int px) const {
  const int limit = PrintableWidthPx + OffsetX - 2;
  return px > limit ? limit : px;
}

bool TPrintEngine::PaperMismatch(double reportSize, double printerSize, bool scaleToFit) {
  if (reportSize - printerSize > 0.05) return true;
  return scaleToFit && printerSize - reportSize > 0.2;
}

// ---------------------------------------------------------------- movement

void TPrintEngine::PrnClearLineState() {
  ItemHeightPx = 0;
  LineTallest = 0;
  LineHeightPx = 0;
  CurXIn = 0;
  CurX = 0;
}

void TPrintEngine::PrnMoveDown(float inches) {
  CurYIn += inches;
  CurYRel = CurYIn - TopIn;
  CurY = InchesToPixelsY(CurYRel) + TopPx;
  PrnClearLineState();
}

void TPrintEngine::PrnSetY(float inches) {
  CurYIn = inches;
  CurY = InchesToPixelsY(CurYIn);
  CurYRel = inches - TopIn;
  PrnClearLineState();
}

void TPrintEngine::PrnSetYPixels(std::int32_t px) {
  CurY = px;
  CurYIn = PixelsToInchesY(px);
  CurYRel = CurYIn - TopIn;
  PrnClearLineState();
}

void TPrintEngine::PrnSetTopPixels(std::int32_t px) {
  TopPx = px;
  TopIn = PixelsToInchesY(px);
  PrnClearLineState();
}

void TPrintEngine::Advance(double factor, bool fullLine) {
  if (fullLine) ++LineCount;
  if (LineTallest > 0) LineHeightPx = LineTallest;
  const bool bad =
      fullLine ? (LineHeightPx < 0 || LineHeightPx > 200 || (LineHeightPx == 0 && LineTallest == 0))
               : (LineHeightPx <= 0 || LineHeightPx > 200);
  if (bad) LineHeightPx = static_cast<int>(std::lround(static_cast<double>(PpiY) * Scale)) / 8;
  const int h = LineTallest != 0 ? LineTallest : LineHeightPx;
  CurY += static_cast<std::int32_t>(std::trunc(static_cast<double>(h) * LineSpacing * factor));
  LineTallest = 0;
  CurYIn = PixelsToInchesY(CurY);
  CurYRel = CurYIn - TopIn;
  CurXIn = 0;
  CurX = 0;
}

bool TPrintEngine::PrnFitOrNewPage(float height) {
  if (CurYIn + height <= BottomLimit) return false;
  PrnStartNewPage(true);
  PrnHalfLine();
  return true;
}

float TPrintEngine::FooterRoom() {
  const bool stamp = ProgramSettings().TimeStamp;
  if (!stamp && FooterText.empty() && !NoticeOn) return 0;
  // The footer's texts stand at the foot of the printable area, the notice the tallest.
  int size = std::max<int>(FooterStyle.Get(style::Size), stamp ? 7 : 0);
  if (NoticeOn) size = std::max(size, 9);
  SetCanvasFont(FooterStyle.Get(style::FontName), ScaleFontSize(size), kFontBold | kFontItalic,
                kBlack);
  return PixelsToInchesY(Metrics().TextHeight("A")) + 0.03f;
}

bool TPrintEngine::PrnParaFitOrNewPage(float height, bool lineAhead) {
  const int line = std::max(LineTallest, LineHeightPx);
  const double lines = lineAhead ? 1.0 + LineSpacing : 1.0;
  const float next = PixelsToInchesY(static_cast<int>(std::ceil(line * lines)));
  const float footerTop = PageSizeHi - pageTM - pageBM - FooterRoom();
  if (CurYIn + height <= BottomLimit && CurYIn + next <= footerTop) return false;
  PrnStartNewPage(true);
  PrnHalfLine();
  return true;
}

void TPrintEngine::SetCanvasFont(std::string_view name, int size, std::uint8_t style,
                                 TColor colour) {
  TDeviceFont font;
  font.Name = std::string(name);
  font.Size = size;
  font.Style = style;
  font.Color = colour;
  Metrics().SetFont(font);
  LastFontName = font.Name;
  LastFontSize = size;
}

void TPrintEngine::SetCanvasFontFromStyle(const TStyleRec& s) {
  SetCanvasFont(s.Get(style::FontName), ScaleFontSize(s.Get(style::Size)), s.Get(style::FontStyle),
                s.Get(style::Color));
}

float TPrintEngine::PrnMeasureText(std::string_view text, std::string_view fontName, int size) {
  SetCanvasFont(fontName, ScaleFontSize(size), 0, kBlack);
  ITextMetrics& m = Metrics();
  SpaceWidthPx = m.TextWidth(" ");
  TextWidthPx = m.TextWidth(text);
  TextWidthIn = PixelsToInchesX(TextWidthPx);
  ItemHeightPx = m.TextHeight("A");
  return PixelsToInchesY(ItemHeightPx);
}

std::string TPrintEngine::PrnFitToWidth(std::string_view text, std::string_view fontName, int& size,
                                        float width, int smallest) {
  smallest = std::min(smallest, size);
  for (; size > smallest; --size) {
    PrnMeasureText(text, fontName, size);
    if (TextWidthIn <= width) return std::string(text);
  }
  std::string fitted(text);
  while (!fitted.empty()) {
    PrnMeasureText(fitted, fontName, size);
    if (TextWidthIn <= width) break;
    fitted.pop_back();
  }
  return fitted;
}

// ---------------------------------------------------------------- outputs

void TPrintEngine::ResetPosition() {
  CurY = 0;
  CurYIn = CurYRel = 0;
  TopPx = 0;
  TopIn = 0;
  Gap1 = Gap2 = 0;
  PrnClearLineState();
}

void TPrintEngine::OpenGeometry() {
  BottomLimit = PageSizeHi - pageTM - pageBM;
  PrintableWidth = PageSizeWide - pageLM - pageRM;
  OffsetX = InchesToPixelsX(pageLM) + 1;
  RightMarginPx = InchesToPixelsX(pageRM) + 1;
  OffsetY = InchesToPixelsY(pageTM);
  BottomMarginPx = InchesToPixelsY(pageBM);
  PrintableWidthPx = InchesToPixelsX(PageSizeWide) - RightMarginPx - OffsetX;
  PrintableHeightPx = InchesToPixelsY(PageSizeHi) - OffsetY - BottomMarginPx;
}

void TPrintEngine::PrnDefaults() {
  ErrorCount = WarningCount = 0;
  Landscape = false;
  OffsetX = OffsetY = RightMarginPx = BottomMarginPx = 0;
  PrintableWidthPx = PrintableHeightPx = 0;
  if (metrics_) {
    PpiX = metrics_->PixelsPerInchX();
    PpiY = metrics_->PixelsPerInchY();
  }
  pageLM = pageRM = pageTM = 0.25f;
  pageBM = 0.75f;
  PageSizeWide = 8.5f;
  PageSizeHi = 11.0f;
  BottomLimit = 10.0f;
  PrintableWidth = 8.0f;
  LineSpacing = 1.0f;
  PrinterScale = Scale = 1.0f;
  Enable_Color = true;
  TotalPages = PageNo = SectionPageNo = 1;
  LineCount = 0;
  LastFontName = "Arial";
  LastFontSize = 10;
  // Nothing is said without a printer: the preview and its PDF work without one, and
  // the preview offers printing only when there is one.
  PrinterInstalled = printer_ != nullptr || (reportPrinter_ && reportPrinter_->HasPrinter());
  ResetPageHeaderTexts();
  PrnClearContact();
  heading_->BuildReportHeading("Program Reports", 3);
}

bool TPrintEngine::PrnOpenOutput(bool preview) {
  HeadingLines = {};
  HeadingLinesInUse = 0;
  state_->ResetReportState();
  if (RecordMode) {
    Recording.Clear();
    TotalPages = 1;
    Scale = 10.0f;
    pageLimit_ = false;
  }
  ResetPosition();
  LineSpacing = 1.0f;
  PageNo = SectionPageNo = 1;
  BottomLimit = PageSizeHi - pageTM - pageBM;
  PrintableWidth = PageSizeWide - pageLM - pageRM;
  reportedPictures_.clear();

  if (preview) {
    // Recording only measures: no page-sized picture is made for it.
    LayoutMode = true;
    DirectMode = false;
    canvas_ = nullptr;
    PpiX = Metrics().PixelsPerInchX();
    PpiY = Metrics().PixelsPerInchY();
    ColorOut = Enable_Color && !Program().LeagueDefaults.NeverDoColor;
    OpenGeometry();
    return false;
  }

  if (!printer_) return true;
  LayoutMode = false;
  RecordMode = false;
  DirectMode = true;
  canvas_ = printer_;
  progress_->Show();
  Device = printer_->Info();
  PpiX = Device.PixelsPerInchX;
  PpiY = Device.PixelsPerInchY;
  Scale = 1.0f;
  ColorOut = Enable_Color && !Program().LeagueDefaults.NeverDoColor &&
             !(Device.NumColors >= 0 && Device.NumColors <= 3);
  if (Device.PhysicalHeight == Device.PrintableHeight)
    Device.PrintableHeight -= InchesToPixelsY(0.5);
  OffsetX = OffsetY = 0;
  PrintableWidthPx = Device.PrintableWidth;
  PrintableHeightPx = Device.PrintableHeight;
  PaperWidthIn = static_cast<float>(Device.PhysicalWidth) / static_cast<float>(PpiX);
  PaperHeightIn = static_cast<float>(Device.PhysicalHeight) / static_cast<float>(PpiY);
  if (CheckPaperSize && (PaperMismatch(PageSizeWide, PaperWidthIn, ScaleToFit) ||
                         PaperMismatch(PageSizeHi, PaperHeightIn, ScaleToFit))) {
    const std::string message =
        "Report generated size: " + FormatSize(PageSizeWide) + " x " + FormatSize(PageSizeHi) +
        "\nPrinter paper size: " + FormatSize(PaperWidthIn) + " x " + FormatSize(PaperHeightIn) +
        "\n" +
        (ScaleToFit ? "Report will be scaled to fit paper" : "Some areas of report may not print");
    if (ShowDialog(message, kKindInformation, 72) == kResultAbort) {
      progress_->Hide();
      canvas_ = nullptr;
      DirectMode = false;
      return true;
    }
  }
  Scale = PrinterScale;
  if (ScaleToFit) {
    double f = static_cast<double>(PrintableWidthPx) / PpiX;
    if (f > 8 && f < 8.6) f = 8;
    if (f > 11 && f < 11.6) f = 11;
    if (f > 14 && f < 14.6) f = 14;
    double s = f / PrintableWidth;
    const double g = static_cast<double>(PrintableHeightPx) / PpiY / BottomLimit;
    if (g < s) s = g;
    if (s > 0.95 && s < 1.06) s = 1;
    Scale = static_cast<float>(s);
  } else {
    Scale = 1.0f;
  }
  FontScaleFactor = Scale;
  TPen pen;
  printer_->SetPen(pen);
  printer_->SetBrush(kNoFill);
  SetCanvasFont("Arial", ScaleFontSize(10), 0, kBlack);
  return false;
}

std::string TPrintEngine::DateTimeText() const {
  const TDateTime now = Now();
  return FormatDateTime(Program().ShortDateFormat, now) + "  " + FormatDateTime("t", now);
}

void TPrintEngine::PrnBeginCanvas(IPaintDevice& canvas, TColor background) {
  StartLog();
  HeadingLines = {};
  HeadingLinesInUse = 0;
  canvas_ = &canvas;
  Device = canvas.Info();
  PpiX = canvas.PixelsPerInchX();
  PpiY = canvas.PixelsPerInchY();
  PrintableHeightPx = Device.PrintableHeight;
  PrintableWidthPx = Device.PrintableWidth;
  pageLM = pageRM = pageTM = pageBM = 0;
  DirectMode = true;
  LayoutMode = RecordMode = false;
  ColorOut = true;
  if (background >= 0)
    canvas.FillRectangle(0, 0, Device.PrintableWidth, Device.PrintableHeight, background);
  LineSpacing = 1.0f;
  Scale = 1.0f;
  ResetPosition();
  OffsetX = OffsetY = 0;
  reportedPictures_.clear();
}

// ---------------------------------------------------------------- font set

void TPrintEngine::CopyFontSetStyle(int n, TStyleRec& s) const {
  if (n < 1 || n > static_cast<int>(FontTable.size())) return;
  const std::uint8_t align = s.Get(style::Align);
  s.SetFontPart(FontTable[static_cast<std::size_t>(n - 1)]);
  s.Set(style::Align, align);
}

void TPrintEngine::ApplyFontSet(std::span<const std::uint8_t> table) {
  for (std::size_t i = 0; i < FontTable.size(); ++i) {
    const std::size_t off = i * 47;
    if (off + 47 > table.size()) break;
    std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(off), 47, FontTable[i].bytes.begin());
  }
  // The header and footer styles follow the set: the main heading, the date of the
  // heading, page numbers, the bowling center, sub-headings, section headings and the
  // special notes.
  const std::pair<TStyleRec*, int> styles[] = {
      {&TitleStyle, 1},    {&HeaderFieldStyle, 13}, {&PageFieldStyle, 2}, {&Field3Style, 9},
      {&SubTitleStyle, 3}, {&ContinuationStyle, 4}, {&FooterStyle, 11}};
  for (const auto& [rec, n] : styles) CopyFontSetStyle(n, *rec);
}

void InitFactoryFontSet(TFontSetRec& set) {
  struct Factory {
    const char* face;
    std::int16_t size;
    std::uint8_t style;
    TColor colour;
    std::uint8_t align;
    float effect = 0;
    TColor shadow = 0, second = -1, gradient = 0;
    std::uint8_t kind = 0;
  };
  constexpr std::uint8_t B = kFontBold, I = kFontItalic;
  const Factory fonts[20] = {
      {"Arial", 22, B, 0x0000FF, kAlignCentre, 0.03f, 0xFFFFFF, 0xC0C0C0, 0x50FFFF, 2},
      {"Arial", 10, B, 0, kAlignRight},
      {"Arial", 10, I, 0, kAlignCentre},
      {"Arial", 10, B | I, 0xFFFFFF, kAlignCentre, 4.001f, 0, -1, 0xFF0000, 4},
      {"Arial", 9, B, 0xFF0000, kAlignLeft},
      {"Arial", 12, B, 0x800000, kAlignLeft},
      {"Arial", 10, B, 0x0000FF, kAlignCentre},
      {"Courier New", 10, B, 0xFF0000, kAlignLeft},
      {"Arial", 14, B | I, 0x0000FF, kAlignCentre},
      {"Arial", 9, 0, 0, kAlignLeft},
      {"Arial", 9, I, 0, kAlignLeft},
      {"Arial", 10, B, 0, kAlignLeft},
      {"Arial", 10, B, 0, kAlignLeft},
      {"Arial", 11, B, 0xFF0000, kAlignLeft},
      {"Arial", 9, I, 0, kAlignLeft},
      {"Arial", 9, 0, 0, kAlignLeft},
      {"Arial", 22, B, 0x0000FF, kAlignCentre, 4.04f, 0xC0C0C0, 0x808080, 0x00FFFF, 0},
      {kDingbatFace, 10, 0, 0x800000, kAlignLeft},
      {"Arial", 10, B | I, 0xFF0000, kAlignLeft},
      {"Courier New", 10, B | I, 0xFF0000, kAlignCentre},
  };
  set.Clear();
  for (std::size_t i = 0; i < 20; ++i) {
    const Factory& f = fonts[i];
    TFontSpec font;
    InitStyleEntry(font, f.face, f.colour, f.style, f.size);
    font.Set(font_spec::Align, f.align);
    font.Set(font_spec::Effect, f.effect);
    font.Set(font_spec::EffectColor1, f.shadow);
    font.Set(font_spec::EffectColor2, f.second);
    font.Set(font_spec::EffectColor3, f.gradient);
    font.Set(font_spec::EffectKind, f.kind);
    std::copy(font.bytes.begin(), font.bytes.end(),
              set.bytes.begin() + static_cast<std::ptrdiff_t>(font_set::FontEntries.off + i * 47));
  }
}

// ---------------------------------------------------------------- the one engine

namespace {
std::unique_ptr<TPrintEngine> gEngine;

// The font/graphics sets of the foundation reset to the engine's factory fonts and
// install their fonts into the one engine.
class EngineFontSets final : public FontSetPort {
 public:
  TFontStyleTable FactoryStyleTable() const override {
    TFontSetRec factory;
    InitFactoryFontSet(factory);
    TFontStyleTable table;
    const auto fonts = factory.Get(font_set::FontEntries);
    std::copy(fonts.begin(), fonts.end(), table.begin());
    return table;
  }
  void ApplyFontSet(std::span<const std::uint8_t> table) override {
    PrintEngine().ApplyFontSet(table);
  }
};

void ConnectFontSets() {
  static EngineFontSets port;
  InstallFontSetPort(&port);
}

}  // namespace

TPrintEngine& PrintEngine() {
  if (!gEngine) {
    gEngine = std::make_unique<TPrintEngine>();
    ConnectFontSets();
  }
  return *gEngine;
}

void ResetPrintEngine() {
  gEngine = std::make_unique<TPrintEngine>();
  ConnectFontSets();
}

}  // namespace nrx
