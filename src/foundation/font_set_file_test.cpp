#include "foundation/font_set_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/program_globals.h"
#include "support/file_bytes.h"
#include "support/recording_font_sets.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

// A 3072-byte set whose style table is filled with `mark`, of the given class.
Bytes SetFile(std::uint8_t mark, std::uint8_t reportClass) {
  Bytes b(3072, 0);
  std::fill(b.begin() + 82, b.begin() + 82 + 940, mark);
  b[81] = reportClass;
  return b;
}

class FontSetFileTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().SystemFolder = dir.Path() / "system";
    Program().FontSetFolder = dir.Path() / "system";
    std::filesystem::create_directories(Program().SystemFolder);
    Program().FontGraphicsStem = dir.Path() / "league";
    FontGraphics() = TFontGraphicsState{};
  }
  std::filesystem::path League(const char* ext) {
    std::filesystem::path p = dir.Path() / "league";
    p += ext;
    return p;
  }
  test::TempFolder dir;
  test::RecordingFontSets fontSets;
  Bytes& applied = fontSets.applied;
};

TEST_F(FontSetFileTest, MissingClassFileIsCreatedFromFactoryOrDefaultSet) {
  struct Case {
    bool initialFonts;
    std::uint8_t tableByte, classByte;
  } cases[] = {{true, 0xF0, 7}, {false, 0x33, 0}};
  for (const Case& c : cases) {
    std::filesystem::remove(League(".R07"));
    test::WriteBytes(Program().SystemFolder / "nrx2k4.RX0", SetFile(0x33, 0));
    FontGraphics().InitialFonts = c.initialFonts;
    EXPECT_FALSE(LoadFontGraphicsSet(7)) << "initial fonts " << c.initialFonts;
    const Bytes f = test::ReadBytes(League(".R07"));
    ASSERT_EQ(3072u, f.size()) << "initial fonts " << c.initialFonts;
    EXPECT_EQ(c.classByte, f[81]) << "initial fonts " << c.initialFonts;
    EXPECT_EQ(c.tableByte, f[82]) << "initial fonts " << c.initialFonts;
    EXPECT_EQ(c.tableByte, f[82 + 939]) << "initial fonts " << c.initialFonts;
    EXPECT_EQ(0, f[82 + 940]) << "initial fonts " << c.initialFonts;
  }
  EXPECT_EQ(SetFile(0x33, 0), test::ReadBytes(League(".R07")));  // a copy of the default set
  EXPECT_TRUE(LoadFontGraphicsSet(7));                           // now it is there
}

TEST_F(FontSetFileTest, FactoryResetMarksTheSet) {
  TFontGraphicsSet set;
  set.bytes.fill(0x77);
  ResetFontGraphicsSet(set, 3);
  EXPECT_EQ(0, set.bytes[0]);
  EXPECT_EQ(3, set.bytes[81]);
  EXPECT_EQ(0xF0, set.bytes[82]);
  EXPECT_EQ(0xF0, set.bytes[1021]);
  EXPECT_EQ(0, set.bytes[1022]);
  EXPECT_EQ(1, set.bytes[2627]);
  EXPECT_EQ(0, set.bytes[3071]);
}

TEST_F(FontSetFileTest, SaveWithoutALeagueWritesTheProgramStem) {
  Program().FontGraphicsStem = Program().SystemFolder / "nrx2k4";
  ResetFontGraphicsSet(FontGraphics().LeagueSet, 5);
  EXPECT_TRUE(SaveFontGraphicsSet(5, Program().FontGraphicsStem));
  EXPECT_EQ(3072u, test::ReadBytes(Program().SystemFolder / "nrx2k4.R05").size());
  EXPECT_TRUE(SaveFontGraphicsSet(0, ""));
  EXPECT_EQ(3072u, test::ReadBytes(Program().SystemFolder / "nrx2k4.RX0").size());
}

TEST_F(FontSetFileTest, SaveWithABlankStemWritesNothing) {
  EXPECT_FALSE(SaveFontGraphicsSet(5, ""));
  ExpectMessages({"Writing report 5 with blank filename."});
}

