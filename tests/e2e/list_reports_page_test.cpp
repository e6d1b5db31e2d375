// The league's lists printed from the four-team league, each compared with a reviewed
// text of its recorded items; the first page of each is also played on a picture in
// the build tree, to be looked at when a golden file changes.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "league/files/bowler_file.h"
#include "league/records/report_defs.h"
#include "league/rosters/name_index.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "print/ui/page_pictures.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/report_fonts.h"
#include "reports/lists/bowler_list.h"
#include "reports/lists/high_scores.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "reports/lists/press_top_scores.h"
#include "reports/standing/report_heading.h"
#include "support/computed_league_events.h"
#include "support/golden_file.h"
#include "support/list_reports_fixture.h"
#include "support/qt_image_compare.h"
#include "support/results_league.h"

namespace nrx {
namespace {

constexpr int kPpi = 96;

class ListReportsPage : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
    PrintEngine().SetTextMetrics(&qtMeasure);
    MakeStyle(1, {83, 1, 86, 6});
    MakeStyle(2, {1, 86, 17, 16, 7, 8}, 2);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::HighAverageGames, std::uint8_t{0});
    r.Set(rules::AwardGames, std::int16_t{0});
    r.Set(rules::BowlerScratchAwards, std::uint8_t{1});
    r.Set(rules::BowlerHdcpAwards, std::uint8_t{1});
    r.Set(rules::TeamScratchAwards, std::uint8_t{1});
    r.Set(rules::TeamHdcpAwards, std::uint8_t{1});
  }

  // Records page 1 on a letter page at 96 dots an inch, beside the build's golden output.
  static void RenderFirstPage(const std::string& name) {
    QImage image(816, 1056, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kPpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kPpi / 0.0254)));
    image.fill(Qt::white);
    {
      auto device = PaintOnImage(image);
      ASSERT_NE(device, nullptr);
      PrintEngine().PrnRenderPageTo(1, *device, 1.0f);
    }
    const auto path = test::GoldenPlaces::FromEnvironment().Actual("reports/" + name, ".png");
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
  }

  void Check(const std::string& name) {
    PrintEngine().PrnEndReport();
    test::ExpectMatchesGolden(RecordedText(), "reports/" + name + ".txt");
    RenderFirstPage(name);
  }

  TQtTextMetrics qtMeasure{kPpi, kPpi};
  test::TComputedLeagueEvents computed;
};

TEST_F(ListReportsPage, HighScoreSections) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::SeasonTeamPlaces, std::uint8_t{3});
  r.Set(rules::SeasonBowlerPlaces, std::uint8_t{3});
  r.Set(rules::HighAveragePlaces, std::uint8_t{4});
  r.Set(rules::MostImprovedPlaces, std::uint8_t{3});
  r.Set(rules::HighMatchPointPlaces, std::uint8_t{3});
  StartReport("High Scores");
  PrintEngine().PrnPageHeader();
  PrintSeasonHighs();
  PrintHighAverages();
  PrintMostImproved();
  PrintHighMatchPoints();
  // The week worked by hand: Cy Carter's 200 is the high game, and Al Adams's and Ann
  // Adler's 480 the high series, each first in its list.
  const auto texts = RecordedTexts();
  const auto carter = std::find(texts.begin(), texts.end(), "Cy Carter");
  ASSERT_NE(carter, texts.end());
  EXPECT_EQ("200", *(carter + 1));
  const auto adams = std::find(carter, texts.end(), "Al Adams");
  ASSERT_NE(adams, texts.end());
  EXPECT_EQ("480", *(adams + 2));
  Check("high_score_sections");
}

TEST_F(ListReportsPage, HighAverageListInTwoStyles) {
  for (int style : {1, 2}) {
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&qtMeasure);
    PrintEngine().SetReportLog(&log);
    StartReport("High Average List");
    PrintEngine().PrnPageHeader();
    BuildBowlerList(15, 5, style, false, false, false, 0, 0, "High Average List", 0);
    Check("high_average_list_style" + std::to_string(style));
  }
}

