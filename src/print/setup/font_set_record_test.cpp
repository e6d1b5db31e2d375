#include "print/setup/font_set_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

std::int32_t Int32(const TFontSetRec& set, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, set.data() + at, 4);
  return v;
}

float Float(const TFontSetRec& set, std::size_t at) {
  float v;
  std::memcpy(&v, set.data() + at, 4);
  return v;
}

// The factory font set as the program ships it, read at the record's byte offsets.
TEST(FactoryFontSet, EveryFontHasItsFaceSizeStyleColourAndAlignment) {
  struct Row {
    int n;
    const char* face;
    int size, style, colour, align;
    int kind, gradient, second, shadow;
    float effect;
  } rows[] = {
      {1, "Arial", 22, 1, 0x0000FF, 2, 2, 0x50FFFF, 0xC0C0C0, 0xFFFFFF, 0.03f},
      {2, "Arial", 10, 1, 0, 1, 0, 0, -1, 0, 0},
      {3, "Arial", 10, 2, 0, 2, 0, 0, -1, 0, 0},
      {4, "Arial", 10, 3, 0xFFFFFF, 2, 4, 0xFF0000, -1, 0, 4.001f},
      {5, "Arial", 9, 1, 0xFF0000, 0, 0, 0, -1, 0, 0},
      {6, "Arial", 12, 1, 0x800000, 0, 0, 0, -1, 0, 0},
      {7, "Arial", 10, 1, 0x0000FF, 2, 0, 0, -1, 0, 0},
      {8, "Courier New", 10, 1, 0xFF0000, 0, 0, 0, -1, 0, 0},
      {9, "Arial", 14, 3, 0x0000FF, 2, 0, 0, -1, 0, 0},
      {10, "Arial", 9, 0, 0, 0, 0, 0, -1, 0, 0},
      {11, "Arial", 9, 2, 0, 0, 0, 0, -1, 0, 0},
      {12, "Arial", 10, 1, 0, 0, 0, 0, -1, 0, 0},
      {13, "Arial", 10, 1, 0, 0, 0, 0, -1, 0, 0},
      {14, "Arial", 11, 1, 0xFF0000, 0, 0, 0, -1, 0, 0},
      {15, "Arial", 9, 2, 0, 0, 0, 0, -1, 0, 0},
      {16, "Arial", 9, 0, 0, 0, 0, 0, -1, 0, 0},
      {17, "Arial", 22, 1, 0x0000FF, 2, 0, 0x00FFFF, 0x808080, 0xC0C0C0, 4.04f},
      {18, "Rive Rarovuri-7tt", 10, 0, 0x800000, 0, 0, 0, -1, 0, 0},
      {19, "Arial", 10, 3, 0xFF0000, 0, 0, 0, -1, 0, 0},
      {20, "Courier New", 10, 3, 0xFF0000, 2, 0, 0, -1, 0, 0},
  };
  TFontSetRec set;
  set.bytes.fill(0x5A);
  InitFactoryFontSet(set);
  EXPECT_EQ(0, set.bytes[0]) << "the name is empty";
  for (std::size_t i = 991; i < 1153; ++i) ASSERT_EQ(0, set.bytes[i]) << "reserved byte " << i;
  for (const Row& r : rows) {
    const std::size_t at = 51 + static_cast<std::size_t>(r.n - 1) * 47;
    const std::string face(reinterpret_cast<const char*>(set.data() + at + 1), set.bytes[at]);
    EXPECT_EQ(r.face, face) << "font " << r.n;
    EXPECT_EQ(r.colour, Int32(set, at + 21)) << "font " << r.n;
    EXPECT_EQ(r.style, set.bytes[at + 25]) << "font " << r.n;
    EXPECT_EQ(r.size, set.bytes[at + 26] | set.bytes[at + 27] << 8) << "font " << r.n;
    EXPECT_EQ(r.align, set.bytes[at + 28]) << "font " << r.n;
    EXPECT_FLOAT_EQ(r.effect, Float(set, at + 29)) << "font " << r.n;
    EXPECT_EQ(r.shadow, Int32(set, at + 33)) << "font " << r.n;
    EXPECT_EQ(r.second, Int32(set, at + 37)) << "font " << r.n;
    EXPECT_EQ(r.gradient, Int32(set, at + 41)) << "font " << r.n;
    EXPECT_EQ(r.kind, set.bytes[at + 45]) << "font " << r.n;
  }
}

TEST(TextEffect, EffectAndDepthPackIntoOneValueAndBack) {
  struct Case {
    int effect, depth;
    float value;
  } cases[] = {
      {8, 6, 4.04001f},   // "Black outline and colored shadow"
      {1, 3, -2.02001f},  // "Hairline shadow"
      {4, 0, 0.00001f},  {3, 15, -0.10001f}, {6, 15, 2.10001f}, {0, 9, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.value, PackTextEffect(c.effect, c.depth)) << c.effect << "/" << c.depth;
    int e = -1, d = -1;
    UnpackTextEffect(c.value, e, d);
    EXPECT_EQ(c.effect, e) << c.value;
    EXPECT_EQ(c.effect == 0 ? 0 : c.depth, d) << c.value;
  }
  int e = -1, d = -1;
  UnpackTextEffect(4.04f, e, d);  // a value stored without the small mark reads the same
  EXPECT_EQ(8, e);
  EXPECT_EQ(6, d);
  UnpackTextEffect(-1e9f, e, d);  // a damaged value stays within the lists
  EXPECT_EQ(0, e);
  EXPECT_EQ(0, d);
}

