#include "league/records/report_defs.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/program_globals.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

std::string TitleAt(const Bytes& file, int k) {
  const std::size_t at = 96 * static_cast<std::size_t>(k);
  return std::string(reinterpret_cast<const char*>(&file[at + 1]), file[at]);
}

class ReportDefsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ReportDefinitionFile = dir.Path() / "nrx2k4.rpt";
    ReportDefs() = TReportDefTable{};
  }
  test::TempFolder dir;
};

TEST_F(ReportDefsTest, MissingFileIsCreatedWithTheFactoryDefinitions) {
  ReportDefs().DefaultBlackInkOnly = 1;
  EXPECT_EQ(0, LoadReportDefs());
  const Bytes f = test::ReadBytes(Program().ReportDefinitionFile);
  ASSERT_EQ(32u * 96, f.size());

  struct Case {
    int k;
    const char* title;
    int b41, b43, b46, b47, b48, b54, b56, b57, b58;
  } cases[] = {
      {0, " 0 (not used)", 0, 2, 0, 0, 0, 0, 1, 3, 0},
      {2, " 2 Alphabetical List", 85, 85, 0, 0, 0, 0, 4, 8, 8},
      {3, " 3 Address List", 119, 119, 0, 0, 0, 0, 4, 3, 8},
      {5, " 5 Final Average List", 111, 111, 4, 4, 0, 64, 3, 2, 8},
      {15, "15 Pay Envelope Report", 118, 118, 0, 3, 0, 0, 4, 2, 4},
      {17, "17 Bowler ID Number List", 95, 95, 7, 0, 10, 0, 4, 3, 0},
      {20, "20 -- Below are User Defined Reports ---", 0, 2, 0, 0, 0, 0, 4, 3, 0},
      {21, "21 User Defined Report #21", 0, 2, 0, 0, 0, 0, 4, 3, 0},
      {31, "31 User Defined Report #31", 0, 2, 0, 0, 0, 0, 4, 3, 0},
  };
  for (const Case& c : cases) {
    const std::size_t at = 96 * static_cast<std::size_t>(c.k);
    EXPECT_EQ(c.title, TitleAt(f, c.k)) << "definition " << c.k;
    const int want[][2] = {{41, c.b41}, {43, c.b43}, {44, 6}, {46, c.b46}, {47, c.b47},
                           {48, c.b48}, {50, 1},     {52, 2}, {54, c.b54}, {56, c.b56},
                           {57, c.b57}, {58, c.b58}, {59, 0}, {95, 0}};
    for (const auto& w : want)
      EXPECT_EQ(w[1], f[at + static_cast<std::size_t>(w[0])])
          << "definition " << c.k << " byte " << w[0];
  }
  for (std::size_t k = 0; k < 32; ++k)
    EXPECT_EQ(Bytes(f.begin() + 96 * k, f.begin() + 96 * (k + 1)),
              Bytes(ReportDefs().Defs[k].bytes.begin(), ReportDefs().Defs[k].bytes.end()))
        << "definition " << k << " in memory";
}

TEST_F(ReportDefsTest, StyleNumbersAreFoldedOnLoading) {
  struct Case {
    int stored, loaded;
  } cases[] = {{45, 5}, {130, 90}, {0, 1}, {200, 1}, {2, 2}, {100, 100}, {160, 120}};
  Bytes file(32 * 96, 0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    file[96 * i + 43] = static_cast<std::uint8_t>(cases[i].stored);
    file[96 * i + 52] = static_cast<std::uint8_t>(cases[i].stored);
    file[96 * i + 41] = 77;  // left as stored
  }
  test::WriteBytes(Program().ReportDefinitionFile, file);
  EXPECT_EQ(0, LoadReportDefs());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const TReportDef& d = ReportDefs().Defs[i];
    EXPECT_EQ(cases[i].loaded, d.Get(report_def::FirstStyle)) << "stored " << cases[i].stored;
    EXPECT_EQ(cases[i].loaded, d.Get(report_def::SecondStyle)) << "stored " << cases[i].stored;
    EXPECT_EQ(77, d.Get(report_def::FirstStyleCopy)) << "stored " << cases[i].stored;
  }
}

TEST_F(ReportDefsTest, SavedDefinitionsReadBackByteForByte) {
  Bytes file(32 * 96);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i % 251);
  for (std::size_t k = 0; k < 32; ++k) file[96 * k + 43] = file[96 * k + 52] = 3;
  test::WriteBytes(Program().ReportDefinitionFile, file);
  EXPECT_EQ(0, LoadReportDefs());
  EXPECT_EQ(0, SaveReportDefs());
  EXPECT_EQ(file, test::ReadBytes(Program().ReportDefinitionFile));
}

TEST_F(ReportDefsTest, ShortFileIsReportedAndNotReplaced) {
  const Bytes damaged(96 * 5, 9);
  test::WriteBytes(Program().ReportDefinitionFile, damaged);
  EXPECT_EQ(-1, LoadReportDefs());
  ExpectMessages({"The file\r\n" + Program().ReportDefinitionFile.string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it "
                  "is."});
  EXPECT_EQ(damaged, test::ReadBytes(Program().ReportDefinitionFile));
}

TEST(FoldStyleNumber, KeepsStylesWithinTheirBanks) {
  struct Case {
    int n, base, want;
  } cases[] = {{1, 1, 1},     {40, 1, 40},  {41, 1, 1},    {80, 1, 40}, {81, 1, 81},
               {120, 1, 120}, {121, 1, 81}, {160, 1, 120}, {0, 1, 1},   {161, 1, 1},
               {-5, 41, 41},  {45, 41, 45}, {85, 41, 45},  {1, 81, 81}, {200, 81, 81}};
  for (const Case& c : cases)
    EXPECT_EQ(c.want, FoldStyleNumber(c.n, c.base)) << c.n << " base " << c.base;
}

}  // namespace
}  // namespace nrx
