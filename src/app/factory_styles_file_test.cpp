// The factory style file the build delivers, read back through the program's own style
// reader: 160 styles of defined items, and the styles the reports pass filled in and
// fitting the 8-inch line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/program_globals.h"
#include "foundation/style_file.h"
#include "print/styles/report_style.h"
#include "print/styles/style_report.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class DeliveredStyles : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    Program().SystemFolder = dir.Path() / "system_files";
    Program().StyleFolder = Program().SystemFolder;
    fs::create_directories(Program().StyleFolder);
    fs::copy_file(NRX_FACTORY_STYLE_FILE, FactoryStyleFilePath());
    ReportStyles() = TReportStyles{};
    LoadReportStyles();
    StyleReport() = TStyleReport{};
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    PrintEngineTest::TearDown();
  }
  static const TReportStyle& Style(int n) {
    return ReportStyles().Styles[static_cast<std::size_t>(n - 1)];
  }
  test::TempFolder dir;
};

TEST_F(DeliveredStyles, ReadBackAsOneHundredSixtyStylesOfDefinedItems) {
  ExpectNoMessages();
  EXPECT_EQ(static_cast<std::uintmax_t>(kStyleCount * 64), fs::file_size(FactoryStyleFilePath()));
  // The style files of a fresh install are made from them.
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(40u * 64, fs::file_size(StyleFilePath(f))) << f;
  for (int n = 1; n <= kStyleCount; ++n) {
    const TReportStyle& s = Style(n);
    EXPECT_NE(0, s.Get(report_style::Items[0])) << "style " << n << " has no items";
    bool ended = false;
    for (std::size_t i = 0; i < report_style::kItemSlots; ++i) {
      const int code = s.Get(report_style::Items[i]);
      if (code == 0) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "style " << n << ": item after the end of its list";
      EXPECT_TRUE(StyleItemDefined(code)) << "style " << n << ": undefined item " << code;
    }
    const int across = s.Get(report_style::Across);
    EXPECT_TRUE(across >= 1 && across <= 6) << "style " << n << " across " << across;
    EXPECT_FALSE(s.Get(report_style::Title).empty()) << "style " << n;
  }
}

TEST_F(DeliveredStyles, StylesTheReportsPassShowTheirOwnColumnsWithinTheLine) {
  struct Case {
    int style;
    const char* use;
  };
  const Case cases[] = {
      {1, "team rosters, bowler lists and substitutes of a new league"},
      {2, "reports screen lists"},
      {41, "team standings"},
      {85, "alphabetical list"},
      {86, "phone list"},
      {95, "bowler ID list"},
      {96, "high average list"},
      {97, "most improved list"},
      {98, "brief award list"},
      {100, "high match points list"},
      {107, "award list with age"},
      {109, "award list"},
      {111, "final average list"},
      {113, "birthday list"},
      {114, "sanction cards list"},
      {118, "pay envelope report"},
      {119, "address list"},
      {121, "most improved, across"},
      {122, "most improved, two lists"},
      {123, "bowler highs, across"},
      {124, "bowler highs, row by row"},
      {125, "gift certificates"},
      {126, "high averages, 3 a row"},
      {127, "team highs, row by row"},
      {128, "team highs, across"},
      {129, "most improved, 2 a row"},
      {130, "high averages, 2 lists"},
      {131, "match points, 3 a row"},
      {132, "match points, 2 lists"},
      {133, "bowler scratch highs"},
      {135, "team scratch highs"},
      {136, "team handicap highs"},
      {137, "bowler handicap highs"},
      {141, "team numbers"},
      {145, "high averages, 4 a row"},
      {146, "high averages, 5 a row"},
      {147, "high averages, 3 lists"},
      {148, "high averages, 4 lists"},
      {149, "brief award list with age"},
      {151, "brief results"},
      {152, "season pins over average"},
      {154, "team numbers and captains"},
      {155, "match points, 4 a row"},
      {156, "match points, 5 a row"},
      {157, "match points, 3 lists"},
      {158, "match points, 4 lists"},
      {159, "weekly pins over average"},
  };
  const TReportStyle plain = Style(150);  // a style nothing names
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("style ") + std::to_string(c.style) + ", " + c.use);
    int count = 0;
    const auto codes = StyleItemCodes(Style(c.style), count);
    EXPECT_GT(count, 1);
    EXPECT_NE(plain.Get(report_style::Title), Style(c.style).Get(report_style::Title));
    BeginStyleReportDefault(c.style, 0, 1);
    const TReportStyle& laid = Style(c.style);
    const int pitch = laid.Get(report_style::Pitch), width = laid.Get(report_style::LineWidth);
    EXPECT_LE(width, 8 * pitch) << "wider than 8 inches at " << pitch << " a inch";
    // Every item was laid out: none fell off the end of the line.
    int items = 0;
    for (int i = 0; i < count; ++i)
      items += StyleItem(codes[static_cast<std::size_t>(i)]).FieldCount;
    int columns = 0;
    for (const TStyleColumn& col : StyleReport().Columns)
      if (col.Code > 0 && col.Code <= 250) ++columns;
    EXPECT_EQ(items * StyleReport().Across, columns);
  }
}

}  // namespace
}  // namespace nrx
