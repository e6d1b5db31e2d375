// The print library: one program-wide engine that lays a report out item by item in
// inches, records it page by page as item lines, plays recorded pages back onto a page
// and draws straight onto a device. Measuring goes through the installed text-metrics
// port, drawing through a paint device; neither knows the toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/font_set_file.h"
#include "print/engine/colours.h"
#include "print/engine/column_layout.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_ports.h"
#include "print/engine/recorded_format.h"
#include "print/engine/report_printer.h"
#include "print/engine/style_record.h"

namespace nrx {

// HeaderOptions bits.
inline constexpr std::uint16_t kHdrTitleFirst = 0x0001;
inline constexpr std::uint16_t kHdrTitleLater = 0x0002;
inline constexpr std::uint16_t kHdrFieldsFirst = 0x0004;
inline constexpr std::uint16_t kHdrFieldsLater = 0x0008;
inline constexpr std::uint16_t kHdrSubTitlesFirst = 0x0010;
inline constexpr std::uint16_t kHdrSubTitlesLater = 0x0020;
inline constexpr std::uint16_t kHdrContact = 0x0040;
inline constexpr std::uint16_t kHdrExpandAll = 0x0100;
inline constexpr std::uint16_t kHdrExpandSome = 0x0200;
inline constexpr std::uint16_t kHdrLogoFirst = 0x0400;
inline constexpr std::uint16_t kHdrLogoLater = 0x0800;
inline constexpr std::uint16_t kHdrBrief = 0x1000;
inline constexpr std::uint16_t kHdrNote = 0x2000;

// The expansion of the 0x0100 and 0x0200 bits.
std::uint16_t ExpandHeaderOptions(std::uint16_t options);

struct THeaderTexts {
  std::string Title = "Headings Cleared";
  std::string LeftField;
  std::string SecondText;
  std::string PageField = "Page ?";
  std::array<std::string, 3> Fields;  // fields 1 to 3
  std::array<std::string, 5> SubTitles;
  std::string NoteLine;
  std::string LogoPath;
  std::string WatermarkPath;
  float LogoHeight = 0.75f;
  bool LogoPresent = false;
  bool WatermarkFirst = false;
  bool WatermarkLater = false;
  std::string Banner;
};

struct TContactBlock {
  std::string ContactLine;            // 80
  std::string FirstName, LastName;    // 20 each
  std::string Address1, Address2;     // 35 each
  std::string City, State;            // 20 each
  std::string Zip;                    // 10
  std::array<std::string, 3> Phones;  // 32 each, with their labels
  std::string EMail;                  // 50
};

struct TPictureRect {
  double X = 0, Y = 0, Width = 0, Height = 0;
};

class TPrintEngine {
 public:
  TPrintEngine();

  // ---- Ports. Not owned; the program installs the toolkit's, tests their fakes.
  void SetTextMetrics(ITextMetrics* metrics) { metrics_ = metrics; }
  void SetPictureLoader(IPictureLoader* loader) { loader_ = loader; }
  void SetPrinter(IPaintDevice* printer) { printer_ = printer; }
  IPaintDevice* Printer() const { return printer_; }
  void SetReportHeading(IReportHeading* heading);
  void SetReportState(IReportState* state);
  void SetReportLog(IReportLog* log);
  void SetPrintProgress(IPrintProgress* progress);
  void SetReportPreview(IReportPreview* preview);
  IReportLog& ReportLog() { return *log_; }
  // The installed preview, for screens that show a report loaded from its page file.
  IReportPreview& ReportPreview() { return *preview_; }

  // ---- Page settings, kept between reports.
  float PageSizeWide = 8.5f;
  float PageSizeHi = 11.0f;
  float pageLM = 0.25f, pageRM = 0.25f, pageTM = 0.25f, pageBM = 0.75f;
  float BottomLimit = 10.0f;
  float PrintableWidth = 8.0f;
  bool Enable_Color = true;
  bool ScaleToFit = true;
  bool CheckPaperSize = true;
  bool SaveToFile = false;
  std::string ReportFileName;
  bool SuppressOutput = false;
  float FontScaleFactor = 1.0f;
  // Printed forms are drawn at this scale (the forms library's "Reduce forms 95%").
  float FormScale = 1.0f;
  bool Landscape = false;
  std::string RepTitle;
  float page_Length = 0.0f;

