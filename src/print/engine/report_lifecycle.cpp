// A report's life: its start on the league's paper and margins, the page header with
// its option bits and contact block, the footer with the time stamp, new pages, and
// the end that saves the recorded report.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "foundation/dates.h"
#include "foundation/font_set_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "print/engine/print_engine.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

// A contact block whose person has no name, number, address or e-mail would print only
// its separators under the contact line.
bool HasContactDetails(const TContactBlock& c) {
  for (const std::string* t :
       {&c.FirstName, &c.LastName, &c.Address1, &c.Address2, &c.City, &c.State, &c.Zip, &c.EMail,
        &c.Phones[0], &c.Phones[1], &c.Phones[2]})
    if (!IsBlank(*t)) return true;
  return false;
}

std::string Cut(std::string_view s, std::size_t cap) {
  return std::string(s.substr(0, std::min(s.size(), cap)));
}

// The picture entries of a font/graphics set: 79 bytes each from offset 1022, and their
// 16-byte option records from offset 2628.
namespace picture_entry {
constexpr std::size_t Entry(int e) {
  return 1022 + 79 * static_cast<std::size_t>(e);
}
constexpr At<std::uint8_t> Printed(int e) {
  return {Entry(e)};
}
constexpr TextAt FileName(int e) {
  return {Entry(e) + 2, 59};
}
constexpr At<float> Width(int e) {
  return {Entry(e) + 63};
}
constexpr At<float> Height(int e) {
  return {Entry(e) + 67};
}
constexpr At<float> Left(int e) {
  return {Entry(e) + 71};
}
constexpr At<float> Top(int e) {
  return {Entry(e) + 75};
}
constexpr BytesAt Options(int e) {
  return {2628 + 16 * static_cast<std::size_t>(e), 16};
}
}  // namespace picture_entry

}  // namespace

void TPrintEngine::StartLog() {
  log_->Clear();
  log_->Add("---- Start Generating Report ---- " + DateTimeText());
}

void TPrintEngine::SetPaper(float height, float width, bool landscape) {
  PageSizeHi = height == 0 ? 11.0f : height;
  PageSizeWide = width == 0 ? 8.5f : width;
  if (landscape && PageSizeHi > PageSizeWide) std::swap(PageSizeHi, PageSizeWide);
}

void TPrintEngine::OpenReport(std::uint16_t headerOptions, std::string_view headingSource,
                              int reportKind, bool record, bool landscape) {
  // A4 replaces letter paper; a landscape page is wider than 11 inches and stays.
  if (PageSizeHi == 11.0f && ProgramSettings().A4Paper) {
    PageSizeHi = 11.69f;
    PageSizeWide = 8.25f;
  }
  if (landscape) {
    pageBM = 0.25f;
    pageRM = 0.65f;
  }
  BottomLimit = PageSizeHi - pageTM - pageBM;
  PrintableWidth = PageSizeWide - pageLM - pageRM;
  auto options = static_cast<std::uint16_t>(headerOptions & ~kHdrBrief);
  if (reportKind != 2 && BriefHeadings) options |= kHdrBrief;
  HeaderOptions = ExpandHeaderOptions(options);
  heading_->BuildReportHeading(headingSource, reportKind);
  PageNo = SectionPageNo = 1;
  if (record) {
    RecordMode = LayoutMode = true;
    DirectMode = false;
    PrnOpenOutput(true);
  } else {
    RecordMode = false;
    if (PrnOpenOutput(false)) Cancelled = true;
  }
  writer_.Reset();
}

void TPrintEngine::PrnStartReport(bool replay, bool record, std::string_view title,
                                  float pageLength, float paperWidth,
                                  std::string_view headingSource, std::string_view fontSetName,
                                  std::uint16_t headerOptions, bool colour, bool flagB,
                                  int reportClass, bool flagA, int reportKind, bool landscape,
                                  bool scaleToFit) {
  Cancelled = false;
  HeaderPictures = false;
  StartLog();
  HeadingLines = {};
  HeadingLinesInUse = 0;
  ScaleToFit = scaleToFit;
  Landscape = landscape;
  OptionFlagA = flagA;
  OptionFlagB = flagB;
  ReportClass = reportClass;
  ReportKind = reportKind;
  ReportQualifier.clear();
  if (fontSetName.empty()) {
    SelectFontGraphicsSet(reportClass, false);
  } else if (fontSetName != "---" && Program().DebugMode) {
    ShowInfo("Debugging: We will load new fontset\n" + std::string(fontSetName));
  }
  Closing = false;
  ReplayFlag = replay;
  PrnResetColumns();
  page_Length = pageLength;
  SetPaper(pageLength, paperWidth, landscape);
  RepTitle = Cut(title, 40);
  TopPx = 0;
  TopIn = 0;
  Enable_Color = colour;
  PrnClearLineState();
  LineCount = 0;
  pageLM = pageRM = pageTM = 0.25f;
  pageBM = 0.65f;
  FontScaleFactor = 1.0f;
  OpenReport(headerOptions, headingSource, reportKind, record, landscape);
}

