#include "reports/charts/average_chart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

TEST(AverageChartHandicap, IsTheShareOfTheDistanceToTheBase) {
  struct Case {
    int percent, base, games, average, handicap;
  };
  const Case cases[] = {
      {90, 200, 1, 150, 45}, {90, 200, 1, 199, 0},  {80, 220, 3, 181, 93},
      {90, 200, 1, 50, 135}, {90, 200, 1, 211, -9},  // truncated toward zero
      {100, 200, 1, 200, 0},
  };
  for (const Case& k : cases) {
    TAverageChartSettings s;
    s.Percent = k.percent;
    s.Base = k.base;
    s.Games = k.games;
    EXPECT_EQ(k.handicap, AverageChartHandicap(s, k.average)) << k.average;
  }
}

TEST(AverageChartRows, MarkEveryFifthAverageAndEndAtTheFirstWithoutAHandicap) {
  TAverageChartSettings s;  // 90 % of 200, 1 game, 50 to 250
  const auto rows = AverageChartRows(s);
  ASSERT_EQ(150u, rows.size()) << "50 to 199";
  EXPECT_EQ((std::vector<std::string>{"50", "---", "135", ""}), rows.front());
  EXPECT_EQ((std::vector<std::string>{"51", "", "134", ""}), rows[1]);
  EXPECT_EQ((std::vector<std::string>{"150", "---", "45", ""}), rows[100]);
  EXPECT_EQ((std::vector<std::string>{"199", "-   250", "0", ""}), rows.back());

  s.AvgEnd = 120;  // every row has a handicap: no closing row
  EXPECT_EQ((std::vector<std::string>{"120", "---", "72", ""}), AverageChartRows(s).back());
}

TEST(AverageChartTitle, NamesTheGamesOnlyWhenMoreThanOne) {
  TAverageChartSettings s;
  EXPECT_EQ("Average Chart - 90% of 200    ", AverageChartTitle(s));
  s.Percent = 80;
  s.Base = 220;
  s.Games = 3;
  EXPECT_EQ("Average Chart - 80% of 220    3 games", AverageChartTitle(s));
}

TEST(AverageChartSettings, AMissingFileGivesTheDefaultsAndTheChoicesAreKept) {
  test::TempFolder folder;
  const auto file = folder.Path() / "Avgchart.ini";
  const TAverageChartSettings defaults = ReadAverageChartSettings(file);
  EXPECT_EQ(90, defaults.Percent);
  EXPECT_EQ(200, defaults.Base);
  EXPECT_EQ(1, defaults.Games);
  EXPECT_EQ(50, defaults.AvgStart);
  EXPECT_EQ(250, defaults.AvgEnd);
  EXPECT_EQ(4, defaults.Columns);

  const TAverageChartSettings chosen{80, 220, 3, 100, 230, 3};
  ASSERT_EQ(0, WriteAverageChartSettings(file, chosen));
  const TAverageChartSettings read = ReadAverageChartSettings(file);
  EXPECT_EQ(80, read.Percent);
  EXPECT_EQ(220, read.Base);
  EXPECT_EQ(3, read.Games);
  EXPECT_EQ(100, read.AvgStart);
  EXPECT_EQ(230, read.AvgEnd);
  EXPECT_EQ(3, read.Columns);

  // A key someone removed by hand falls back alone.
  std::ofstream(file) << "[Settings]\r\nPercent=85\r\nColumns=abc\r\n";
  const TAverageChartSettings partial = ReadAverageChartSettings(file);
  EXPECT_EQ(85, partial.Percent);
  EXPECT_EQ(200, partial.Base);
  EXPECT_EQ(4, partial.Columns);
}

class AverageChartPrintTest : public test::PrintEngineTest {};

TEST_F(AverageChartPrintTest, AStartAboveTheEndIsExchangedBeforePrinting) {
  TAverageChartSettings s;
  s.AvgStart = 250;
  s.AvgEnd = 50;
  PrintAverageChart(s);
  EXPECT_EQ(50, s.AvgStart);
  EXPECT_EQ(250, s.AvgEnd);
  bool fifty = false;
  for (const TRecItem& item : test::DecodedItems()) fifty = fifty || item.Text == "50";
  EXPECT_TRUE(fifty);
}

}  // namespace
}  // namespace nrx