  // ---- Device geometry.
  int PpiX = 96, PpiY = 96;
  float Scale = 1.0f;
  float PrinterScale = 1.0f;
  int OffsetX = 0, OffsetY = 0;
  int RightMarginPx = 0, BottomMarginPx = 0;
  int PrintableWidthPx = 0, PrintableHeightPx = 0;
  TDeviceInfo Device;
  float PaperWidthIn = 0, PaperHeightIn = 0;
  bool ColorOut = true;

  // ---- Position.
  int CurX = 0;
  float CurXIn = 0;
  std::int32_t CurY = 0;
  float CurYIn = 0, CurYRel = 0;
  std::int32_t TopPx = 0;
  float TopIn = 0;
  int LineTallest = 0, LineHeightPx = 0, ItemHeightPx = 0;
  float ItemHeight = 0;
  int SpaceWidthPx = 0, TextWidthPx = 0;
  float TextWidthIn = 0;
  int Gap1 = 0, Gap2 = 0;
  int ItemStartX = 0;
  float LineSpacing = 1.0f;

  // ---- Counters.
  int TotalPages = 1, PageNo = 1, SectionPageNo = 1;
  int LineCount = 0;
  int RenderPage = 1;
  int ErrorCount = 0, WarningCount = 0;

  // ---- Modes.
  bool LayoutMode = false, DirectMode = false, RecordMode = false;
  bool Closing = false;
  bool Cancelled = false;
  bool ReplayFlag = false;
  bool PrinterInstalled = true;

  // The current style: a copy of the last item's.
  TStyleRec CurrentStyle;
  std::string LastFontName = "Arial";
  int LastFontSize = 10;

  // ---- The recorded report.
  TRecordedReport Recording;

  // ---- Header and footer.
  std::uint16_t HeaderOptions = 15;
  THeaderTexts Header;
  TContactBlock Contact;
  TColor ContactBoxColor = kBlue;
  TPictureRect LastPicture;
  bool HeaderPictures = false;
  TStyleRec TitleStyle, HeaderFieldStyle, PageFieldStyle, Field3Style, SubTitleStyle,
      ContinuationStyle, FooterStyle;
  std::string FooterText;
  // The footer's items stand at this Y, pulled up to the foot of the printable area when
  // drawn; a footer box reaches this far below the footer's texts.
  static constexpr float kFooterY = 20.0f;
  static constexpr float kFooterBoxBelow = 0.04f;
  // The footer text stands in a box filled with the footer style's effect colour 1 and
  // framed in its effect colour 2.
  bool FooterBoxed = false;
  bool NoticeOn = false;
  std::string NoticeText = "If you see ** by your name, please see your league secretary!";
  TColor NoticeColor = RGB(255, 0, 0);
  bool OptionFlagA = false, OptionFlagB = false;
  // The standing sheet's brief headings (bit 0x1000 at report starts).
  bool BriefHeadings = false;
  // What a "COMPANY" header field prints: the open league's bowling center.
  std::string BowlingCenterName;
  int ReportClass = 0, ReportKind = 0;
  // What tells this run of a report from its others (a division, a team), named in the
  // files its pages are saved as; cleared at every report start.
  std::string ReportQualifier;

  // ---- Column layouts and their texts.
  TColumnLayout HeadingLayout, DataLayout;
  std::array<std::string, 2> HeadingLines;
  int HeadingLinesInUse = 0;
  std::array<std::string, 6> SubHeadingLines;
  int SubHeadingLinesInUse = 0;
  float TableTop = 0;

  // ---- Font set: the 20 report fonts the text styles come from.
  std::array<TFontSpec, 20> FontTable;