void TPrintEngine::PrnStartReportAt(bool record, std::string_view title,
                                    std::string_view headingSource, float paperHeight,
                                    float paperWidth, std::uint16_t headerOptions, bool colour,
                                    bool flagB, bool flagA, int reportKind, bool landscape,
                                    bool scaleToFit, int graphicsSet, int reportClass) {
  PrnDefaults();
  StartLog();
  LoadFontGraphicsSets(reportClass, graphicsSet);
  ScaleToFit = scaleToFit;
  Landscape = landscape;
  OptionFlagA = flagA;
  OptionFlagB = flagB;
  ReportClass = reportClass;
  ReportKind = reportKind;
  ReportQualifier.clear();
  SetPaper(paperHeight, paperWidth, landscape);
  RepTitle = Cut(title, 40);
  Enable_Color = colour && !Program().LeagueDefaults.NeverDoColor;
  page_Length = PageSizeHi;
  Closing = false;
  OpenReport(headerOptions, headingSource, reportKind, record, landscape);
}

bool TPrintEngine::PrnBeginReport(bool preview, std::string_view title, float pageLength,
                                  std::uint16_t headerOptions, bool colour) {
  Cancelled = false;
  RepTitle = Cut(title, 40);
  Enable_Color = colour;
  FontScaleFactor = 1.0f;
  page_Length = pageLength;
  if (PageSizeHi == 11.0f && ProgramSettings().A4Paper) {
    PageSizeHi = 11.69f;
    PageSizeWide = 8.25f;
  }
  HeaderOptions = ExpandHeaderOptions(headerOptions);
  PageNo = SectionPageNo = 1;
  if (RecordMode) {
    Recording.PageTable.fill(0);
    TotalPages = 1;
  }
  return PrnOpenOutput(preview);
}

void TPrintEngine::PrnPrepareRecording() {
  HeadingLines = {};
  HeadingLinesInUse = 0;
  RecordMode = LayoutMode = true;
  DirectMode = false;
  Closing = false;
  ReplayFlag = true;
  PrnResetColumns();
}

void TPrintEngine::PrnSetHeaderInfo(std::string_view contactLine, std::string_view first,
                                    std::string_view last, std::string_view address1,
                                    std::string_view address2, std::string_view city,
                                    std::string_view state, std::string_view zip,
                                    std::string_view phone1, std::string_view phone2,
                                    std::string_view phone3, std::string_view email) {
  Contact.ContactLine = Cut(contactLine, 80);
  Contact.FirstName = Cut(first, 20);
  Contact.LastName = Cut(last, 20);
  Contact.Address1 = Cut(address1, 35);
  Contact.Address2 = Cut(address2, 35);
  Contact.City = Cut(city, 20);
  Contact.State = Cut(state, 20);
  Contact.Zip = Cut(zip, 10);
  // Room for a number with its label ("   { Home }"), not only the bare number.
  Contact.Phones = {Cut(phone1, 32), Cut(phone2, 32), Cut(phone3, 32)};
  Contact.EMail = Cut(email, 50);
}

void TPrintEngine::PrnClearContact() {
  Contact = TContactBlock{};
}