TEST(FontControls, TypedSizesAreClampedToFiveAndNinetyNine) {
  const std::pair<long long, int> cases[] = {{3, 5},   {2, 5},   {-40, 5},  {5, 5},
                                             {72, 72}, {99, 99}, {100, 99}, {150, 99}};
  for (const auto& [typed, stored] : cases) EXPECT_EQ(stored, ClampFontSize(typed)) << typed;
}

TEST(FontControls, ShownFontsTurnWhiteToBlackAndKeepTheGradientVisible) {
  struct Case {
    TColor colour, gradient;
    float effect;
    std::uint8_t kind;
    TColor shownColour, shownGradient;
  } cases[] = {
      {0xFFFFFF, 0x123456, 0, 0, 0, 0x123456},              // white without effects: black
      {0xFFFFFF, 0x123456, 4.001f, 0, 0xFFFFFF, 0x123456},  // white with an effect stays
      {0xFFFFFF, 0xFFFFFF, 0, 4, 0xFFFFFF, 0},              // reverse text on itself: contrast
      {0x0000FF, 0x0000FF, 0, 1, 0x0000FF, 0xFFFF00},       // red: channels above 0x80 become 0
      {-1, -1, 0, 0, 0, 0x00FFFF},  // "none" colours as the buttons show them
  };
  for (const Case& c : cases) {
    TFontSpec f;
    f.Set(font_spec::Color, c.colour);
    f.Set(font_spec::EffectColor3, c.gradient);
    f.Set(font_spec::Effect, c.effect);
    f.Set(font_spec::EffectKind, c.kind);
    NormaliseShownFont(f);
    EXPECT_EQ(c.shownColour, f.Get(font_spec::Color)) << std::hex << c.colour;
    EXPECT_EQ(c.shownGradient, f.Get(font_spec::EffectColor3)) << std::hex << c.colour;
  }
  EXPECT_EQ(0xFF00FF, ComplementColor(0xFF00));
  EXPECT_EQ(0x00FF00, ContrastColor(0xFF8081));  // 0x80 itself counts as dark
}

class FontSetFileTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().SystemFolder = dir.Path();
    // Every byte different, the name and the reserved tail included.
    for (std::size_t i = 0; i < set.bytes.size(); ++i)
      set.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    set.Set(font_set::SetName, "My Big  Set");
  }
  std::filesystem::path File() const { return dir.Path() / "My_Big_Set.fnt"; }
  test::TempFolder dir;
  TFontSetRec set;
};

TEST_F(FontSetFileTest, SavedSetReadsBackByteForByte) {
  EXPECT_EQ(TFontSetSave::Saved, SaveFontSetFile(set, false));
  ExpectMessages({"The font set has been saved"});
  EXPECT_EQ(Bytes(set.bytes.begin(), set.bytes.end()), test::ReadBytes(File()));
  EXPECT_EQ("My_Big_Set.fnt", FontGraphics().CurrentFontSetFile);

  TFontSetRec read;
  ASSERT_EQ(0, ReadFontSetFile(File(), read));
  EXPECT_EQ(set.bytes, read.bytes);

  Bytes longer = test::ReadBytes(File());
  longer.resize(2000, 0xEE);
  test::WriteBytes(File(), longer);
  ASSERT_EQ(0, ReadFontSetFile(File(), read)) << "a longer file gives its first 1153 bytes";
  EXPECT_EQ(set.bytes, read.bytes);
}

TEST_F(FontSetFileTest, ABlankNameSavesNothing) {
  for (const char* name : {"", "   ", " _ "}) {
    set.Set(font_set::SetName, name);
    EXPECT_EQ(TFontSetSave::Stay, SaveFontSetFile(set, false)) << "'" << name << "'";
    ExpectMessages({"You must enter something for the name of this set of fonts"});
    EXPECT_EQ(TFontSetSave::NoFile, SaveFontSetFile(set, true)) << "'" << name << "'";
    ExpectNoMessages();
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(FontSetFileTest, AnExistingFileIsReplacedOnlyOnYes) {
  const Bytes old(1153, 0x11);
  struct Case {
    int answer;
    bool fromDone;
    TFontSetSave result;
    bool written;
  } cases[] = {{kResultCancel, true, TFontSetSave::Stay, false},
               {kResultNo, true, TFontSetSave::Declined, false},
               {kResultNo, false, TFontSetSave::Stay, false},
               {kResultYes, false, TFontSetSave::Saved, true}};
  for (const Case& c : cases) {
    test::WriteBytes(File(), old);
    messages.Answer(c.answer);
    EXPECT_EQ(c.result, SaveFontSetFile(set, c.fromDone)) << "answer " << c.answer;
    const auto shown = messages.Take();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("Save changes to \"My Big  Set\"", shown[0].Message);
    EXPECT_EQ(c.written ? Bytes(set.bytes.begin(), set.bytes.end()) : old, test::ReadBytes(File()))
        << "answer " << c.answer;
  }
}

TEST_F(FontSetFileTest, AMissingOrShortFileIsReportedAndKeepsTheSet) {
  const TFontSetRec before = set;
  EXPECT_EQ(-1, ReadFontSetFile(dir.Path() / "none.fnt", set));
  ExpectMessages(
      {"File is missing. Unable to load font set...\n" + (dir.Path() / "none.fnt").string()});
  test::WriteBytes(File(), Bytes(1000, 0x22));
  EXPECT_EQ(-1, ReadFontSetFile(File(), set));
  EXPECT_EQ(1u, messages.Take().size()) << "the damaged file is named";
  EXPECT_EQ(before.bytes, set.bytes);
}

}  // namespace
}  // namespace nrx
