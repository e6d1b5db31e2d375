#include "forms/form_items.h"

#include <cmath>

#include "foundation/font_set_file.h"
#include "foundation/program_globals.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/style_record.h"
#include "sanctions/form_fields.h"

namespace nrx {

namespace {

float Scaled(float v) {
  return v * PrintEngine().FormScale;
}
// An X at or left of -0.99 follows the item before and is kept.
float ScaledX(float x) {
  return x <= -0.99f ? x : Scaled(x);
}
// Whole points, never larger than the scale makes them: a reduced form's texts shrink at
// least as much as the distances between them.
int ScaledSize(int points) {
  return std::max(
      1,
      static_cast<int>(std::floor(static_cast<float>(points) * PrintEngine().FormScale + 0.001f)));
}

TFontSpec FontOf(const char* face, int size, std::uint8_t style, TColor colour) {
  TFontSpec f;
  InitStyleEntry(f, face, colour, style, static_cast<std::int16_t>(ScaledSize(size)));
  return f;
}

void Text(TPrintEngine& e, std::string_view text, const TFormItem& i, float y, TColor colour,
          std::uint8_t align) {
  int size = ScaledSize(i.Size);
  // A value (a name of any length) shrinks to its width rather than run past it.
  const bool data = i.Field.Section != 0 || i.Field.Code != 0;
  const std::string fitted = data && i.Width > 0
                                 ? e.PrnFitToWidth(text, i.Font, size, Scaled(i.Width))
                                 : std::string(text);
  e.PrnFontText(fitted, i.Font, size, ScaledX(i.X), Scaled(y), Scaled(i.Width), FormInk(colour),
                i.Style, false, align);
}

}  // namespace

TColor FormInk(TColor c) {
  const auto r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  if (PrintEngine().ColorOut || (r == g && g == b)) return c;
  return kBlack;
}

bool FormShows(TFormFill fill, const TFormContext& c) {
  switch (fill) {
    case TFormFill::Always:
      return true;
    case TFormFill::Filled:
      return c.Filled;
    case TFormFill::League:
      return c.Filled || c.League;
  }
  return false;
}

std::string FormItemValue(const TFormItem& i, const TFormContext& c) {
  if (i.Field.Section == 0 && i.Field.Code == 0) return "";
  if (!FormShows(i.Fill, c)) return "";
  if (i.Field.Section > 0) return GetFormFieldText(i.Field.Section, i.Field.Code);
  return c.Values ? c.Values->FormValue(i.Field.Code) : std::string();
}

void DrawFormItem(const TFormItem& i, const TFormContext& c) {
  TPrintEngine& e = PrintEngine();
  const float y = i.Y + c.Top;
  const bool data = i.Field.Section != 0 || i.Field.Code != 0;
  const std::string value = data                             ? FormItemValue(i, c)
                            : i.Kind == TFormKind::CharBoxes ? std::string(i.Sample)
                                                             : std::string(i.Text);
  switch (i.Kind) {
    case TFormKind::Text:
      Text(e, value, i, y, i.Colour, kAlignLeft);
      break;
    case TFormKind::Right:
      Text(e, value, i, y, i.Colour, kAlignRight);
      break;
    case TFormKind::Centre:
      Text(e, value, i, y, i.Colour, kAlignCentre);
      break;
    case TFormKind::Box:
      e.PrnBox(FormInk(i.Colour), FormInk(i.Fill2), Scaled(i.X), Scaled(y), Scaled(i.Width),
               Scaled(i.Height), Scaled(i.Line));
      break;
    case TFormKind::HLine:
      e.PrnLine(true, Scaled(i.X), Scaled(y), Scaled(i.Width), Scaled(i.Line));
      break;
    case TFormKind::VLine:
      e.PrnLine(false, Scaled(i.X), Scaled(y), Scaled(i.Height), Scaled(i.Line));
      break;
    case TFormKind::CharBoxes:
      e.PrnCharBoxField(value, i.Caption, i.Font, i.Style, FormInk(i.Colour),
                        ScaledSize(i.CaptionSize), ScaledSize(i.Size), i.Text, Scaled(0.03f),
                        Scaled(i.Height), Scaled(i.Width), Scaled(i.Line), Scaled(y), Scaled(i.X));
      break;
    case TFormKind::RuleField:
      e.PrnLineLabelField(FontOf("Arial", 6, 0, kBlack),
                          FontOf(i.Font, i.Size, i.Style, FormInk(i.Colour)), "", Scaled(i.X),
                          Scaled(y), Scaled(i.Width), value, 0, FormShows(i.Fill, c));
      break;
    case TFormKind::Circle: {
      Text(e, i.Text, i, y, kBlack, kAlignLeft);
      if (*i.Caption == '\0') break;
      // The label right after the circle, centred on it.
      const float circle = e.PrnMeasureText("A", i.Font, ScaledSize(i.Size));
      const float label = e.PrnMeasureText("A", "Arial", ScaledSize(i.CaptionSize));
      e.PrnMeasureText(i.Text, i.Font, ScaledSize(i.Size));
      const float after = Scaled(i.X) + e.TextWidthIn;
      e.PrnFontText(i.Caption, "Arial", ScaledSize(i.CaptionSize), after,
                    Scaled(y) + std::max(0.0f, (circle - label) / 2), 0, FormInk(i.Colour), i.Style,
                    false, kAlignLeft);
      break;
    }
    case TFormKind::Glyph:
      Text(e, i.Text, i, y, i.Colour, kAlignLeft);
      break;
    case TFormKind::Paragraph:
      e.PrnParaBeginEx(i.Font, ScaledSize(i.Size), FormInk(i.Colour), false, kAlignLeft, false,
                       i.Style, Scaled(i.Width), Scaled(y), Scaled(i.X), 0, 0);
      e.PrnWrapTextFont(value, i.Style, FormInk(i.Colour), i.Font);
      break;
    case TFormKind::Picture:
      e.PrnPicture((Program().SystemFolder / i.Text).string(), Scaled(i.X), Scaled(y),
                   Scaled(i.Width), Scaled(i.Height));
      break;
  }
}

void StartFormPage(float scale) {
  TPrintEngine& e = PrintEngine();
  e.PageSizeWide = 8.5f;
  e.PageSizeHi = 11.0f;
  e.FormScale = scale;
}

void ResetFormParagraphStyle() {
  TPrintEngine& e = PrintEngine();
  TFontSpec f;
  InitStyleEntry(f, "Arial", kBlue, kFontBold | kFontItalic, 10);
  e.ParaStyle.SetFontPart(f);
  e.ParaStyle.Set(style::X, 0.5f);
  e.ParaLeft = 0.5f;
}

void FormNewPage() {
  TPrintEngine& e = PrintEngine();
  e.PrnStartNewPage(false);
  e.PrnSetTopPixels(0);
  e.PrnSetY(0);
}

void DrawFormItems(std::span<const TFormItem> items, const TFormContext& c) {
  for (const TFormItem& i : items) DrawFormItem(i, c);
}

}  // namespace nrx