void TPrintEngine::PrnSetPageHeaderTexts(std::string_view leftField, std::string_view secondText,
                                         std::string_view pageField, std::string_view field1,
                                         std::string_view field3, std::string_view field2,
                                         const std::array<std::string, 5>& subTitles,
                                         std::string_view title, std::string_view note,
                                         std::string_view logoPath, std::string_view watermarkPath,
                                         float logoHeight) {
  Header.LeftField = Cut(leftField, 128);
  Header.SecondText = Cut(secondText, 128);
  Header.PageField = Cut(pageField, 128);
  Header.Fields = {Cut(field1, 128), Cut(field2, 128), Cut(field3, 128)};
  for (std::size_t i = 0; i < 5; ++i) Header.SubTitles[i] = Cut(subTitles[i], 128);
  Header.Title = Cut(title, 128);
  Header.NoteLine = Cut(note, 128);
  Header.LogoPath = Cut(logoPath, 80);
  Header.WatermarkPath = Cut(watermarkPath, 80);
  Header.LogoHeight = logoHeight;
  Header.LogoPresent = !IsBlank(Header.LogoPath);
  Header.WatermarkFirst = Header.WatermarkLater = !IsBlank(Header.WatermarkPath);
}

void TPrintEngine::ResetPageHeaderTexts() {
  Header = THeaderTexts{};
  HeaderOptions = 15;
}

// ---------------------------------------------------------------- page header

void TPrintEngine::PrnPageHeader() {
  const TStyleRec keep = CurrentStyle;
  TopPx = 0;
  TopIn = 0;
  CurY = 0;
  CurYIn = CurYRel = 0;
  const bool first = SectionPageNo == 1;
  if (!IsBlank(Header.WatermarkPath) && (first ? Header.WatermarkFirst : Header.WatermarkLater)) {
    PrnPictureCentered(Header.WatermarkPath, TPictureOptions{}, PrintableWidth / 2,
                       BottomLimit * 0.625f - 0.5f, PrintableWidth - 1, BottomLimit * 0.75f - 0.5f);
  }
  if (HeaderPictures) {
    if (first) {
      HeaderPictureGroup(4, 1);
    } else {
      HeaderPictureGroup(8, 2);
      HeaderPictureGroup(12, 99);
    }
  }
  // The watermark and the placed pictures lie behind the page; the heading still starts
  // at the top, beside nothing but its own logo.
  TopPx = 0;
  TopIn = 0;
  CurY = 0;
  CurYIn = CurYRel = 0;
  LastPicture = {};
  PrnClearLineState();
  const std::uint16_t o = HeaderOptions;
  HeaderBlock(Header.LogoPresent && (o & (first ? kHdrLogoFirst : kHdrLogoLater)),
              (o & (first ? kHdrTitleFirst : kHdrTitleLater)) != 0,
              (o & (first ? kHdrFieldsFirst : kHdrFieldsLater)) != 0,
              (o & (first ? kHdrSubTitlesFirst : kHdrSubTitlesLater)) != 0, (o & kHdrContact) != 0,
              (o & kHdrNote) != 0);
  CurrentStyle = keep;
}

// Four placed pictures of the current font/graphics set, from entry `first` on.
void TPrintEngine::HeaderPictureGroup(int first, int pageCondition) {
  const TFontGraphicsSet& set = FontGraphics().LeagueSet;
  namespace pe = picture_entry;
  for (int e = first; e < first + 4; ++e) {
    const std::string path = set.Get(pe::FileName(e));
    if (set.Get(pe::Printed(e)) == 0 || IsBlank(path)) continue;
    TPictureOptions options;
    const auto effects = set.Get(pe::Options(e));
    std::copy(effects.begin(), effects.end(), options.bytes.begin());
    PrnPictureOpt(path, options, pageCondition, set.Get(pe::Left(e)), set.Get(pe::Top(e)),
                  set.Get(pe::Width(e)), set.Get(pe::Height(e)));
  }
}

