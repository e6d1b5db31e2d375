#include "print/setup/font_set_sample_page.h"

#include <array>
#include <string>

#include "print/engine/print_engine.h"
#include "print/setup/font_set_record.h"

namespace nrx {

namespace {

// Fonts 1 to 16: the name each shows in its own font, and its label.
struct TNamedFont {
  const char* name;
  const char* label;
};
constexpr TNamedFont kNamedFonts[16] = {
    {"Font_Heading", "Main Heading"},
    {"Font_PgNums", "Page numbers & dates"},
    {"Font_Centered", "Sub-Headings"},
    {"Font_CtrTitle Font", "Section Headings"},
    {"Font_Labels Font", "Column Headings"},
    {"Font_Titles Font", "Special labels & Tags"},
    {"Font_MsgHeading Font", "Messages heading"},
    {"Font_Messages Font", "Messages text"},
    {"Font_SubHeading Font", "Bowling Center"},
    {"Data Font", "General data, names, scores, etc."},
    {"Font_Notes Font", "Pos. Round & Notes"},
    {"Font_TmName Font", "Team Names on Team Rosters"},
    {"Font_date Font", "(reserved item)"},
    {"Font_Address Font", "Contact Person and \"To: Addresses\""},
    {"Font_RetAdr Font", "Return Addresses"},
    {"Font_16 Font", "Reverse Boxed Headings"},
};

TStyleRec FontStyle(const TFontSetRec& set, int n, float x, float width, std::uint8_t align) {
  TStyleRec s;
  s.SetFontPart(FontOfSet(set, n));
  s.Set(style::Align, align);
  s.Set(style::X, x);
  s.Set(style::Y, 0.0f);
  s.Set(style::Width, width);
  return s;
}

TStyleRec Plain(float x, float width, std::int16_t size, std::uint8_t fontStyle,
                std::uint8_t align = kAlignLeft) {
  TStyleRec s;
  InitStyleRecord(s, "Arial", fontStyle, 0, 0, 0, align, 0, size);
  s.Set(style::X, x);
  s.Set(style::Width, width);
  return s;
}

void Column(TColumnLayout& layout, int n, const TStyleRec& s) {
  layout.Columns[static_cast<std::size_t>(n)] = s;
  layout.ColumnCount = static_cast<std::int16_t>(std::max<int>(layout.ColumnCount, n));
}

}  // namespace

void RecordFontSetSamplePage(TPrintEngine& e, const TFontSetRec& set) {
  const auto keptFonts = e.FontTable;
  const bool keptDefault = FontGraphics().UseDefaultFonts;
  FontGraphics().UseDefaultFonts = false;
  e.ApplyFontSet(set.Get(font_set::FontEntries));

  e.PrnSetPageHeaderTexts("League Name", "", "$page$", "Sample header text", "Bowling Center",
                          "Date", std::array<std::string, 5>{"Sub-Heading", "", "", "", ""},
                          "Main Heading", "", "", "", 0.75f);
  e.PrnStartReport(false, true, "Font set sample", 0, 0, "", "---",
                   kHdrTitleFirst | kHdrFieldsFirst | kHdrSubTitlesFirst, true, false, 0, false, 1,
                   false, true);
  e.PrnPageHeader();
  e.PrnText("Sample for contact address", Plain(0, 8.0f, 18, 0));
  e.PrnNewLine();
  e.PrnHalfLine();
  e.PrnSectionTitle("Sample of all fonts", FontStyle(set, 4, 0, 8.0f, kAlignCentre));
  e.PrnHalfLine();
  // Eight rows of two: each font's name in that font, its label small below it.
  for (int row = 0; row < 8; ++row) {
    // Boxed kinds first: moving down inside their box clears the line's height, which
    // the plain text beside them then sets again; the box's margin is added after.
    bool boxed = false;
    for (int pass = 0; pass < 2; ++pass) {
      for (int side = 0; side < 2; ++side) {
        const int n = row * 2 + side + 1;
        const float x = static_cast<float>(side) * 4.0f;
        TStyleRec font = FontStyle(set, n, x, 3.8f, kAlignLeft);
        const bool box = font.Get(style::EffectKind) > 3;
        if (box != (pass == 0)) continue;
        if (!box) {
          e.PrnText(kNamedFonts[n - 1].name, font);
          continue;
        }
        // A boxed kind shows its text on its background, as a reverse heading prints.
        boxed = true;
        const float h = e.PrnMeasureText(kNamedFonts[n - 1].name, font.Get(style::FontName),
                                         font.Get(style::Size));
        const TColor ground = font.Get(style::EffectColor3);
        e.PrnBox(ground, ground, x, 0, e.TextWidthIn + 0.2f, h + 0.04f, 4);
        font.Set(style::EffectKind, std::uint8_t{0});
        font.Set(style::X, x + 0.1f);
        e.PrnMoveDown(0.02f);
        e.PrnText(kNamedFonts[n - 1].name, font);
        e.PrnMoveDown(-0.02f);
      }
    }
    e.PrnNewLine();
    if (boxed) e.PrnMoveDown(0.06f);
    for (int side = 0; side < 2; ++side) {
      const int n = row * 2 + side + 1;
      TStyleRec label = Plain(static_cast<float>(side) * 4.0f, 3.8f, 7, kFontItalic);
      label.Set(style::Rule, 1);
      e.PrnText(kNamedFonts[n - 1].label, label);
    }
    e.PrnNewLine();
    e.PrnHalfLine();
  }
  const TFontSpec reverse = FontOfSet(set, 16);
  e.PrnHeadingBox("Sample of reverse headings",
                  FontStyle(set, 16, 0, 8.0f, reverse.Get(font_spec::Align)),
                  reverse.Get(font_spec::Color), reverse.Get(font_spec::EffectColor3), 8.0f, 0, 0);
  e.PrnHalfLine();
  e.PrnText("Sample of column headings and data fonts",
            Plain(0, 8.0f, 12, kFontBold, kAlignCentre));
  e.PrnNewLine();
  e.PrnSectionTitle("This is the Section Title", FontStyle(set, 4, 0, 8.0f, kAlignCentre));
  e.PrnHalfLine();
  // Two column sets a quarter inch apart: number, bowler ID and name.
  e.PrnResetColumns();
  const float set2 = 3.25f + 0.25f;
  for (int k = 0; k < 2; ++k) {
    const float off = static_cast<float>(k) * set2;
    Column(e.HeadingLayout, 3 * k + 1, FontStyle(set, 5, 0.5f + off, 0.5f, kAlignCentre));
    Column(e.HeadingLayout, 3 * k + 2, FontStyle(set, 5, 1.1f + off, 0.5f, kAlignRight));
    Column(e.HeadingLayout, 3 * k + 3, FontStyle(set, 5, 1.7f + off, 1.4f, kAlignLeft));
    Column(e.DataLayout, 3 * k + 1, Plain(0.5f + off, 0.5f, 10, 0, kAlignCentre));
    Column(e.DataLayout, 3 * k + 2, Plain(1.1f + off, 0.5f, 10, 0, kAlignRight));
    Column(e.DataLayout, 3 * k + 3, Plain(1.7f + off, 1.4f, 10, 0, kAlignLeft));
  }
  e.HeadingLines[1] = "Num\tBlr ID\tName\tNum\tBlr ID\tName";
  e.HeadingLinesInUse = 1;
  e.PrnHeadingLines();
  const char* rows[] = {"1\t101\tJane Sample\t4\t104\tMary Example",
                        "2\t102\tJohn Sample\t5\t105\tBob Example",
                        "3\t103\tPat Sample\t6\t106\tSue Example"};
  for (const char* r : rows) {
    e.PrnColumnTexts(r, e.DataLayout, 0, 0);
    e.PrnNewLine();
  }
  e.PrnCloseReport(false, false, 'B');
  e.PrnResetColumns();

  e.ResetPageHeaderTexts();
  for (std::size_t i = 0; i < keptFonts.size(); ++i) e.FontTable[i] = keptFonts[i];
  FontGraphics().UseDefaultFonts = keptDefault;
}

}  // namespace nrx
