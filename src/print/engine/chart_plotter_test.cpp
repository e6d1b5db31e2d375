#include "print/engine/chart_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

class ChartPlotterTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    StartRecording();
  }

  // Every recorded item of the report so far.
  static std::vector<TRecItem> Items() { return test::DecodedItems(); }
  static std::vector<TRecItem> ItemsFrom(std::size_t first) {
    std::vector<TRecItem> all = Items();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
  }
  static std::vector<TRecItem> Lines(const std::vector<TRecItem>& items) {
    std::vector<TRecItem> out;
    for (const TRecItem& i : items)
      if (i.Text == "LLL") out.push_back(i);
    return out;
  }
  // The category numbers printed under the plot of a chart, in order.
  static std::vector<std::string> NumbersBelow(const TChartRec& c) {
    std::vector<std::string> out;
    const float below = static_cast<float>(c.Top + c.PlotTop + c.PlotHeight);
    for (const TRecItem& i : Items())
      if (i.Y > below && i.Y < below + 0.1f && !i.Text.empty() &&
          std::all_of(i.Text.begin(), i.Text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        out.push_back(i.Text);
    return out;
  }
};

TEST_F(ChartPlotterTest, CategorySlotsAreNarrowedLimitedAndLabelled) {
  struct Case {
    int categories;
    double width;  // the frame; the plot is 0.6 inch narrower
    double step, plotWidth;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {20, 3.6, 0.15, 3.0, {"1", "3", "5", "7", "9", "11", "13", "15", "17", "19"}},
      {4, 7.6, 0.5, 2.0, {"1", "2", "3", "4"}},
      {10, 5.6, 0.5, 5.0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.categories);
    engine().Recording.Clear();
    StartRecording();
    TChartRec c;
    InitChart(c);
    c.Categories = static_cast<std::int16_t>(k.categories);
    c.Width = k.width;
    c.ShowLegend = false;
    DrawChart(c);
    EXPECT_NEAR(k.step, c.CategoryStep, 1e-9);
    EXPECT_NEAR(k.plotWidth, c.PlotWidth, 1e-9);
    EXPECT_EQ(k.numbers, NumbersBelow(c));
  }
}

TEST_F(ChartPlotterTest, ANegativeMinimumPutsTheCategoryAxisWhereZeroIs) {
  TChartRec c;
  InitChart(c);
  c.ValueMinimum = -100;
  c.ValueMaximum = 100;
  c.ShowLegend = false;
  const std::size_t first = engine().Recording.Items.size();
  DrawChart(c);
  EXPECT_NEAR(c.PlotTop + c.PlotHeight / 2, c.ValueOrigin, 1e-9);
  const float axisY = static_cast<float>(c.Top + c.ValueOrigin);
  std::vector<std::string> labels;
  int axes = 0;
  for (const TRecItem& i : ItemsFrom(first)) {
    if (i.Text == "LLH" && std::abs(i.Height - 0.02f) < 1e-4f && std::abs(i.Y - axisY) < 0.01f)
      ++axes;
    if (i.AlignRule[0] == 'R' && i.X < static_cast<float>(c.Left + c.PlotLeft))
      labels.push_back(i.Text);
  }
  EXPECT_EQ(1, axes) << "the category axis at value 0";
  EXPECT_NE(labels.end(), std::find(labels.begin(), labels.end(), "100"));
  EXPECT_NE(labels.end(), std::find(labels.begin(), labels.end(), "0"));
  EXPECT_NE(labels.end(), std::find(labels.begin(), labels.end(), "-100"));
}

TEST_F(ChartPlotterTest, AnAxisWithoutSpanIsDrawnAroundZeroWithoutAMessage) {
  TChartRec c;
  InitChart(c);
  c.ValueMinimum = 200;
  c.ValueMaximum = 200;
  DrawChart(c);
  EXPECT_EQ(-50, c.ValueMinimum);
  EXPECT_EQ(50, c.ValueMaximum);
  EXPECT_EQ(100, c.ValueRange);
  ExpectNoMessages();
}

TEST_F(ChartPlotterTest, NiceStepsOfTheValueLabels) {
  struct Case {
    double raw;
    bool time;
    double step;
  };
  const Case cases[] = {
      {0.1, false, 0.25}, {0.25, false, 0.5},  {3, false, 5}, {20, false, 25}, {499, false, 500},
      {500, false, 1000}, {1500, false, 2000}, {7, true, 10}, {60, true, 60},  {500, true, 240}};
  for (const Case& k : cases) EXPECT_EQ(k.step, ChartNiceStep(k.raw, k.time)) << k.raw;
}

TEST_F(ChartPlotterTest, SeriesAreSetAppendedAndCounted) {
  TChartRec c;
  InitChart(c);
  EXPECT_EQ(0x22ACFF, c.Series[1].Colour);
  EXPECT_EQ(0xFFCF2B, c.Series[10].Colour);
  EXPECT_TRUE(ChartSetSeries(c, 1, kChartBar, "first", 0, true, kRed));
  EXPECT_EQ(1, c.SeriesCount);
  ChartSetSeries(c, 0, kChartLine, "appended", 0, false, kBlue);
  EXPECT_EQ(2, c.SeriesCount);
  EXPECT_EQ("appended", c.Series[2].Legend);
  ChartSetSeries(c, 5, kChartLine, "fifth", 0, false, kBlue);
  EXPECT_EQ(5, c.SeriesCount);
  for (int i = 0; i < 8; ++i) ChartSetSeries(c, 0, kChartLine, "more", 0, false, kBlue);
  EXPECT_EQ(10, c.SeriesCount);
  ChartSetSeries(c, 1, kChartBar, "again", 0, false, kRed);
  EXPECT_EQ(1, c.SeriesCount);
}

TEST_F(ChartPlotterTest, ALineBreaksAtAZeroUnlessZerosArePlotted) {
  const std::vector<std::int32_t> values = {0, 150, 0, 160, 170, 180};
  for (bool zeros : {false, true}) {
    SCOPED_TRACE(zeros);
    TChartRec c;
    InitChart(c);
    c.Categories = 5;
    c.ShowLegend = false;
    c.PlotZeros = zeros;
    ChartSetSeries(c, 1, kChartLine, "", 0, false, kBlue);
    DrawChart(c);
    const std::size_t first = engine().Recording.Items.size();
    ChartAddSeriesValues(c, 1, values, 5);
    EXPECT_EQ(zeros ? 4u : 2u, Lines(ItemsFrom(first)).size());
  }
}

TEST_F(ChartPlotterTest, BarsRiseFromTheOriginAndValuesAreHeldToTheAxis) {
  TChartRec c;
  InitChart(c);
  c.Categories = 4;
  c.ShowLegend = false;
  ChartSetSeries(c, 1, kChartBar, "", 0, false, kRed);
  DrawChart(c);
  const std::size_t first = engine().Recording.Items.size();
  ChartPlotPoint(c, 1, 1, 150);  // half of 300
  ChartPlotPoint(c, 1, 2, 900);  // held to the maximum
  ChartPlotPoint(c, 1, 3, -5);   // below the minimum: skipped
  ChartPlotPoint(c, 1, 5, 100);  // beyond the categories: skipped
  std::vector<TRecItem> boxes;
  for (const TRecItem& i : ItemsFrom(first))
    if (i.Text == "LLBOX") boxes.push_back(i);
  ASSERT_EQ(2u, boxes.size());
  const double origin = c.Top + c.ValueOrigin;
  EXPECT_NEAR(c.PlotHeight / 2, boxes[0].Height, 0.001);
  EXPECT_NEAR(origin - c.PlotHeight / 2, boxes[0].Y, 0.001);
  EXPECT_NEAR(c.PlotHeight, boxes[1].Height, 0.001);
  EXPECT_NEAR(c.Left + c.PlotLeft + c.CategoryStep, boxes[1].X, 0.001);
  EXPECT_EQ(kRed, boxes[0].EffectColor1);
}

TEST_F(ChartPlotterTest, YellowLinesAreThickerWithAnOverlayOnlyInColour) {
  for (bool colour : {true, false}) {
    SCOPED_TRACE(colour);
    engine().Enable_Color = colour;
    TChartRec c;
    InitChart(c);
    c.Categories = 3;
    c.ShowLegend = false;
    ChartSetSeries(c, 1, kChartLine, "", 0, false, 0x00FFFF);
    DrawChart(c);
    const std::size_t first = engine().Recording.Items.size();
    ChartPlotPoint(c, 1, 1, 100);
    ChartPlotPoint(c, 1, 2, 200);
    const std::vector<TRecItem> lines = Lines(ItemsFrom(first));
    ASSERT_EQ(colour ? 2u : 1u, lines.size());
    EXPECT_EQ(colour ? 8 : 3, lines[0].Size);
  }
}

TEST_F(ChartPlotterTest, ATimeChartRunsAcrossMidnightAndPlacesLateBookingsOnTheNextDay) {
  TChartRec c;
  InitChart(c);
  SetupTimeChart(c, 8, 1.0, 0.25, 6.0, 7.5, 20.0 / 24, 2.0 / 24);
  EXPECT_EQ(1200, c.ValueMinimum);
  EXPECT_EQ(1560, c.ValueMaximum);
  EXPECT_EQ(360, c.ValueRange);
  EXPECT_TRUE(c.TopAxis);
  EXPECT_TRUE(c.TimeAxis);
  const std::size_t first = engine().Recording.Items.size();
  ChartTimeBar(c, 3, 2, kBlack, kAqua, "Late league", 1.0 / 24, 2.0 / 24);
  ChartTimeBar(c, 3, 1, kBlack, kAqua, "Morning", 9.0 / 24, 10.0 / 24);   // after the axis
  ChartTimeBar(c, 9, 1, kBlack, kAqua, "No lane", 21.0 / 24, 22.0 / 24);  // beyond the rows
  std::vector<TRecItem> boxes;
  bool caption = false;
  for (const TRecItem& i : ItemsFrom(first)) {
    if (i.Text == "LLBOX") boxes.push_back(i);
    if (i.Text.find("Late") != std::string::npos) caption = true;
  }
  ASSERT_EQ(1u, boxes.size());
  EXPECT_NEAR(c.Top + c.PlotTop + 300 * c.ValueScale, boxes[0].Y, 0.001);
  EXPECT_NEAR(60 * c.ValueScale, boxes[0].Height, 0.001);
  EXPECT_NEAR(2 * c.CategoryStep, boxes[0].Width, 0.001);
  EXPECT_NEAR(c.Left + c.PlotLeft + 2 * c.CategoryStep, boxes[0].X, 0.001);
  EXPECT_TRUE(caption);
  EXPECT_EQ(1.0f, engine().LineSpacing);
}

}  // namespace
}  // namespace nrx