void TPrintEngine::HeaderBlock(bool logo, bool title, bool fields, bool subTitles, bool contact,
                               bool note) {
  const bool first = SectionPageNo == 1;
  if (logo) {
    PrnPictureFit(Header.LogoPath, TPictureOptions{}, 0, 0, 0, Header.LogoHeight);
  } else {
    LastPicture = {};
  }
  writer_.Reset();
  if (!IsBlank(Header.Banner))
    PrnHeadingBarArial(Header.Banner, kBlack, kBlue, PrintableWidth, 0, 0);
  const float logoRight = logo ? static_cast<float>(LastPicture.X + LastPicture.Width) + 0.1f : 0;
  if (title) {
    if (!first && (HeaderOptions & kHdrBrief)) {
      TStyleRec s = HeaderFieldStyle;
      s.Set(style::Align, kAlignCentre);
      s.Set(style::Rule, 1);
      s.Set(style::X, 0.0f);
      s.Set(style::Y, 0.0f);
      s.Set(style::Width, 8.0f);
      PrnText(Header.Title, s);
    } else {
      TStyleRec s = TitleStyle;
      s.Set(style::X, logo ? logoRight : 0.0f);
      s.Set(style::Y, 0.0f);
      s.Set(style::Width, logo ? PrintableWidth - logoRight : 8.0f);
      if (logo) s.Set(style::Align, kAlignLeft);
      PrnText(Header.Title, s);
      if (!logo) PrnHeaderField(Header.LeftField, HeaderFieldStyle);
    }
    PrnHeaderField(Header.PageField, PageFieldStyle);
    PrnNewLine();
  }
  if (fields) {
    bool printed = false;
    if (logo) {
      TStyleRec s = HeaderFieldStyle;
      s.Set(style::Align, kAlignCentre);
      printed = PrnHeaderField(Header.LeftField, s);
    }
    const bool f1 = PrnHeaderField(Header.Fields[0], HeaderFieldStyle);
    const bool f2 = PrnHeaderField(Header.Fields[1], PageFieldStyle);
    if (logo && printed && (f1 || f2)) PrnNewLine();
    const bool f3 = PrnHeaderField(Header.Fields[2], Field3Style);
    if (printed || f1 || f2 || f3) PrnNewLine();
  } else if (title && logo) {
    if (PrnHeaderField(Header.LeftField, HeaderFieldStyle)) PrnNewLine();
  }
  if (subTitles) {
    for (std::size_t i = 0; i < 5; ++i) {
      if (IsBlank(Header.SubTitles[i])) continue;
      TStyleRec s = SubTitleStyle;
      s.Set(style::X, 0.0f);
      s.Set(style::Y, 0.0f);
      if (i >= 3) {
        s.Set(style::Size, static_cast<std::int16_t>(s.Get(style::Size) + 3));
        s.Set(style::FontStyle, static_cast<std::uint8_t>(s.Get(style::FontStyle) | kFontBold |
                                                          (i == 4 ? kFontItalic : 0)));
      }
      PrnText(Header.SubTitles[i], s);
      PrnNewLine();
    }
  }
  if (contact) {
    const float below = static_cast<float>(LastPicture.Y + LastPicture.Height);
    if (below > CurYIn) PrnSetY(below);
    if (!IsBlank(Contact.ContactLine) && HasContactDetails(Contact)) PrnContactBlock();
  }
  if (note && !IsBlank(Header.NoteLine)) {
    PrnHalfLine();
    TStyleRec s = SubTitleStyle;
    s.Set(style::X, 0.0f);
    s.Set(style::Y, 0.0f);
    PrnText(Header.NoteLine, s);
    PrnNewLine();
    PrnHalfLine();
  }
  if (logo && CurYIn < Header.LogoHeight + 0.05f) PrnSetY(Header.LogoHeight + 0.05f);
  PrnClearLineState();
  PrnSetTopPixels(CurY);
}

bool TPrintEngine::PrnHeaderField(std::string_view text, const TStyleRec& styleIn) {
  std::string key = Cut(text, 10);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  while (!key.empty() && key.back() == ' ') key.pop_back();
  const TDateTime now = Now();
  std::string out(text);
  if (key == "PAGE") {
    out = fmt::format("Page {}", SectionPageNo < 1 ? PageNo : SectionPageNo);
  } else if (key == "TIME") {
    out = FormatDateTime("t", now);
  } else if (key == "DATE") {
    out = FormatDateTime(Program().ShortDateFormat, now);
  } else if (key == "DATETIME") {
    out = FormatDateTime(Program().ShortDateFormat, now) + "   " + FormatDateTime("t", now);
  } else if (key == "COMPANY") {
    out = BowlingCenterName;
  }
  if (IsBlank(out)) return false;
  TStyleRec s = styleIn;
  s.Set(style::Y, 0.0f);
  const float below = static_cast<float>(LastPicture.Y + LastPicture.Height);
  if (below > CurYIn && LastPicture.Width > 0) {
    const float x = static_cast<float>(LastPicture.X + LastPicture.Width) + 0.1f;
    s.Set(style::X, x);
    s.Set(style::Width, PrintableWidth - x);
  }
  PrnText(out, s);
  return true;
}

