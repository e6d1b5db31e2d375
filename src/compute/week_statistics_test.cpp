#include "compute/week_statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

class WeekStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenLeague().Rules.Clear(); }
  void TearDown() override { OpenLeague().Rules.Clear(); }

  static void Group(int grouping, int columns, std::vector<int> classes = {}) {
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::StatsGrouping, static_cast<std::uint8_t>(grouping));
    r.Set(rules::StatsColumns, static_cast<std::uint8_t>(columns));
    for (std::size_t i = 0; i < classes.size(); ++i)
      r.Set(rules::SexClassList[i], static_cast<std::uint8_t>(classes[i]));
  }

  // People bowled: 10 x hand + sex, so each cell names the value it took.
  static TWeekStatistics Numbered() {
    TWeekStatistics s;
    for (int h = 0; h < 3; ++h)
      for (int x = 0; x < 5; ++x)
        s.PeopleBowled[static_cast<std::size_t>(StatIndex(h, x))] =
            static_cast<std::int16_t>(10 * h + x + 100);
    return s;
  }
};

TEST_F(WeekStatisticsTest, GroupingChoosesTheColumnsAndTheirHeaders) {
  const struct {
    const char* name;
    int grouping, columns;
    std::vector<int> classes;
    std::array<std::string, 6> header;
    std::string firstLine;
  } cases[] = {
      // One class in use: the overall cell and header are blank.
      {"one class",
       0,
       1,
       {2},
       {"Interesting Statistics", "", "Women", "", "", ""},
       "How many people bowled\t $102$"},
      {"two classes",
       0,
       2,
       {1, 2},
       {"Interesting Statistics", "Over All", "Men", "Women", "", ""},
       "How many people bowled\t100$101$102$"},
      {"by hand",
       1,
       2,
       {1, 2},
       {"Interesting Statistics", "Over All", "Right Hand", "Left Hand", "", ""},
       "How many people bowled\t100$110$120$"},
      {"sex and hand",
       2,
       4,
       {1, 2},
       {"Interesting Statistics", "Over All", "Men/Right", "Men/Left", "Women/Rt", "Women/Lft"},
       "How many people bowled\t100$111$121$112$122$"},
  };
  for (const auto& c : cases) {
    Group(c.grouping, c.columns, c.classes);
    EXPECT_EQ(c.header, StatisticsHeader()) << c.name;
    EXPECT_EQ(c.firstLine, StatisticsLines(Numbered()).at(0)) << c.name;
  }
}

TEST_F(WeekStatisticsTest, CellsShowZeroAsTheirKindDoes) {
  Group(1, 2);
  TWeekStatistics s;
  s.AverageChange[0] = -1.25f;
  s.AverageChange[5] = -0.5f;
  const std::vector<std::string> lines = StatisticsLines(s);
  EXPECT_EQ("How many people bowled\t0$0$0$", lines.at(0));
  EXPECT_EQ("Actual average of week's scores\t0.00#0.00#0.00#", lines.at(2));
  EXPECT_EQ("How many people raised average\t--$--$--$", lines.at(6));
  EXPECT_EQ("Change in league average\t-1.25#-0.50#0.00#", lines.at(13));
  EXPECT_EQ("\t", lines.at(10));
}

TEST_F(WeekStatisticsTest, RangesRunFromTheHighestThresholdDown) {
  const struct {
    int seriesSet, gameSet;
    std::string firstSeries, lastSeries, firstGame, lastGame;
  } cases[] = {
      {0, 0, "800s", "below 400", "300s", "below 100"},
      {1, 1, "800s", "below 100", "300s", "below 60"},
      {3, 3, "1200s", "below 500", "300s", "below 125"},
      {4, 2, "1300s", "below 500", "300s", "below 50"},
      {9, 9, "800s", "below 400", "300s", "below 100"},  // unknown sets: the normal range
  };
  Group(0, 1, {1});
  for (const auto& c : cases) {
    OpenLeague().Rules.Set(rules::SeriesStatsRange, static_cast<std::uint8_t>(c.seriesSet));
    OpenLeague().Rules.Set(rules::GameStatsRange, static_cast<std::uint8_t>(c.gameSet));
    TWeekStatistics s;
    s.SeriesInRange[kSeriesRanges][1] = 2;  // two men at the top series range
    s.GamesInRange[0][1] = 3;               // three men's games below the lowest
    const std::vector<std::string> lines = StatisticsLines(s);
    ASSERT_EQ(45u, lines.size()) << c.seriesSet;
    EXPECT_EQ(c.firstSeries + "\t $2$", lines[15]) << c.seriesSet;
    EXPECT_EQ(c.lastSeries + "\t $--$", lines[32]) << c.seriesSet;
    EXPECT_EQ("", lines[33]);
    EXPECT_EQ(c.firstGame + "\t $--$", lines[34]) << c.gameSet;
    EXPECT_EQ(c.lastGame + "\t $3$", lines[43]) << c.gameSet;
  }
  // The thresholds of the low series range step by 25 to 400, then jump.
  const auto low = SeriesRangeThresholds(1);
  EXPECT_EQ(400, low[12]);
  EXPECT_EQ(450, low[13]);
  EXPECT_EQ(800, low[16]);
}

TEST(StatisticsFieldTest, FieldsSplitAtTheirMarkersAndNegativeWholesAreRed) {
  const std::vector<TStatField> f = SplitStatisticsLine("Change\t-1.25#-0.50#--$");
  ASSERT_EQ(4u, f.size());
  const struct {
    std::string text;
    char marker;
    bool red;
  } want[] = {
      {"Change", '\t', false}, {"-1.25", '#', true}, {"-0.50", '#', false}, {"--", '$', false}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(want[i].text, f[i].Text) << i;
    EXPECT_EQ(want[i].marker, f[i].Marker) << i;
    EXPECT_EQ(want[i].red, IsRedStatField(f[i])) << i;
  }
}

}  // namespace
}  // namespace nrx