  // ================= Units and geometry.
  int InchesToPixelsX(double inches) const;
  int InchesToPixelsY(double inches) const;
  int ScaleFontSize(double size) const;
  int ScaleFontSizeSaved(double size) const;
  float PixelsToInchesX(double px) const;
  float PixelsToInchesY(double px) const;
  int ClampToPageX(int px) const;
  int ClampToRightEdge(int px) const { return ClampToPageX(px); }
  static bool PaperMismatch(double reportSize, double printerSize, bool scaleToFit);

  // ================= Vertical movement.
  void PrnMoveDown(float inches);
  void PrnSetY(float inches);
  void PrnSetYPixels(std::int32_t px);
  void PrnSetTopPixels(std::int32_t px);
  void PrnClearLineState();
  void PrnNewLine() { Advance(1.0, true); }
  void PrnHalfLine() { Advance(0.5, false); }
  void PrnQuarterLine() { Advance(0.25, false); }
  bool PrnFitOrNewPage(float height);
  float PrnSpaceLeft() const { return BottomLimit - CurYIn - 0.2f; }
  float PrnMeasureText(std::string_view text, std::string_view fontName, int size);
  // A value fitted to its rule: `size` becomes the largest from itself down to
  // `smallest` at which the text is at most `width` inches wide; a text too wide even at
  // `smallest` loses its end. The text as it prints.
  std::string PrnFitToWidth(std::string_view text, std::string_view fontName, int& size,
                            float width, int smallest = 5);

  // ================= Outputs.
  void PrnDefaults();
  // Preview true: the recording (or preview drawing) output; false: the installed
  // printer. True when the printer job was cancelled at the paper warning.
  bool PrnOpenOutput(bool preview);
  // Direct output onto a given canvas; background < 0 leaves it as it is.
  void PrnBeginCanvas(IPaintDevice& canvas, TColor background);

  // ================= Text items.
  void PrnText(std::string_view text, const TStyleRec& style);
  void PrnRotatedText(int x, int y, std::string_view text, const TStyleRec& style, float angle);
  void PrnEffectTextBitmap(const TStyleRec& style, std::string_view text);
  void SetCanvasFontFromStyle(const TStyleRec& style);

  void PrnTextAt(std::string_view text, std::string_view font, int size, float x, float y,
                 TColor colour, std::uint8_t fontStyle);
  void PrnTextCenteredAt(std::string_view text, std::string_view font, int size, float x, float y,
                         float width, TColor colour, std::uint8_t fontStyle);
  void PrnTextCurrentStyle(std::string_view text, TColor colour, std::uint8_t fontStyle, float x);
  void PrnTextWithBlank(std::string_view text, std::string_view font, int size, float x, float y,
                        float fieldWidth, TColor colour, std::uint8_t fontStyle);
  void PrnTextAligned(std::string_view text, int size, std::string_view align, float x, float y,
                      float width, bool bold, bool italic, bool rule, TColor colour,
                      std::string_view font);
  void PrnStyledText(std::string_view text, const TStyleRec& style, int size, float x, float y,
                     TColor colour);
  void PrnTextInFont(std::string_view text, std::string_view font, int size, float x, float y,
                     float width, TColor colour, std::uint8_t fontStyle, std::uint8_t align,
                     float angle);
  void PrnStyledTextSized(std::string_view text, const TStyleRec& style, int size, float x, float y,
                          TColor colour, float angle);
  void PrnStyledTextToMargin(std::string_view text, const TStyleRec& style, int size, float x,
                             float y, std::uint8_t fontStyle);
  void PrnStyledTextWidth(std::string_view text, const TStyleRec& style, int size, float x, float y,
                          float width, TColor colour);
  void PrnStyledTextWithBlank(std::string_view text, const TStyleRec& style, int size,
                              TColor colour, float fieldWidth, float y, float x);
  void PrnStyleRight(std::string_view text, const TStyleRec& style, float x, float y, float width);
  void PrnStyleLeft(std::string_view text, const TStyleRec& style, float x, float y, float width);
  void PrnStyleCentered(std::string_view text, const TStyleRec& style, float x, float y,
                        float width);
  void PrnTextRight(std::string_view text, const TStyleRec& style, int size, float x, float y,
                    float width, TColor colour, std::uint8_t fontStyle);
  void PrnTextCentered(std::string_view text, const TStyleRec& style, int size, float x, float y,
                       float width, TColor colour, std::uint8_t fontStyle);
  void PrnFontTextRight(std::string_view text, const TFontSpec& font, float x, float y,
                        float width);
  void PrnFontTextCentered(std::string_view text, const TFontSpec& font, float x, float y,
                           float width);
  void PrnFontText(std::string_view text, std::string_view font, int size, float x, float y,
                   float width, TColor colour, std::uint8_t fontStyle, bool rule,
                   std::uint8_t align);
  void PrnFontTextEx(std::string_view text, std::string_view font, int size, float x, float y,
                     float width, TColor colour, std::uint8_t fontStyle, bool rule,
                     std::uint8_t align, int unused, TColor fill);