void TPrintEngine::PrnContactBlock() {
  const float top = CurYIn;
  // Inside the box, whose left edge would otherwise cross the text.
  PrnTextAt(Contact.ContactLine, "Arial", 10, 0.35f, 0, kRed, kFontBold | kFontItalic);
  PrnNewLine();
  PrnHalfLine();
  std::string name = Contact.FirstName;
  if (!Contact.FirstName.empty() && !Contact.LastName.empty()) name += ' ';
  name += Contact.LastName;
  const std::string line = name + "    " + Contact.Phones[1] + "     " + Contact.Address2 + ",  " +
                           Contact.City + ", " + Contact.State + "  " + Contact.Zip;
  PrnFontText(line, "Arial", 11, 0.35f, 0, 7.3f, kBlue, kFontBold, false, kAlignCentre);
  PrnNewLine();
  if (!IsBlank(Contact.EMail)) {
    PrnFontText("Send E-mail to:  " + Contact.EMail, "Arial", 11, 0.35f, 0, 7.3f, kBlue, kFontBold,
                false, kAlignCentre);
    PrnNewLine();
  }
  PrnHalfLine();
  const float bottom = CurYIn;
  PrnBox(ContactBoxColor, kNoFill, 0.3f, top - TopIn > 0 ? top - TopIn : 0, 7.4f, bottom - top, 2);
  PrnSetY(bottom);
  PrnHalfLine();
}

// ---------------------------------------------------------------- page ends

void TPrintEngine::PrnFinishPage(bool footer) {
  const TStyleRec keep = CurrentStyle;
  TStyleRec s = FooterStyle;
  s.Set(style::Y, kFooterY);
  if (footer) {
    if (FooterBoxed && !FooterText.empty()) PrintFooterBox(s);
    if (!FooterText.empty()) PrnText(FooterText, s);
    if (ProgramSettings().TimeStamp) {
      const std::string stamp =
          DateTimeText() + (RecordMode || LayoutMode ? std::string("  Page $$$$$$")
                                                     : fmt::format("  Page {}", SectionPageNo));
      TStyleRec t = s;
      t.Set(style::FontStyle, kFontBold | kFontItalic);
      t.Set(style::Size, 7);
      t.Set(style::Align, kAlignLeft);
      t.Set(style::X, 0.0f);
      t.Set(style::Width, 0.0f);
      t.Set(style::Effect, 0.0f);
      t.Set(style::EffectKind, 0);
      PrnText(stamp, t);
    }
    if (NoticeOn) {
      TStyleRec n = s;
      n.Set(style::FontStyle, kFontBold);
      n.Set(style::Size, 9);
      n.Set(style::Color, NoticeColor);
      n.Set(style::Effect, 3.003f);
      n.Set(style::Align, kAlignLeft);
      n.Set(style::X, 1.6f);
      n.Set(style::Width, 0.0f);
      PrnText(NoticeText, n);
    }
  } else {
    PrnText("StartNewPage", s);
  }
  writer_.Reset();
  CurrentStyle = keep;
  NoticeOn = false;
}

void TPrintEngine::PrintFooterBox(const TStyleRec& footer) {
  SetCanvasFontFromStyle(footer);
  const float textWidth = PixelsToInchesX(Metrics().TextWidth(FooterText));
  const float textHeight = PixelsToInchesY(Metrics().TextHeight("A"));
  const float margin = 0.06f;
  const float x = footer.Get(style::X);
  const float width = footer.Get(style::Width);
  float left = x;
  if (footer.Get(style::Align) == kAlignCentre) left = x + (width - textWidth) / 2;
  if (footer.Get(style::Align) == kAlignRight) left = x + width - textWidth;
  PrnBox(footer.Get(style::EffectColor2), footer.Get(style::EffectColor1), left - 2 * margin,
         kFooterY, textWidth + 4 * margin, textHeight + margin + kFooterBoxBelow, 3);
}

bool TPrintEngine::NewPageAllowed() {
  if (PageNo + 1 <= kMaxRecordedPages) return true;
  if (!pageLimit_) {
    pageLimit_ = true;
    ShowInfo(fmt::format(
        "The report is longer than {} pages. It ends at page {}; the rest is not printed.",
        kMaxRecordedPages, PageNo));
  }
  return false;
}

