// The award list as the preview draws it: its first page, measured and drawn with the
// report fonts, against a reviewed picture.
#include <gtest/gtest.h>

#include "foundation/style_file.h"
#include "league/records/report_defs.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/awards/award_list_print.h"
#include "reports/style_fields.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/hand_awards_fixture.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"

namespace nrx {
namespace {

class AwardListPage : public test::HandAwardsTest {
 protected:
  void SetUp() override {
    HandAwardsTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&measure, &printer, &log);
    StyleReport() = TStyleReport{};
    InstallLeagueStyleFields();
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    TReportStyle& s = ReportStyles().Styles[19];
    const std::uint8_t items[] = {1, 66, 67, 68};
    for (std::size_t i = 0; i < std::size(items); ++i) s.Set(report_style::Items[i], items[i]);
    s.Set(report_style::Across, std::int16_t{1});
    ReportDefs().Defs[14].Set(report_def::FirstStyle, std::uint8_t{20});
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    ResetPrintEngine();
    HandAwardsTest::TearDown();
  }
  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(AwardListPage, WeekHeadingsAndAwardRowsLineUpOnThePage) {
  WriteAwards({
      {1, ids[0][0], 6, kSplitId, 160},
      {1, ids[1][0], 7, kCleanId, 200},
      {3, ids[0][1], 6, kSplitId, 170, true},
      {3, ids[2][0], 7, kCleanId, 210},
  });
  PrintAwardList(0x3C0, true, true, false);
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f), "awards/award_list_page.png",
                                       test::PixelTolerance{64, 0.01}));
}

}  // namespace
}  // namespace nrx
