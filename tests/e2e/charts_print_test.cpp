// The week's statistics with their lane graphs, the average chart and a team sign-up
// sheet, printed for the four-team league: the recorded items against reviewed texts and a page of
// each played on a picture against a reviewed picture. The figures are worked out by hand below.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "awards/award_definitions.h"
#include "awards/award_events.h"
#include "awards/delivered_awards.h"
#include "compute/computation_events.h"
#include "foundation/dates.h"
#include "league/lifecycle/league_events.h"
#include "league/records/report_defs.h"
#include "print/engine/print_engine.h"
#include "print/ui/qt_paint_device.h"
#include "reports/charts/average_chart.h"
#include "reports/charts/weekly_statistics.h"
#include "reports/forms/sign_up_sheet.h"
#include "reports/standing/report_heading.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/file_bytes.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/recorded_items.h"
#include "support/results_league.h"
#include "support/test_league_events.h"

namespace nrx {
namespace {

constexpr int kPpi = 96;

class TChartEvents final : public TComputationEvents,
                           public TAwardEvents,
                           public test::TTestBowlerDatabaseEvents,
                           public test::TTestOtherEvents,
                           public test::TTestWeekArchiveEvents,
                           public TLeagueEvents {};

class ChartsPrintTest : public test::ResultsLeagueTest {
 protected:
  void SetUp() override {
    ResultsLeagueTest::SetUp();
    InstallLeagueEvents(&events);
    // The awards find the week's awards with the program's definitions.
    test::WriteBytes(AssociationAwardFile(), DeliveredAssociationAwardFile());
    BuildLeague();
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    test::StartPrintEngine(&measure, &printer, &log);
    // A heading of the test's own: the program's is bound to the engine made first.
    heading.emplace(PrintEngine());
    PrintEngine().SetReportHeading(&*heading);
    InitReportDef(18);
  }
  void TearDown() override {
    ResetPrintEngine();
    SetClock({});
    ResultsLeagueTest::TearDown();
  }

  void CountStatistics(int kind) {
    OpenLeague().Rules.Set(rules::StatsGrouping, static_cast<std::uint8_t>(kind));
    AwardsPort().ComputeLeagueStats(kind);
  }

  static std::string RecordedText() { return test::RecordedItems(); }
  static std::vector<TRecItem> Items() {
    std::vector<TRecItem> out;
    TRecordFields reader;
    const TRecordedReport& r = PrintEngine().Recording;
    for (int page = 1; page < kMaxRecordedPages && r.PageFirst(page) < r.PageEnd(page); ++page) {
      reader.Reset();
      for (std::int32_t i = r.PageFirst(page); i < r.PageEnd(page); ++i) {
        TRecItem item;
        DecodeRecItem(r.Items[static_cast<std::size_t>(i)], reader, item);
        out.push_back(item);
      }
    }
    return out;
  }
  static const TRecItem* Find(const std::vector<TRecItem>& items, const std::string& text) {
    for (const TRecItem& i : items)
      if (i.Text == text) return &i;
    return nullptr;
  }

  static QImage Page(int page) {
    QImage image(816, 1056, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kPpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kPpi / 0.0254)));
    image.fill(Qt::white);
    auto device = PaintOnImage(image);
    if (device) PrintEngine().PrnRenderPageTo(page, *device, 1.0f);
    return image;
  }

  TChartEvents events;
  std::optional<TLeagueReportHeading> heading;
  TQtTextMetrics measure{kPpi, kPpi};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

// The team records carry their bowlers' averages after the week (kWeekOutcome): teams
// 1, 2 and 4 average 300, team 3 310. Team scores by game: 1: 290 300 310, 2: 330 250 320, 3: 280
// 340 310, 4: 325 275 300. Lanes 1-2 hold teams 1 and 2, lanes 3-4 teams 3 and 4.
TEST_F(ChartsPrintTest, LaneGraphValuesAreTheHandWorkedOnes) {
  const TLaneGraphValues v = LaneGraphValues();
  ASSERT_EQ(2u, v.Pairs.size());
  EXPECT_EQ(3, v.Games);
  struct Pair {
    double average, scores;
    double games[3], over[3];
  };
  const Pair expected[] = {{300, 300, {310, 275, 315}, {10, -25, 15}},
                           {305, 305, {302.5, 307.5, 305}, {-2.5, 2.5, 0}}};
  for (std::size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE(p + 1);
    EXPECT_DOUBLE_EQ(expected[p].average, v.Pairs[p].TeamAverage);
    EXPECT_DOUBLE_EQ(expected[p].scores, v.Pairs[p].ScoreAverage);
    for (std::size_t g = 0; g < 3; ++g) {
      EXPECT_DOUBLE_EQ(expected[p].games[g], v.Pairs[p].GameScore[g]);
      EXPECT_DOUBLE_EQ(expected[p].over[g], v.Pairs[p].OverAverage[g]);
    }
  }
}

// The week's statistics by hand (week_statistics_page_test works them out): 8 bowled,
// 24 games averaging 151.25, 1.25 pins over average a game, the league average from
// 150.00 to 151.25.
TEST_F(ChartsPrintTest, WeeklyStatisticsMatchTheReviewedPages) {
  CountStatistics(1);
  PrintWeeklyStatistics(true, true, true, 11, false);
  const std::vector<TRecItem> items = Items();
  for (const char* text : {"This Week's Statistics: Lefties vs Righties", "151.25", "1.25",
                           "150.00", "Team Average vs Ave of Scores",
                           "Average of Scores for Each Game", "Amount Over/Under Team Average"})
    EXPECT_NE(nullptr, Find(items, text)) << text;
  const TRecItem* right = Find(items, "Right");
  const TRecItem* left = Find(items, "Left");
  ASSERT_NE(nullptr, right);
  ASSERT_NE(nullptr, left);
  EXPECT_FLOAT_EQ(4.35f, right->X);
  EXPECT_FLOAT_EQ(5.1f, left->X);
  EXPECT_NE(nullptr, Find(items,
                          "Unless designated left handed, bowlers are considered right "
                          "handed."));
  test::ExpectMatchesGolden(RecordedText(), "reports/weekly_statistics_four_team.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(Page(1), "reports/weekly_statistics_four_team.png",
                                       test::PixelTolerance{48, 0.004}));
  EXPECT_TRUE(test::MatchesGoldenImage(Page(2), "reports/lane_graphs_four_team.png",
                                       test::PixelTolerance{48, 0.004}));
  ExpectNoMessages();
}