void TPrintEngine::PrnStartNewPage(bool footer) {
  NewPage(footer, footer, false, true, {});
}

void TPrintEngine::PrnStartNewPageTitled(bool footer, bool repeatHeadings, std::string_view title) {
  NewPage(footer, true, true, repeatHeadings, title);
}

void TPrintEngine::NewPage(bool footer, bool deviceBreak, bool titled, bool repeatHeadings,
                           std::string_view title) {
  if (pageLimit_) return;
  const TStyleRec keep = CurrentStyle;
  PrnFinishPage(footer);
  if (!NewPageAllowed()) return;
  // A page without footer ends on the device with its page-break item; one with a
  // footer ends here, so direct pages never print over each other.
  if (DirectMode && deviceBreak && footer && Canvas()) {
    Canvas()->DrawText(100, 100, " ");
    if (!Closing) Canvas()->NewPage();
  }
  ++TotalPages;
  ++PageNo;
  ++SectionPageNo;
  MarkPageStart();
  CurY = 0;
  CurYIn = CurYRel = 0;
  PrnPageHeader();
  PrnHalfLine();
  if (titled && !IsBlank(title)) {
    TStyleRec s = ContinuationStyle;
    s.Set(style::X, 0.0f);
    s.Set(style::Y, 0.0f);
    PrnText(title, s);
    PrnNewLine();
  }
  DataLayout.CurrentRow = 0;
  if (repeatHeadings) PrnRepeatHeadings();
  PrnSetTopPixels(CurY);
  CurrentStyle = keep;
}

// A page that records nothing still has its place in the page table, so the next
// page does not replay from the first item.
void TPrintEngine::MarkPageStart() {
  if (!RecordMode) return;
  const auto count = static_cast<std::int32_t>(Recording.ItemCount());
  Recording.PageTable[static_cast<std::size_t>(PageNo)] = count;
  Recording.PageTable[static_cast<std::size_t>(PageNo + 1)] = count;
}

void TPrintEngine::PrnEjectPage(bool footer) {
  if (pageLimit_) return;
  PrnFinishPage(footer);
  if (!Closing && !NewPageAllowed()) return;
  if (!Closing) ++TotalPages;
  if (DirectMode && footer && Canvas()) {
    Canvas()->DrawText(100, 100, " ");
    if (!Closing) Canvas()->NewPage();
  }
  ++PageNo;
  ++SectionPageNo;
  if (!Closing) MarkPageStart();
  ResetPosition();
  DataLayout.CurrentRow = 0;
}

void TPrintEngine::PrnEndReport() {
  Recording.VersionMark = 2;
  if (SaveToFile) {
    TRecordedSettings s;
    s.Pages = TotalPages;
    s.PageSizeWide = PageSizeWide;
    s.PageSizeHi = PageSizeHi;
    s.Landscape = Landscape;
    s.Title = RepTitle;
    s.PageLength = page_Length;
    s.BottomMargin = pageBM;
    s.LeftMargin = pageLM;
    s.RightMargin = pageRM;
    s.TopMargin = pageTM;
    s.FontScaleFactor = FontScaleFactor;
    s.EnableColor = Enable_Color;
    for (std::string& line : TrailerLines(Recording, s)) Recording.Items.push_back(std::move(line));
    SaveRecordedReport(ReportFileName);
  }
  if (LayoutMode) {
    log_->Add(fmt::format("-- End Report. Pages= {}", TotalPages));
    log_->Add("");
  } else {
    if (Canvas() && Cancelled) {
      // The job is dropped: nothing more is sent to the device.
    }
    progress_->Hide();
  }
  SaveToFile = false;
}

int TPrintEngine::PrnCloseReport(bool footer, bool showPreview, char previewArgument) {
  Closing = true;
  PrnFinishPage(footer);
  PrnEndReport();
  log_->Add("---- End Creating Report ---- " + DateTimeText());
  log_->Add(fmt::format("---- Errors: {}    Warnings: {}", ErrorCount, WarningCount));
  int result = 0;
  if (showPreview) result = preview_->ShowReportPreview(previewArgument);
  FontScaleFactor = 1.0f;
  OptionFlagB = false;
  HeadingLines = {};
  HeadingLinesInUse = 0;
  if (DirectMode) canvas_ = nullptr;
  return result;
}

}  // namespace nrx