  // ================= Lines, boxes, grids, pictures and headings.
  void PrnLine(bool horizontal, float x, float y, float length, float thickness);
  void PrnColorLine(bool horizontal, TColor colour, float x, float y, float length,
                    float thickness);
  void PrnDashedLine(bool horizontal, float x, float y, float length, float thickness);
  void PrnPenLine(TColor colour, int penStyle, float x, float y, float length, float thickness);
  void PrnLineBetween(TColor colour, float x1, float y1, float x2, float y2, float thickness);
  void PrnPenLineBetween(TColor colour, int penStyle, float x1, float y1, float x2, float y2,
                         float thickness);
  void PrnBox(TColor pen, TColor fill, float x, float y, float width, float height,
              float thickness);
  void PrnEllipse(TColor pen, TColor fill, float x, float y, float width, float height,
                  float thickness);
  void PrnCircleCentered(TColor pen, TColor fill, float cx, float cy, float diameter,
                         float thickness);
  void PrnSquareCentered(TColor pen, TColor fill, float cx, float cy, float side, float thickness);
  void PrnGridCell(int columns, int rows, int column, float x, float y, float width, float height,
                   int row, float thickness, TColor fill, TColor pen);
  void PrnGrid(int columns, int rows, float x, float y, float width, float height, float thickness);
  void PrnCellTexts(int columns, int rows, int align, std::uint8_t fontStyle, TColor colour,
                    int size, const TStyleRec& style, std::string_view texts, float height,
                    float width, float y, float x);
  void PrnCellTextsLow(int columns, int rows, int align, std::uint8_t fontStyle, TColor colour,
                       int size, const TStyleRec& style, std::string_view texts, float height,
                       float width, float y, float x);

  void PrnPicture(const std::string& path, float x, float y, float width, float height);
  void PrnPictureFit(const std::string& path, const TPictureOptions& options, float x, float y,
                     float width, float height);
  void PrnPictureOpt(const std::string& path, const TPictureOptions& options, int pageCondition,
                     float x, float y, float width, float height);
  void PrnLogoPicture(const std::string& path, const TPictureOptions& options, float x, float y,
                      float width, float height);
  void PrnPictureCentered(const std::string& path, const TPictureOptions& options, float cx,
                          float cy, float width, float height);
  void PrnLogMissingPicture(const std::string& path);

  void PrnSectionTitle(std::string_view text, const TStyleRec& style);
  void PrnHeadingBox(std::string_view text, const TStyleRec& style, TColor pen, TColor fill,
                     float width, float y, float x);
  void PrnHeadingBar(std::string_view text, std::string_view font, int size, TColor fill,
                     TColor pen, TColor textColour, float width, float y, float x);
  void PrnHeadingBarArial(std::string_view text, TColor pen, TColor fill, float width, float y,
                          float x);

  // Drawing of the layout commands on the current device (inches, absolute Y).
  void PrnDrawLine(TColor colour, TColor dash, float thickness, float x1, float y1, float x2,
                   float y2);
  void PrnDrawBox(int penSize, TColor pen, TColor fill, float x, float y, float width,
                  float height);
  void PrnDrawEllipse(int penSize, TColor pen, TColor fill, float x, float y, float width,
                      float height);
  void PrnDrawPicture(const std::string& path, int brightness, int fade, int contrast, bool invert,
                      int effectCode, TColor tint, int tintPercent, float x, float y, float width,
                      float height);

