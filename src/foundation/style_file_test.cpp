#include "foundation/style_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/program_globals.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

// Styles whose 64 bytes all hold the style number plus `mark`.
Bytes Styles(int first, int count, int mark) {
  Bytes b;
  for (int n = first; n < first + count; ++n) b.insert(b.end(), 64, std::uint8_t(n + mark));
  return b;
}

class StyleFileTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().SystemFolder = dir.Path() / "system";
    Program().StyleFolder = dir.Path() / "styles";
    std::filesystem::create_directories(Program().SystemFolder);
    std::filesystem::create_directories(Program().StyleFolder);
    ReportStyles() = TReportStyles{};
  }
  static std::filesystem::path Sys(const char* name) { return Program().SystemFolder / name; }
  static int StyleByte(int n) { return ReportStyles().Styles[std::size_t(n - 1)].bytes[17]; }
  test::TempFolder dir;
};

TEST_F(StyleFileTest, MissingStyleFileIsCreatedFromTheFactoryStyles) {
  test::WriteBytes(Program().StyleFolder / "nrx2k4.def", Styles(1, 160, 0));
  test::WriteBytes(Sys("nrx2k4.ST1"), Styles(1, 40, 50));
  test::WriteBytes(Sys("nrx2k4.ST2"), Styles(41, 40, 50));
  test::WriteBytes(Sys("nrx2k4.ST4"), Styles(121, 40, 50));
  LoadReportStyles();
  ExpectNoMessages();
  EXPECT_EQ(Styles(81, 40, 0), test::ReadBytes(Sys("nrx2k4.ST3")));
  struct Case {
    int style, value;
  } cases[] = {{1, 51}, {40, 90}, {41, 91}, {81, 81}, {120, 120}, {121, 171}, {160, 210}};
  for (const Case& c : cases) EXPECT_EQ(c.value, StyleByte(c.style)) << "style " << c.style;
  EXPECT_TRUE(ReportStyles().Loaded);
}

TEST_F(StyleFileTest, MissingFactoryFileTooAsksForAReinstall) {
  test::WriteBytes(Sys("nrx2k4.ST1"), Styles(1, 40, 0));
  LoadReportStyles();
  ExpectMessages({"The default style file is missing: \r\n   " +
                  (Program().StyleFolder / "nrx2k4.def").string() +
                  "\r\n To prevent problems, you must re-install your software."});
  EXPECT_EQ(40u * 64, test::ReadBytes(Sys("nrx2k4.ST4")).size());
}

TEST_F(StyleFileTest, CurrentStyleOutOfRangeIsStyleOne) {
  for (int f = 1; f <= 4; ++f) test::WriteBytes(StyleFilePath(f), Styles(1 + 40 * (f - 1), 40, 0));
  for (int n : {0, 161, 1}) {
    ReportStyles().CurrentStyle = 9;
    SetCurrentReportStyle(n);
    EXPECT_EQ(1, ReportStyles().CurrentStyle) << n;
  }
  SetCurrentReportStyle(160);
  EXPECT_EQ(160, ReportStyles().CurrentStyle);
}

TEST_F(StyleFileTest, EditedStylesAreWrittenToTheirRecords) {
  test::WriteBytes(Sys("nrx2k4.ST2"), Styles(41, 40, 0));
  ReadStyleBlock(41, 40, 2);
  ReportStyles().Styles[44].bytes[0] = 0xAB;  // style 45
  ASSERT_EQ(0, WriteStyleBlock(41, 40, 2));
  const Bytes f = test::ReadBytes(Sys("nrx2k4.ST2"));
  ASSERT_EQ(40u * 64, f.size());
  EXPECT_EQ(0xAB, f[4 * 64]);
  EXPECT_EQ(46, f[5 * 64]);
}

TEST_F(StyleFileTest, UnreadableStyleFileIsKeptAsBackupAndRebuiltFromTheFactoryStyles) {
  const Bytes damaged(100, 7);
  test::WriteBytes(Program().StyleFolder / "nrx2k4.def", Styles(1, 160, 0));
  test::WriteBytes(Sys("nrx2k4.ST3"), damaged);
  EXPECT_TRUE(ReadStyleBlock(81, 40, 3));
  ExpectMessages({"Error reading style file: \r\n   " + Sys("nrx2k4.ST3").string() +
                  "\r\n resetting it to factory default styles."});
  EXPECT_EQ(damaged, test::ReadBytes(Sys("nrx2k4.ST3.bak")));
  EXPECT_EQ(Styles(81, 40, 0), test::ReadBytes(Sys("nrx2k4.ST3")));
  EXPECT_EQ(81, StyleByte(81));
  EXPECT_EQ(120, StyleByte(120));
}

TEST_F(StyleFileTest, UnreadableStyleFileWithoutRoomForItsCopyIsReportedAndKept) {
  const Bytes damaged(100, 7);
  test::WriteBytes(Sys("nrx2k4.ST3"), damaged);
  // A folder in the way of the copy.
  std::filesystem::create_directories(Sys("nrx2k4.ST3.bak") / "x");
  EXPECT_TRUE(ReadStyleBlock(81, 40, 3));
  ExpectMessages({"The file\r\n" + Sys("nrx2k4.ST3").string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it "
                  "is."});
  EXPECT_EQ(damaged, test::ReadBytes(Sys("nrx2k4.ST3")));
}

}  // namespace
}  // namespace nrx
