// A printed form page as data: each item says what to draw (text, box, rule, character
// boxes, answer circle, mark, paragraph, picture), where in inches, in which face, and
// for a data item which value and when it is filled in. One interpreter draws the
// tables onto the print engine; the forms' own logic (selection, paging, marks, sums)
// stays in plain code around it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "print/engine/colours.h"

namespace nrx {

enum class TFormKind : std::uint8_t {
  Text,       // Text at (X, Y); with a Width, cut to it
  Right,      // Text right-aligned within Width from X
  Centre,     // Text centred within Width from X
  Box,        // a frame of thickness Line filled with Fill
  HLine,      // a rule of length Width
  VLine,      // a rule of length Height
  CharBoxes,  // boxes by the mask in Text, Caption under them, the value one character a box
  RuleField,  // the value on a rule of Width drawn one text line below Y
  Circle,     // an empty answer circle of Size points, Caption right after it
  Glyph,      // the dingbat glyph(s) in Text, in Font at Size
  Paragraph,  // Text wrapped within Width
  Picture,    // the picture Text of the system-files folder, in Width x Height
};

// When a data item prints its value.
enum class TFormFill : std::uint8_t {
  Always,  // always (a fixed item, or a value the blank form shows too)
  Filled,  // only on a form filled from the league's data
  League,  // filled, or blank with the league information
};

// A value: a field of the association forms' field service (section > 0), or a value
// the printing form supplies itself (section 0, its own code).
struct TFormField {
  std::int16_t Section = 0;
  std::int16_t Code = 0;
};

struct TFormItem {
  TFormKind Kind = TFormKind::Text;
  float X = 0, Y = 0, Width = 0, Height = 0;
  const char* Text = "";
  const char* Font = "Arial";
  std::int16_t Size = 10;
  std::uint8_t Style = 0;
  TColor Colour = kBlack;
  TFormField Field{};
  TFormFill Fill = TFormFill::Always;
  const char* Caption = "";
  std::int16_t CaptionSize = 6;  // of character boxes and circle labels
  const char* Sample = "";       // the fixed value of character boxes without a field
  float Line = 2.0f / 300.0f;    // rule and frame thickness
  TColor Fill2 = kWhite;         // a box's fill
};

class IFormValues {
 public:
  virtual ~IFormValues() = default;
  // The text of the form's own value `code`.
  virtual std::string FormValue(int code) const = 0;
};

struct TFormContext {
  bool Filled = false;
  bool League = false;  // the league information printed on a blank form
  float Top = 0;        // added to every Y (a strip lower on the page)
  const IFormValues* Values = nullptr;
};

// Data items print blue; fixed texts in their own colour.
inline constexpr TColor kFormDataColour = kBlue;
inline constexpr const char* kFormDingbats = "Rive Rarovuri-6tt";
inline constexpr const char* kFormMarks = "Rive Rarovuri-4tt";

// The colour an item prints in: a report in black ink only turns every colour but the
// greys (white text on the bands, the shading) black.
TColor FormInk(TColor colour);

// True when an item with this fill shows its value on the form.
bool FormShows(TFormFill fill, const TFormContext& context);
// The value of a data item ("" for a fixed item).
std::string FormItemValue(const TFormItem& item, const TFormContext& context);

// Letter paper and the form scale (1.0, or 0.95 for forms reduced to 95%) for the next
// form report.
void StartFormPage(float scale = 1.0f);

// The engine's shared paragraph style as the other reports expect it after a form
// report: Arial 10, bold italic, blue, from X 0.5.
void ResetFormParagraphStyle();

// Ends the page; the next one's items are placed from its top again.
void FormNewPage();

// Draws the items in order; positions and sizes are scaled by the engine's form scale.
void DrawFormItems(std::span<const TFormItem> items, const TFormContext& context);
void DrawFormItem(const TFormItem& item, const TFormContext& context);

// Item builders for the tables, one per kind (values in inches and points).
constexpr TFormItem FText(float x, float y, const char* text, std::int16_t size = 10,
                          std::uint8_t style = 0, TColor colour = kBlack,
                          const char* font = "Arial") {
  TFormItem i;
  i.X = x, i.Y = y, i.Text = text, i.Size = size, i.Style = style, i.Colour = colour;
  i.Font = font;
  return i;
}
constexpr TFormItem FCentre(float x, float y, float width, const char* text, std::int16_t size,
                            std::uint8_t style = 0, TColor colour = kBlack,
                            const char* font = "Arial") {
  TFormItem i = FText(x, y, text, size, style, colour, font);
  i.Kind = TFormKind::Centre, i.Width = width;
  return i;
}
constexpr TFormItem FRight(float x, float y, float width, const char* text, std::int16_t size,
                           std::uint8_t style = 0, TColor colour = kBlack) {
  TFormItem i = FText(x, y, text, size, style, colour);
  i.Kind = TFormKind::Right, i.Width = width;
  return i;
}
// A data text: the value of `field` in the data colour when `fill` says so.
constexpr TFormItem FValue(float x, float y, TFormField field, TFormFill fill,
                           std::int16_t size = 10, std::uint8_t style = 0, float width = 0,
                           TFormKind kind = TFormKind::Text) {
  TFormItem i = FText(x, y, "", size, style, kFormDataColour);
  i.Kind = kind, i.Width = width, i.Field = field, i.Fill = fill;
  return i;
}
constexpr TFormItem FBox(float x, float y, float width, float height, TColor fill,
                         float line = 1.0f / 300.0f, TColor pen = kBlack) {
  TFormItem i;
  i.Kind = TFormKind::Box, i.X = x, i.Y = y, i.Width = width, i.Height = height;
  i.Fill2 = fill, i.Line = line, i.Colour = pen;
  return i;
}
constexpr TFormItem FHLine(float x, float y, float length, float line = 2.0f / 300.0f) {
  TFormItem i;
  i.Kind = TFormKind::HLine, i.X = x, i.Y = y, i.Width = length, i.Line = line;
  return i;
}
constexpr TFormItem FVLine(float x, float y, float length, float line = 2.0f / 300.0f) {
  TFormItem i;
  i.Kind = TFormKind::VLine, i.X = x, i.Y = y, i.Height = length, i.Line = line;
  return i;
}
constexpr TFormItem FBoxes(float x, float y, const char* mask, const char* caption,
                           TFormField field = {}, TFormFill fill = TFormFill::Always,
                           float boxWidth = 0.2f, std::int16_t valueSize = 10,
                           std::int16_t captionSize = 6, float boxHeight = 0.25f) {
  TFormItem i = FText(x, y, mask, valueSize, 0, kFormDataColour);
  i.Kind = TFormKind::CharBoxes, i.Caption = caption, i.Field = field, i.Fill = fill;
  i.Width = boxWidth, i.Height = boxHeight, i.CaptionSize = captionSize;
  return i;
}
// Character boxes holding a fixed sample text (the instruction band's example).
constexpr TFormItem FSampleBoxes(float x, float y, const char* mask, const char* sample,
                                 std::int16_t size, float boxWidth = 0.2f) {
  TFormItem i = FBoxes(x, y, mask, "", {}, TFormFill::Always, boxWidth);
  i.Sample = sample, i.Size = size, i.Colour = kBlack;
  return i;
}
constexpr TFormItem FRuleField(float x, float y, float width, TFormField field, TFormFill fill) {
  TFormItem i = FValue(x, y, field, fill);
  i.Kind = TFormKind::RuleField, i.Width = width;
  return i;
}
constexpr TFormItem FCircle(float x, float y, std::int16_t size, const char* label = "",
                            std::int16_t labelSize = 8, std::uint8_t labelStyle = 0,
                            TColor labelColour = kBlack) {
  TFormItem i = FText(x, y, "z", size, labelStyle, labelColour, kFormDingbats);
  i.Kind = TFormKind::Circle, i.Caption = label, i.CaptionSize = labelSize;
  return i;
}
constexpr TFormItem FGlyph(float x, float y, const char* glyphs, std::int16_t size,
                           const char* font = kFormMarks, TColor colour = kBlack) {
  TFormItem i = FText(x, y, glyphs, size, 0, colour, font);
  i.Kind = TFormKind::Glyph;
  return i;
}
constexpr TFormItem FPara(float x, float y, float width, const char* text, std::int16_t size,
                          std::uint8_t style = 0, TColor colour = kBlack,
                          const char* font = "Arial") {
  TFormItem i = FText(x, y, text, size, style, colour, font);
  i.Kind = TFormKind::Paragraph, i.Width = width;
  return i;
}
// A picture fitted into its box keeping its proportions; without a height, Width wide.
constexpr TFormItem FPicture(float x, float y, float width, const char* name, float height = 0) {
  TFormItem i;
  i.Kind = TFormKind::Picture, i.X = x, i.Y = y, i.Width = width, i.Text = name;
  i.Height = height;
  return i;
}

}  // namespace nrx
