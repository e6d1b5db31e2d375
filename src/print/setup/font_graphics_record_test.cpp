#include "print/setup/font_graphics_record.h"

#include <gtest/gtest.h>

#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

Bytes FactoryFonts() {
  TFontSetRec factory;
  InitFactoryFontSet(factory);
  return Bytes(factory.bytes.begin() + 51, factory.bytes.begin() + 51 + 940);
}

class FontGraphicsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ResetPrintEngine();
    FontGraphics() = TFontGraphicsState{};
    Program().SystemFolder = dir.Path();
    Program().FontGraphicsStem = dir.Path() / "league";
  }
  std::filesystem::path ClassFile(int n) const {
    return ClassSetPath(Program().FontGraphicsStem, n);
  }
  test::TempFolder dir;
};

TEST_F(FontGraphicsTest, AMissingClassSetIsCreatedFromTheFactorySet) {
  FontGraphics().InitialFonts = true;  // no "MY Default" to start from
  SelectFontGraphicsSet(5, true);
  const Bytes file = test::ReadBytes(dir.Path() / "league.R05");
  ASSERT_EQ(3072u, file.size());
  EXPECT_EQ(5, file[81]);
  EXPECT_EQ(FactoryFonts(), Bytes(file.begin() + 82, file.begin() + 82 + 940));
  EXPECT_EQ(1, file[2627]) << "compact heading on";
  for (int e = 0; e < 20; ++e) EXPECT_EQ(0, file[1022 + 79 * e]) << "picture " << e << " off";
  EXPECT_EQ(0, FontGraphics().LeagueSet.bytes[2625]);
}

TEST_F(FontGraphicsTest, MyDefaultIsUsedForEveryClassWhileTheSwitchIsOn) {
  TFontGraphicsSet mine;
  ClearFontGraphicsSet(mine, 0);
  mine.bytes[82 + 21] = 0x42;  // font 1's colour
  test::WriteBytes(dir.Path() / "nrx2k4.RX0", Bytes(mine.bytes.begin(), mine.bytes.end()));
  TFontGraphicsSet own;
  ResetFontGraphicsSet(own, 3);
  test::WriteBytes(ClassFile(3), Bytes(own.bytes.begin(), own.bytes.end()));
  for (bool on : {false, true}) {
    FontGraphics().UseDefaultFonts = on;
    SelectFontGraphicsSet(3, false);
    EXPECT_EQ(on ? 0x42 : 0xFF, PrintEngine().FontTable[0].Get(font_spec::Color) & 0xFF)
        << "switch " << on;
  }
}

TEST_F(FontGraphicsTest, WatermarkBoxesSetPageBitsAndThePrintFlag) {
  struct Step {
    bool firstBox;  // which box is clicked
    bool on;
    int pages, printed;
  } steps[] = {
      {false, true, 6, 1},   // only "subsequent pages": bits 2 and 4
      {false, false, 0, 0},  // and off again: nothing left
      {true, true, 1, 1},   {false, true, 7, 1}, {false, false, 1, 1}, {true, false, 0, 0},
  };
  TFontGraphicsSet set;
  ClearFontGraphicsSet(set, 1);
  for (const Step& s : steps) {
    if (s.firstBox)
      SetWatermarkOnFirstPage(set, s.on);
    else
      SetWatermarkOnLaterPages(set, s.on);
    EXPECT_EQ(s.pages, set.bytes[1022 + 79 + 62]) << s.firstBox << s.on;
    EXPECT_EQ(s.printed, set.bytes[1022 + 79]) << s.firstBox << s.on;
    EXPECT_EQ((s.pages & 1) != 0, WatermarkOnFirstPage(set));
    EXPECT_EQ((s.pages & 2) != 0, WatermarkOnLaterPages(set));
  }
}

TEST_F(FontGraphicsTest, FactoryDefaultsGiveTheClassTheFactoryFontsAndNoPictures) {
  TFontGraphicsSet set;
  set.bytes.fill(0x33);
  FontGraphics().CurrentFontSet.bytes.fill(0x44);
  ResetToFactoryDefaults(set, 5);
  EXPECT_EQ(5, set.bytes[81]);
  EXPECT_EQ(FactoryFonts(), Bytes(set.bytes.begin() + 82, set.bytes.begin() + 82 + 940));
  EXPECT_EQ(1, set.bytes[2627]);
  EXPECT_EQ(0, set.bytes[1022]);
  EXPECT_EQ(0, set.bytes[3071]);
  TFontSetRec factory;
  InitFactoryFontSet(factory);
  EXPECT_EQ(factory.bytes, FontGraphics().CurrentFontSet.bytes) << "the current font set too";
}

TEST_F(FontGraphicsTest, PictureFieldsSitAtTheirOffsets) {
  TFontGraphicsSet set;
  SetPictureFile(set, font_graphics::kMessageIcon, std::string(70, 'p'));
  EXPECT_EQ(59, set.bytes[1022 + 2 * 79 + 2]) << "cut to 59 characters";
  TPictureEffects fx;
  fx.Set(picture_effects::BlendColour, 0x0A0B0C);
  SetEffectsOfPicture(set, 7, fx);
  EXPECT_EQ(0x0C, set.bytes[2628 + 7 * 16 + 2]);
  EXPECT_EQ(fx.bytes, EffectsOfPicture(set, 7).bytes);
  EXPECT_STREQ("Recap Sheets", ReportClassCaption(5));
  EXPECT_STREQ("", ReportClassCaption(10));
}

}  // namespace
}  // namespace nrx
