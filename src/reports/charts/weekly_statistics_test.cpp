#include "reports/charts/weekly_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

class WeeklyStatisticsLineTest : public test::PrintEngineTest {
 protected:
  static std::vector<TRecItem> Items() { return test::DecodedItems(); }
};

TEST_F(WeeklyStatisticsLineTest, PiecesGoToTheirColumnsInTheirColours) {
  StartRecording();
  PrintStatisticsLine("Pins above/below average\t-3#12#7$0.50#-0.50#tail");
  struct Piece {
    const char* text;
    char align;
    float x, width;
    TColor colour;
  };
  // A decimal reads negative by its whole part, as on the screen's page.
  const Piece expected[] = {{"Pins above/below average", 'R', 0.5f, 3.0f, kBlack},
                            {"-3", 'R', 3.5f, 0.75f, kRed},
                            {"12", 'R', 4.25f, 0.75f, kBlue},
                            {"7", 'R', 5.0f, 0.55f, kBlack},
                            {"0.50", 'R', 5.75f, 0.75f, kBlue},
                            {"-0.50", 'R', 6.5f, 0.75f, kBlue}};
  const std::vector<TRecItem> items = Items();
  std::vector<TRecItem> texts;
  for (const TRecItem& i : items)
    if (i.Text.rfind("LL", 0) != 0) texts.push_back(i);
  ASSERT_EQ(std::size(expected), texts.size()) << "text after the last marker is not printed";
  for (std::size_t k = 0; k < texts.size(); ++k) {
    SCOPED_TRACE(expected[k].text);
    EXPECT_EQ(expected[k].text, texts[k].Text);
    EXPECT_EQ(expected[k].align, texts[k].AlignRule[0]);
    EXPECT_FLOAT_EQ(expected[k].x, texts[k].X);
    EXPECT_FLOAT_EQ(expected[k].width, texts[k].Width);
    EXPECT_EQ(expected[k].colour, texts[k].Color);
    EXPECT_EQ(11, texts[k].Size);
  }
}

TEST_F(WeeklyStatisticsLineTest, AnEmptyLineStillAdvances) {
  StartRecording();
  const float before = engine().CurYIn;
  PrintStatisticsLine("\t");
  EXPECT_GT(engine().CurYIn, before);
}

TEST(LaneGraphWidth, FollowsTheNumberOfTeams) {
  struct Case {
    int teams, chart;
    double width;
  };
  const Case cases[] = {{40, 1, 7.5}, {40, 3, 7.5},  {32, 1, 6.6}, {24, 2, 6.6}, {10, 1, 5.0},
                        {10, 2, 5.0}, {10, 3, 5.25}, {20, 3, 5.6}, {20, 1, 5.0}};
  for (const Case& k : cases)
    EXPECT_DOUBLE_EQ(k.width, LaneGraphWidth(k.teams, k.chart))
        << k.teams << " teams, chart " << k.chart;
}

}  // namespace
}  // namespace nrx