  // ================= The layout renderer (pixel fields of the style).
  void DrawRule(int count, int x1, int y1, int x2, int y2, TColor colour, TColor dash);
  void DrawFramedBox(int x, int y, int width, int height, int penWidth, TColor pen, TColor fill);
  void DrawPictureFile(int x, int y, int width, const std::string& path, int height);
  void DrawRotatedText(int x, int y, std::string_view text, const TStyleRec& style, int angle);
  void RenderLayoutItem(std::string_view text, const TStyleRec& style);
  void DrawLayoutItem(int x, int y, int width, std::string_view text, std::string_view font,
                      int size, TColor colour, std::uint8_t fontStyle, bool rule,
                      std::uint8_t align, int effectCode, TColor c1, TColor c2, TColor c3,
                      int effectKind);
  void DrawTextItem(int x, int y, int width, std::string_view text, std::string_view font, int size,
                    TColor colour, std::uint8_t fontStyle, bool rule, std::uint8_t align,
                    int effectCode, TColor c1, TColor c2);

  // ================= Recording and playback.
  void PrnPlayItem(int item);
  // Plays one page onto a picture at the given zoom (the preview, the web export).
  void PrnRenderPageTo(int page, IPaintDevice& image, float zoom);
  // 0 when saved, -1 after a message naming the file.
  int SaveRecordedReport(const std::string& path);
  // Reads a saved report into the recording; a damaged file is refused with a message
  // naming the file and the line, and the recording stays as it was. 0 or -1.
  int LoadRecordedReport(const std::string& path);

  // ================= Column layouts.
  void PrnResetColumns();
  void PrnResetHeadingColumns();
  void PrnColumnTexts(std::string_view text, TColumnLayout& layout, int line, int set);
  void PrnHeadingLines();
  void PrnSubHeadingLines(int set);
  void PrnRepeatHeadings();

  // ================= Report lifecycle.
  void PrnStartReport(bool replay, bool record, std::string_view title, float pageLength,
                      float paperWidth, std::string_view headingSource,
                      std::string_view fontSetName, std::uint16_t headerOptions, bool colour,
                      bool flagB, int reportClass, bool flagA, int reportKind, bool landscape,
                      bool scaleToFit);
  void PrnStartReportAt(bool record, std::string_view title, std::string_view headingSource,
                        float paperHeight, float paperWidth, std::uint16_t headerOptions,
                        bool colour, bool flagB, bool flagA, int reportKind, bool landscape,
                        bool scaleToFit, int graphicsSet, int reportClass);
  bool PrnBeginReport(bool preview, std::string_view title, float pageLength,
                      std::uint16_t headerOptions, bool colour);
  void PrnPrepareRecording();
  void PrnSetHeaderInfo(std::string_view contactLine, std::string_view first, std::string_view last,
                        std::string_view address1, std::string_view address2, std::string_view city,
                        std::string_view state, std::string_view zip, std::string_view phone1,
                        std::string_view phone2, std::string_view phone3, std::string_view email);
  void PrnClearContact();
  void PrnSetPageHeaderTexts(std::string_view leftField, std::string_view secondText,
                             std::string_view pageField, std::string_view field1,
                             std::string_view field3, std::string_view field2,
                             const std::array<std::string, 5>& subTitles, std::string_view title,
                             std::string_view note, std::string_view logoPath,
                             std::string_view watermarkPath, float logoHeight);
  void ResetPageHeaderTexts();
  void PrnPageHeader();
  bool PrnHeaderField(std::string_view text, const TStyleRec& style);
  void PrnContactBlock();
  void PrnFinishPage(bool footer);
  void PrnStartNewPage(bool footer);
  void PrnStartNewPageTitled(bool footer, bool repeatHeadings, std::string_view title);
  void PrnEjectPage(bool footer);
  void PrnEndReport();
  int PrnCloseReport(bool footer, bool showPreview, char previewArgument);
  int PrnCloseReportPreview(bool showPreview, char previewArgument) {
    return PrnCloseReport(true, showPreview, previewArgument);
  }
  // True once the report ran out of pages the page table holds: items do nothing more.
  bool PageLimitReached() const { return pageLimit_; }

