// A bowler list of the four-team league printed with a report style: the recorded
// items against a reviewed text, and the page played on a picture against a reviewed
// picture.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "foundation/dates.h"
#include "print/engine/print_engine.h"
#include "print/styles/column_report.h"
#include "print/styles/style_report.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/report_fonts.h"
#include "reports/style_fields.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

constexpr int kPpi = 96;

class StyledListPage : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("Styled");
    FillNumberedBowlers(true);
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    test::StartPrintEngine(&measure, &printer, &log);
    TFontSetRec fonts;
    InitFactoryFontSet(fonts);
    PrintEngine().ApplyFontSet(fonts.Get(font_set::FontEntries));
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    StyleReport() = TStyleReport{};
    LeagueStyleFields() = TLeagueStyleFields{};
    InstallLeagueStyleFields();
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    ResetPrintEngine();
    SetClock({});
    FourTeamLeagueTest::TearDown();
  }

  // Birthdays, phones and addresses for some bowlers; the week's season totals.
  void CompleteBowlers() {
    for (int t = 1; t <= 4; ++t)
      for (int j = 1; j <= 2; ++j) {
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(ids[t - 1][j - 1], b));
        int pins = 0;
        for (int g : test::kWeekScores[t - 1][j - 1]) pins += g;
        b.Set(bowler::InBlock(11, bowler_block::Pins), pins);
        b.Set(bowler::InBlock(11, bowler_block::Games), 3);
        b.Set(bowler::CurrentAverage, static_cast<std::int16_t>(pins / 3));
        if (j == 1) {
          b.Set(bowler::Birthday, DateToDayNumber(1960 + 5 * t, static_cast<unsigned>(t), 10));
          b.Set(bowler::Phone, "21755501" + std::to_string(10 + t));
          b.Set(bowler::Street, std::to_string(100 * t) + " Lane Road");
          b.Set(bowler::City, "Springfield");
          b.Set(bowler::State, "IL");
          b.Set(bowler::Zip, "62701");
        }
        ASSERT_EQ(0, WriteAnyBowler(ids[t - 1][j - 1], b));
      }
  }

  // Style 1: ID, name, average, pins and games, birthday, phone, city.
  void RecordList() {
    TReportStyle& s = ReportStyles().Styles[0];
    const int items[] = {83, 1, 86, 6, 60, 27, 31};
    for (std::size_t i = 0; i < std::size(items); ++i)
      s.Set(report_style::Items[i], static_cast<std::uint8_t>(items[i]));
    s.Set(report_style::Across, std::int16_t{1});
    s.Set(report_style::Title, "Bowler list");
    TPrintEngine& e = PrintEngine();
    e.PrnSetPageHeaderTexts("Styled", "", "$page$", "Week 1", "", "December 27, 2026",
                            std::array<std::string, 5>{"Bowler list", "", "", "", ""},
                            "Bowler List", "", "", "", 0);
    e.PrnStartReport(false, true, "Bowler List", 0, 0, "", "---",
                     kHdrTitleFirst | kHdrTitleLater | kHdrSubTitlesFirst, true, false, 0, false, 1,
                     false, true);
    e.PrnPageHeader();
    BeginStyleReportDefault(1, 0, 1);
    for (int t = 1; t <= 4; ++t)
      for (int j = 1; j <= 2; ++j) {
        const std::size_t row = static_cast<std::size_t>((t - 1) * 2 + j - 1);
        StyleReport().RowBowlers[row] = ids[t - 1][j - 1];
        StyleReport().RowTeams[row] = static_cast<std::int16_t>(t);
      }
    TabBeginReport(8, 0);
    for (int r = 1; r <= 8; ++r) {
      PrintStyleRow(static_cast<std::int16_t>(r), 1, 0);
      PrintStyleLines(1);
    }
    TabEndTable();
    e.PrnEndReport();
  }

  TQtTextMetrics measure{kPpi, kPpi};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(StyledListPage, RecordedItemsAndPageMatchTheReviewedOnes) {
  CompleteBowlers();
  RecordList();
  test::ExpectMatchesGolden(test::RecordedItems(), "print/styled_bowler_list.txt");

  QImage image(816, 1056, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kPpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kPpi / 0.0254)));
  image.fill(Qt::white);
  {
    auto device = PaintOnImage(image);
    ASSERT_NE(device, nullptr);
    PrintEngine().PrnRenderPageTo(1, *device, 1.0f);
  }
  EXPECT_TRUE(test::MatchesGoldenImage(image, "print/styled_bowler_list.png",
                                       test::PixelTolerance{48, 0.004}));
}

}  // namespace
}  // namespace nrx