TEST_F(FontSetFileTest, ClassesFortyToFortyTwoFallBackToTheStandingSheetSet) {
  test::WriteBytes(League(".R01"), SetFile(0x11, 1));
  test::WriteBytes(Program().SystemFolder / "nrx2k4.RX0", SetFile(0x22, 0));
  LoadFontGraphicsSets(41, 0);
  EXPECT_EQ(0x11, FontGraphics().LeagueSet.bytes[82]);
  EXPECT_EQ(0x22, FontGraphics().ProgramSet.bytes[82]);
  EXPECT_EQ(Bytes(940, 0x11), applied);
  EXPECT_EQ(41, FontGraphics().LeagueSet.Get(font_graphics::LastLoaded));
  EXPECT_EQ(0, FontGraphics().ProgramSet.Get(font_graphics::LastLoaded));

  LoadFontGraphicsSets(43, -1);  // no fallback for other classes
  EXPECT_EQ(0xF0, FontGraphics().LeagueSet.bytes[82]);
}

TEST_F(FontSetFileTest, NamedFontSetIsLoadedOverTheStyleTable) {
  struct Case {
    const char* name;
    std::uint8_t tableByte;
  } cases[] = {{"Bold", 0x5A}, {" Bold ", 0x5A}, {"../system/Bold", 0x11}, {"", 0x11}};
  Bytes fnt(1153, 0);
  std::fill(fnt.begin() + 51, fnt.begin() + 51 + 940, 0x5A);
  test::WriteBytes(Program().FontSetFolder / "Bold.fnt", fnt);
  for (const Case& c : cases) {
    Bytes set = SetFile(0x11, 2);
    const std::string name = c.name;
    set[2954] = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), set.begin() + 2955);
    test::WriteBytes(League(".R02"), set);
    LoadFontGraphicsSets(2, -1);
    EXPECT_EQ(c.tableByte, FontGraphics().LeagueSet.bytes[82]) << "name '" << c.name << "'";
  }
}

TEST_F(FontSetFileTest, FontSourceDecidesWhichSetIsUsed) {
  struct Case {
    std::uint8_t source, useClassOne;
    bool useDefaultFonts, keepOwn;
    std::uint8_t tableByte;
  } cases[] = {{0, 0, false, false, 0x44}, {1, 0, false, false, 0xF0}, {2, 0, false, false, 0x22},
               {0, 0, true, false, 0x22},  {0, 1, false, false, 0x11}, {1, 0, false, true, 0x44}};
  test::WriteBytes(League(".R01"), SetFile(0x11, 1));
  test::WriteBytes(Program().SystemFolder / "nrx2k4.RX0", SetFile(0x22, 0));
  for (const Case& c : cases) {
    Bytes set = SetFile(0x44, 3);
    set[2625] = c.source;
    set[2626] = c.useClassOne;
    test::WriteBytes(League(".R03"), set);
    FontGraphics().UseDefaultFonts = c.useDefaultFonts;
    EXPECT_TRUE(SelectFontGraphicsSet(3, c.keepOwn));
    EXPECT_EQ(Bytes(940, c.tableByte), applied) << "source " << int(c.source);
    EXPECT_EQ(3, FontGraphics().CurrentClass);
  }
}

TEST_F(FontSetFileTest, NamedFontSetFilesAreFoundInTheirFoldersElseTheFactorySet) {
  Program().LeagueFolder = dir.Path() / "league folder";
  Program().FontSetFolder = dir.Path() / "fonts";
  struct Case {
    const char* name;
    std::uint8_t fontByte;
    bool found;
  } cases[] = {{"League", 0x11, true},
               {"Program.fnt", 0x22, true},
               {"Fonts", 0x33, true},
               {"Missing", 0xF0, false},
               {"../fonts/Fonts", 0xF0, false}};
  const std::pair<std::filesystem::path, std::uint8_t> files[] = {
      {Program().LeagueFolder / "League.fnt", 0x11},
      {Program().SystemFolder / "Program.fnt", 0x22},
      {Program().FontSetFolder / "Fonts.fnt", 0x33}};
  for (const auto& [path, mark] : files) {
    std::filesystem::create_directories(path.parent_path());
    Bytes fnt(1153, 0);
    std::fill(fnt.begin() + 51, fnt.begin() + 51 + 940, mark);
    test::WriteBytes(path, fnt);
  }
  for (const Case& c : cases) {
    EXPECT_EQ(c.found, LoadFontSetFile(c.name)) << c.name;
    EXPECT_EQ(Bytes(940, c.fontByte), applied) << c.name;
    EXPECT_EQ(c.fontByte, FontGraphics().CurrentFontSet.bytes[51]) << c.name;
  }
}

}  // namespace
}  // namespace nrx