  // ================= Font set.
  void CopyFontSetStyle(int n, TStyleRec& style) const;
  void ApplyFontSet(std::span<const std::uint8_t> table);

  // ================= Paragraphs, character boxes and texts in a font record.
  float ParaLeft = 0, ParaOffset = 0, ParaWrapLeft = 0, ParaWidth = 4.0f, ParaTop = 0;
  bool ParaHalfLine = false;
  TStyleRec ParaStyle;
  std::string ParaPending;
  void PrnParaBegin(std::string_view font, int size, TColor colour, bool halfLine, float width,
                    float y, float x, float wrapOffset, float lineOffset);
  void PrnParaBeginEx(std::string_view font, int size, TColor colour, bool halfLine,
                      std::uint8_t align, bool rule, std::uint8_t fontStyle, float width, float y,
                      float x, float wrapOffset, float lineOffset);
  bool PrnWordFits(std::string_view word, const TStyleRec& style);
  void PrnWrapText(std::string_view text, std::uint8_t fontStyle);
  void PrnWrapTextFont(std::string_view text, std::uint8_t fontStyle, TColor colour,
                       std::string_view font);
  // A new page when `height` does not fit, or when the paragraph's current line (with
  // `lineAhead`, the line after it) would reach the footer.
  bool PrnParaFitOrNewPage(float height, bool lineAhead);
  void PrnParaNewLine() { PrnParaNewLineFit(0.4f); }
  void PrnParaNewLineFit(float height);
  void PrnParaIndent(float indent);
  void PrnParaFrame(std::string_view caption, int captionSize, TColor captionColour, TColor pen,
                    float captionYOffset, float thickness, float verticalMargin,
                    float horizontalMargin);
  // The mask is a box count ("5") or a pattern of boxes ("X") and literal characters.
  void PrnCharBoxField(std::string_view value, std::string_view caption, std::string_view font,
                       std::uint8_t fontStyle, TColor colour, int captionSize, int valueSize,
                       std::string_view mask, float captionOffset, float boxHeight, float boxWidth,
                       float thickness, float y, float x);
  void PrnFontTextOnBaseline(std::string_view text, const TFontSpec& font, float y, float x,
                             float width);
  // Shrinks the font (never below 3 points) until the text fits the height; the size
  // used is left in the caller's record.
  void PrnFontTextFitHeight(std::string_view text, TFontSpec& font, float height, float y, float x,
                            float width);

  // ================= Labelled form fields.
  void PrnLabelledBlank(const TFontSpec& captionFont, const TFontSpec& valueFont,
                        std::string_view caption, float x, float y, float width,
                        std::string_view value, bool showValue);
  void PrnLineLabelField(const TFontSpec& captionFont, const TFontSpec& valueFont,
                         std::string_view caption, float x, float y, float width,
                         std::string_view value, int penStyle, bool showValue);
  void PrnBoxedLabelField(const TFontSpec& captionFont, const TFontSpec& valueFont,
                          std::string_view caption, float x, float y, float width,
                          std::string_view value, int penStyle, bool showValue) {
    PrnLineLabelField(captionFont, valueFont, caption, x, y, width, value, penStyle, showValue);
  }

  // A character-box field whose heading prints only when the flag is set.
  void PrnCharBoxEntry(std::string_view heading, std::string_view caption, std::string_view font,
                       bool headingFlag, std::uint8_t fontStyle, TColor colour, int captionSize,
                       int valueSize, std::string_view mask, float captionOffset, float boxHeight,
                       float boxWidth, float thickness, float y, float x) {
    PrnCharBoxField(headingFlag ? heading : std::string_view(), caption, font, fontStyle, colour,
                    captionSize, valueSize, mask, captionOffset, boxHeight, boxWidth, thickness, y,
                    x);
  }
  // The forms library's print button: nothing to do.
  static void FormLibNoOp() {}