TEST_F(ListReportsPage, FinalAverageReportWithItsSummary) {
  TReportDef& d = ReportDefs().Defs[5];
  d = FactoryReportDef(5, 0);
  d.Set(report_def::FirstStyle, std::uint8_t{1});
  // A league of the men's association only, whose bowlers all count for it.
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::LeagueFlags1,
        static_cast<std::uint8_t>((r.Get(rules::LeagueFlags1) & ~0x38) | 0x08));
  r.Set(rules::LeagueFlags6, static_cast<std::uint16_t>(r.Get(rules::LeagueFlags6) & ~1u));
  for (const auto& team : ids)
    for (std::int16_t id : team) {
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(id, b));
      b.Set(bowler::AssocAwardEligible, std::uint8_t{1});
      ASSERT_EQ(0, WriteAnyBowler(id, b));
    }
  d.Set(report_def::Options, static_cast<std::uint8_t>(d.Get(report_def::Options) | 0x41));
  PrintLeagueListReport(5, false, true, kReportFromReportsScreen, 1, 0, 11.0f);
  test::ExpectMatchesGolden(RecordedText(), "reports/final_average_report.txt");
  RenderFirstPage("final_average_report");
}

// The high average list split by sex, a page for each class: the men's page and the
// women's, and no blank page for the classes without bowlers after them.
TEST_F(ListReportsPage, HighAverageListSplitBySexEndsWithTheWomensPage) {
  for (const int t : {1, 3}) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[static_cast<std::size_t>(t - 1)][1], b));
    b.Set(bowler::SexClass, std::uint8_t{2});
    ASSERT_EQ(0, WriteAnyBowler(ids[static_cast<std::size_t>(t - 1)][1], b));
    SetNameIndexEntry(b);
  }
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumSexClasses, std::uint8_t{2});
  r.Set(rules::SexClassList[0], std::uint8_t{1});
  r.Set(rules::SexClassList[1], std::uint8_t{2});
  RecomputeLeagueIfChanged();
  TReportDef& d = ReportDefs().Defs[6];
  d = FactoryReportDef(6, 0);
  d.Set(report_def::FirstStyle, std::uint8_t{1});
  d.Set(report_def::Separation, std::uint8_t{1});
  d.Set(report_def::Sexes, std::uint8_t{6});
  d.Set(report_def::Options, static_cast<std::uint8_t>(d.Get(report_def::Options) & ~1u));
  TLeagueReportHeading heading(PrintEngine());
  PrintEngine().SetReportHeading(&heading);
  PrintLeagueListReport(6, false, true, kReportFromReportsScreen, 1, 0, 11.0f);
  PrintEngine().SetReportHeading(nullptr);
  EXPECT_EQ(2, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(RecordedText(), "reports/high_average_list_by_sex.txt");
  for (int page : {1, 2})
    EXPECT_TRUE(test::MatchesGoldenImage(
        RenderPreviewPage(page, 1.0f),
        "reports/high_average_list_by_sex_page" + std::to_string(page) + ".png",
        test::PixelTolerance{64, 0.01}))
        << "page " << page;
}

TEST_F(ListReportsPage, LastWeeksTopScoresForThePaper) {
  Awards().HighGameTable = {};
  Awards().HighSeriesTable = {};
  for (int t = 1; t <= 4; ++t)
    for (int j = 1; j <= 2; ++j) {
      int series = 0;
      for (int g : test::kWeekScores[t - 1][j - 1]) {
        OfferHighGame(1, g, ids[t - 1][j - 1]);
        series += g;
      }
      OfferHighSeries(1, series, ids[t - 1][j - 1]);
    }
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::PressPlaces, std::uint8_t{3});
  r.Set(rules::PressGameAbove, std::int16_t{175});
  r.Set(rules::ScoresEnteredCopy, std::uint8_t{1});
  StartReport("Top Scores");
  PrintEngine().PrnPageHeader();
  PrintPressTopScores();
  Check("press_top_scores");
}

}  // namespace
}  // namespace nrx
