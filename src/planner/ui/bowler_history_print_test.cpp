// The bowler's history as the preview shows it: its recorded items and its first page,
// measured and drawn with the report fonts, against reviewed reference files.
#include <gtest/gtest.h>

#include "planner/bowler_history_report.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"

namespace nrx {
namespace {

class BowlerHistoryPrint : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetTextMetrics(&measure);
  }
  TQtTextMetrics measure{96, 96};
};

TEST_F(BowlerHistoryPrint, TitleHeadingAndRowsLineUpOnThePage) {
  const std::vector<std::string> lines = {
      "Bowling history of Ann Lee, ID 7",
      "Week                       Gm 1   Gm 2   Gm 3  Series  Games  Average",
      "Week 1                      150    162    171     483      3   161.00",
      "Week 2                      140   150A    188     478      5   162.20",
      "Week 3 (for week 4)         201    133    166     500      8   163.88",
  };
  PrintBowlerHistory(lines);
  std::string items;
  for (const std::string& line : engine().Recording.Items) items += line + "\n";
  test::ExpectMatchesGolden(items, "print/bowler_history.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f), "print/bowler_history_page.png",
                                       test::PixelTolerance{64, 0.01}));
}

}  // namespace
}  // namespace nrx