  // ================= Printing recorded pages.
  void SetReportPrinter(IReportPrinter* printer) { reportPrinter_ = printer; }
  IReportPrinter* ReportPrinter() const { return reportPrinter_; }
  // A caller may print without showing the dialog.
  bool SkipPrintDialog = false;
  // True while recorded pages go to a printer; a second print waits for it.
  bool PrintingPages = false;
  void PrnPrintReport() { PrnPrintPages(0, 0, 0); }
  void PrnPrintPages(int fromPage, int toPage, int copies);
  // True when the run was cancelled (or the job could not start).
  bool PrnPrintPageRange(int firstPage, int lastPage);

 private:
  ITextMetrics& Metrics();
  IPaintDevice* Canvas() { return canvas_; }
  void Advance(double factor, bool fullLine);
  void SetCanvasFont(std::string_view name, int size, std::uint8_t style, TColor colour);
  // The height kept free at a page's foot for its footer texts.
  float FooterRoom();
  void PrintFooterBox(const TStyleRec& footer);
  void PlaceText(std::string text, TStyleRec& s);
  void DrawTextWithEffects(int x, int top, std::string_view text, const TStyleRec& s);
  // Device pixels in one screen pixel (96 to the inch) at the current scale; at least 1.
  int EffectPixelUnit() const;
  // The rule under a text: one line of its thickness, or one-pixel strokes, at the
  // given depth of the item's height for left and for other alignments.
  void DrawItemRule(const TStyleRec& s, int top, bool oneLine, double leftDepth, double otherDepth);
  void CellTexts(int columns, int rows, int align, std::uint8_t fontStyle, TColor colour, int size,
                 const TStyleRec& style, std::string_view texts, float height, float width, float y,
                 float x, bool low);
  void StartLog();
  void SetPaper(float height, float width, bool landscape);
  void OpenReport(std::uint16_t headerOptions, std::string_view headingSource, int reportKind,
                  bool record, bool landscape);
  void NewPage(bool footer, bool deviceBreak, bool titled, bool repeatHeadings,
               std::string_view title);
  void DrawCommand(std::string_view text, const TStyleRec& s, float absY);
  void ReduceColours(TStyleRec& s) const;
  void RecordItem(std::string_view text, const TStyleRec& s, float itemTopIn);
  void PlayText(std::string text, const TStyleRec& s);
  void LineItem(std::string_view command, bool horizontal, TColor colour, TColor dash, float x,
                float y, float length, float thickness);
  void BoxItem(std::string_view command, TColor pen, TColor fill, float x, float y, float width,
               float height, float thickness);
  void PictureItem(const std::string& path, const TPictureOptions& options, int pageCondition,
                   float x, float y, float width, float height);
  bool PictureSize(const std::string& path, int& w, int& h);
  std::string PicturePath(const std::string& path) const;
  void HeaderPictureGroup(int first, int pageCondition);
  void MarkPageStart();
  void HeaderBlock(bool logo, bool title, bool fields, bool subTitles, bool contact, bool note);
  void OpenGeometry();
  void ResetPosition();
  bool NewPageAllowed();
  std::string DateTimeText() const;

  ITextMetrics* metrics_ = nullptr;
  IPictureLoader* loader_ = nullptr;
  IPaintDevice* printer_ = nullptr;
  IPaintDevice* canvas_ = nullptr;
  IReportHeading* heading_;
  IReportState* state_;
  IReportLog* log_;
  IPrintProgress* progress_;
  IReportPreview* preview_;
  IReportPrinter* reportPrinter_ = nullptr;
  bool repeatingHeadings_ = false;
  bool pageLimit_ = false;
  TRecordFields writer_, reader_;
  std::set<std::string> reportedPictures_;
  bool recordedRightAligned_ = false;
};

// The program's one engine, like the open league.
TPrintEngine& PrintEngine();
// A fresh engine (tests, and the program's start).
void ResetPrintEngine();

void InitFactoryFontSet(TFontSetRec& set);

}  // namespace nrx
