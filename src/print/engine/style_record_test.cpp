#include "print/engine/style_record.h"

#include <gtest/gtest.h>

#include "foundation/font_set_file.h"
#include "print/engine/print_engine.h"

namespace nrx {
namespace {

// Offsets written from the record's documented layout, not from the code.
TEST(StyleRecord, FieldsLieAtTheirDocumentedOffsets) {
  EXPECT_EQ(TStyleRec::Size, 82u);
  EXPECT_EQ(TFontSpec::Size, 47u);
  TStyleRec s;
  s.Set(style::X, 1.0f);
  s.Set(style::Rule, 1);
  s.Set(style::FontName, "Arial");
  s.Set(style::Color, 0x00112233);
  s.Set(style::FontStyle, 3);
  s.Set(style::Size, 0x0102);
  s.Set(style::Align, 2);
  s.Set(style::EffectColor1, 0x0A0B0C0D);
  s.Set(style::EffectKind, 7);
  s.Set(style::SetKey, 4);
  s.Set(style::LineKey, 5);
  s.Set(style::Code, -2);
  s.Set(style::UnitX, 0x0304);
  s.Set(style::PageCondition, 99);
  const auto& b = s.bytes;
  EXPECT_EQ(b[3], 0x3F) << "X: float 1.0 at 0";
  EXPECT_EQ(b[16], 1) << "Rule";
  EXPECT_EQ(b[17], 5) << "the font name's length byte";
  EXPECT_EQ(b[18], 'A');
  EXPECT_EQ(b[38], 0x33) << "Color at 17 + 21";
  EXPECT_EQ(b[42], 3) << "FontStyle at 17 + 25";
  EXPECT_EQ(b[43], 0x02) << "Size at 17 + 26";
  EXPECT_EQ(b[44], 0x01);
  EXPECT_EQ(b[45], 2) << "Align at 17 + 28";
  EXPECT_EQ(b[50], 0x0D) << "EffectColor1 at 17 + 33";
  EXPECT_EQ(b[62], 7) << "EffectKind at 17 + 45";
  EXPECT_EQ(b[64], 4) << "SetKey";
  EXPECT_EQ(b[65], 5) << "LineKey";
  EXPECT_EQ(b[66], 0xFE) << "Code";
  EXPECT_EQ(b[68], 0x04) << "the first layout unit";
  EXPECT_EQ(b[78], 99) << "PageCondition";
  const TFontSpec font = s.FontPart();
  EXPECT_EQ(font.Get(font_spec::Color), 0x00112233);
  EXPECT_EQ(font.Get(font_spec::Size), 0x0102);
}

TEST(StyleRecord, InitialStylesSpanThePrintableWidth) {
  TStyleRec s;
  s.Set(style::X, 3.0f);
  InitStyleRecord(s, "Times New Roman", kFontBold, kNoFill, 0, 0.5f, kAlignRight, 0xFF, 12);
  EXPECT_FLOAT_EQ(s.Get(style::X), 0.0f);
  EXPECT_FLOAT_EQ(s.Get(style::Width), 8.0f);
  EXPECT_EQ(s.Get(style::FontName), "Times New Roman");
  EXPECT_EQ(s.Get(style::Align), kAlignRight);
  EXPECT_EQ(s.Get(style::Size), 12);
  EXPECT_FLOAT_EQ(s.Get(style::Height), 0.0f);
  InitStyleRecordFull(s, "Arial", 0, kNoFill, 0, 0.5f, kAlignLeft, 0, 10);
  EXPECT_FLOAT_EQ(s.Get(style::Height), 0.5f);
  TFontSpec f;
  InitStyleEntry(f, "A font name longer than twenty", 0x80, kFontItalic, 9);
  EXPECT_EQ(f.Get(font_spec::FontName), "A font name longer t");
  EXPECT_EQ(f.Get(font_spec::Size), 9);
}

TEST(FactoryFontSet, TwentyFontsAtTheirOffsets) {
  TFontSetRec set;
  set.bytes.fill(0xEE);
  InitFactoryFontSet(set);
  EXPECT_EQ(set.bytes[0], 0) << "no name";
  EXPECT_EQ(set.bytes[1000], 0) << "reserved bytes zero";
  auto font = [&](int n) {
    TFontSpec f;
    std::copy_n(set.bytes.begin() + 51 + (n - 1) * 47, 47, f.bytes.begin());
    return f;
  };
  EXPECT_EQ(font(1).Get(font_spec::Size), 22);
  EXPECT_EQ(font(1).Get(font_spec::EffectKind), 2);
  EXPECT_EQ(font(8).Get(font_spec::FontName), "Courier New");
  EXPECT_EQ(font(18).Get(font_spec::FontName), kDingbatFace);
  EXPECT_EQ(font(20).Get(font_spec::Align), kAlignCentre);
}

TEST(FontSetStyles, CopyingAFontKeepsTheRecordsAlignment) {
  TPrintEngine e;
  TFontSetRec set;
  InitFactoryFontSet(set);
  e.ApplyFontSet(set.Get(font_set::FontEntries));
  TStyleRec s;
  s.Set(style::Align, kAlignRight);
  e.CopyFontSetStyle(5, s);
  EXPECT_EQ(s.Get(style::Size), 9);
  EXPECT_EQ(s.Get(style::Color), 0xFF0000);
  EXPECT_EQ(s.Get(style::Align), kAlignRight);
  EXPECT_EQ(e.TitleStyle.Get(style::Size), 22) << "the title follows font 1";
}

}  // namespace
}  // namespace nrx