TEST_F(ChartsPrintTest, ColumnHeadingsFollowTheGrouping) {
  struct Case {
    int kind;
    bool overAll, note;
    std::vector<std::string> headings;
  };
  const Case cases[] = {{0, false, false, {"Men"}},
                        {1, true, true, {"Right", "Left"}},
                        {2, true, true, {"M-Rt", "M-Left", "W-Rt", "W-Left"}}};
  // The league's bowlers are all men: one class in use.
  OpenLeague().Rules.Set(rules::NumSexClasses, std::uint8_t{1});
  OpenLeague().Rules.Set(rules::SexClassList[0], std::uint8_t{1});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    CountStatistics(k.kind);
    PrintWeeklyStatistics(true, true, false, 11, true);
    const std::vector<TRecItem> items = Items();
    EXPECT_EQ(k.overAll, Find(items, "Over All") != nullptr);
    EXPECT_EQ(k.note, Find(items,
                           "Unless designated left handed, bowlers are considered right "
                           "handed.") != nullptr);
    EXPECT_NE(nullptr, Find(items, WeeklyStatisticsTitle(k.kind)));
    float x = 4.35f;
    for (const std::string& h : k.headings) {
      const TRecItem* item = Find(items, h);
      ASSERT_NE(nullptr, item) << h;
      EXPECT_FLOAT_EQ(x, item->X) << h;
      x += 0.75f;
    }
    EXPECT_EQ(nullptr, Find(items, "Team Average vs Ave of Scores"));
  }
}

TEST_F(ChartsPrintTest, OnlyTheGraphPageFollowsAStandingSheetThatAsksForIt) {
  CountStatistics(0);
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  e.PrnStartReport(false, true, "Standing sheet", 11, 8.5f, "", "---", 0, true, false, 0, false, 1,
                   false, true);
  e.PrnTextAt("the sheet", "Arial", 10, 0.5f, 1.0f, kBlack, 0);
  PrintWeeklyStatistics(false, false, true, 11, false);
  e.PrnEndReport();
  const std::vector<TRecItem> items = Items();
  EXPECT_EQ(nullptr, Find(items, "This Week's Statistics"));
  EXPECT_EQ(nullptr, Find(items, "How many people bowled"));
  EXPECT_NE(nullptr, Find(items, "Team Average vs Ave of Scores"));
  EXPECT_NE(nullptr, Find(items, "Amount Over/Under Team Average"));
}

// 90 % of 200 for one game: 50 gives 135, 150 gives 45, 199 gives 0 and ends the table.
TEST_F(ChartsPrintTest, TheAverageChartMatchesTheReviewedPage) {
  TAverageChartSettings s;
  PrintAverageChart(s);
  const std::vector<TRecItem> items = Items();
  auto cellsAfter = [&](const std::string& average) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].Text == average && items[i].X < 8)
        for (std::size_t j = i + 1; j < items.size() && cells.size() < 2; ++j)
          cells.push_back(items[j].Text);
    return cells;
  };
  EXPECT_EQ((std::vector<std::string>{"---", "135"}), cellsAfter("50"));
  EXPECT_EQ((std::vector<std::string>{"---", "45"}), cellsAfter("150"));
  EXPECT_EQ((std::vector<std::string>{"-   250", "0"}), cellsAfter("199"));
  EXPECT_EQ(nullptr, Find(items, "200"));
  test::ExpectMatchesGolden(RecordedText(), "reports/average_chart_defaults.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(Page(1), "reports/average_chart_defaults.png",
                                       test::PixelTolerance{48, 0.004}));
}

TEST_F(ChartsPrintTest, TeamSignUpSheetsMatchTheReviewedPages) {
  struct Case {
    int kind, team;
    const char* golden;
  };
  const Case cases[] = {{kSignUpVerify, 1, "reports/sign_up_sheet_team_1"},
                        {kSignUpNextSeason, 2, "reports/returning_sheet_team_2"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.golden);
    PrintSignUpSheet(1, true, k.kind, 11, "", false, k.team);
    test::ExpectMatchesGolden(RecordedText(), std::string(k.golden) + ".txt");
    EXPECT_TRUE(test::MatchesGoldenImage(Page(1), std::string(k.golden) + ".png",
                                         test::PixelTolerance{48, 0.004}));
  }
}

}  // namespace
}  // namespace nrx
