#include "awards/league_stats.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "awards/awards_state.h"
#include "compute/week_statistics.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

std::size_t Cell(int hand, int sex) {
  return static_cast<std::size_t>(StatIndex(hand, sex));
}

struct TBowlerWeek {
  int sex = 1;
  int hand = 1;
  float average = 150.0f;  // the floating-point average of the record
  int book = 0;
  int pinsBefore = 0, gamesBefore = 0;
  int series = 450;
  std::array<int, 3> games = {150, 150, 150};
  char code = 'S';
};

TBowlerRec Bowler(const TBowlerWeek& w) {
  using namespace bowler;
  TBowlerRec b;
  b.Set(SexClass, static_cast<std::uint8_t>(w.sex));
  b.Set(Hand, static_cast<std::uint8_t>(w.hand));
  b.Set(CurrentAverageExact, w.average);
  b.Set(EffectiveBookAverage, static_cast<std::int16_t>(w.book));
  b.Set(InBlock(0, bowler_block::Pins), w.pinsBefore);
  b.Set(InBlock(0, bowler_block::Games), w.gamesBefore);
  b.Set(InBlock(9, bowler_block::ScratchSeries), static_cast<std::int16_t>(w.series));
  for (std::size_t g = 1; g <= 3; ++g) {
    b.Set(GameScore[g], static_cast<std::int16_t>(w.games[g - 1]));
    b.Set(GameCode[g], w.code);
  }
  return b;
}

class LeagueStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Rules() = TLeagueRules{};
    Rules().Set(rules::GamesPerWeek, std::uint16_t{3});
    Rules().Set(rules::NumSexClasses, std::uint8_t{3});
    Awards() = TAwardsState{};
    ClearLeagueStats();
  }
  void TearDown() override {
    Rules() = TLeagueRules{};
    Awards() = TAwardsState{};
    WeekStatistics() = TWeekStatistics{};
  }
  static void Add(const TBowlerWeek& w, int mode = 0) {
    TBowlerRec b = Bowler(w);
    AddBowlerToStats(b, mode);
  }
  static const TWeekStatistics& S() { return WeekStatistics(); }
};

TEST_F(LeagueStatsTest, OnlyBowlersOfAClassWithASeriesCountAndAStrayHandIsStoredBackAsNone) {
  struct Case {
    const char* name;
    TBowlerWeek week;
    int storedHand;
    std::size_t cell;  // where the bowler counts; 0 for nowhere
  };
  const Case cases[] = {
      {"hand 5", {.sex = 2, .hand = 5}, 0, Cell(1, 2)},
      {"left-handed", {.sex = 3, .hand = 2}, 2, Cell(2, 3)},
      {"hand not given", {.sex = 4, .hand = 0}, 0, Cell(1, 4)},
      {"no sex class", {.sex = 0, .hand = 7}, 0, 0},
      {"class 5", {.sex = 5}, 1, 0},
      {"no series", {.series = 0}, 1, 0},
  };
  for (const Case& c : cases) {
    ClearLeagueStats();
    TBowlerRec b = Bowler(c.week);
    AddBowlerToStats(b, 0);
    EXPECT_EQ(c.storedHand, b.Get(bowler::Hand)) << c.name;
    int counted = 0;
    for (std::size_t i = 0; i < 20; ++i) counted += S().PeopleBowled[i];
    EXPECT_EQ(c.cell != 0 ? 1 : 0, counted) << c.name;
    if (c.cell != 0) {
      EXPECT_EQ(1, S().PeopleBowled[c.cell]) << c.name;
      EXPECT_EQ(3, S().GamesBowled[c.cell]) << c.name;
    }
  }
}

TEST_F(LeagueStatsTest, TheModeGoesIntoTheRulesWithItsColumnCount) {
  const std::pair<int, int> cases[] = {{0, 3}, {1, 2}, {2, 4}};
  for (const auto& [mode, columns] : cases) {
    Add({}, mode);
    EXPECT_EQ(mode, Rules().Get(rules::StatsGrouping));
    EXPECT_EQ(columns, Rules().Get(rules::StatsColumns)) << mode;
  }
  FinishLeagueStats();
  EXPECT_EQ(2, Awards().StatsMode);
}

TEST_F(LeagueStatsTest, GamesAreMeasuredAgainstTheTruncatedStartAverage) {
  // No games before the week, no book average: the record's 152.4 is the start average.
  Add({.average = 152.4f, .games = {152, 153, 150}});
  const std::size_t c = Cell(1, 1);
  EXPECT_EQ(1, S().GamesAboveAverage[c]);
  EXPECT_EQ(1, S().GamesBelowAverage[c]);
  EXPECT_EQ(1, Awards().PinsOver[c]);
  EXPECT_EQ(2, Awards().PinsUnder[c]);
  EXPECT_FLOAT_EQ(152.4f, S().AverageBefore[c]);
  EXPECT_EQ(0, S().RaisedAverage[c] + S().LoweredAverage[c]);
  FinishLeagueStats();
  EXPECT_FLOAT_EQ(-1.0f / 3, S().PinsPerGame[c]);
  EXPECT_FLOAT_EQ(455.0f / 3, S().ActualAverage[c]);
}

TEST_F(LeagueStatsTest, TheStartAverageComesFromTheGamesBeforeTheWeekThenTheBookAverage) {
  struct Case {
    const char* name;
    TBowlerWeek week;
    float start;
  };
  const Case cases[] = {
      {"games before",
       {.average = 160.0f, .book = 170, .pinsBefore = 1000, .gamesBefore = 6},
       1000.0f / 6},
      {"book average", {.average = 160.0f, .book = 170}, 170.0f},
      {"neither", {.average = 160.0f}, 160.0f},
  };
  for (const Case& c : cases) {
    ClearLeagueStats();
    Add(c.week);
    EXPECT_FLOAT_EQ(c.start, S().AverageBefore[Cell(1, 1)]) << c.name;
  }
}

TEST_F(LeagueStatsTest, ScoresFallIntoTheBracketsOfTheChosenRows) {
  struct Case {
    int gameRow;
    int score;
    std::size_t bucket;  // 1..10
  };
  const Case cases[] = {{0, 99, 1},  {0, 100, 2},  {0, 300, 10}, {0, 299, 9},
                        {4, 399, 1}, {5, 600, 10}, {6, 350, 2},  {7, 650, 3}};
  for (const Case& c : cases) {
    ClearLeagueStats();
    Rules().Set(rules::GameStatsRange, static_cast<std::uint8_t>(c.gameRow));
    Add({.games = {c.score, c.score, c.score}});
    EXPECT_EQ(3, S().GamesInRange[c.bucket - 1][Cell(1, 1)]) << c.gameRow << " " << c.score;
  }
  const std::pair<int, std::size_t> series[] = {{399, 1}, {400, 2}, {799, 17}, {800, 18}};
  Rules().Set(rules::SeriesStatsRange, std::uint8_t{0});
  for (const auto& [total, bucket] : series) {
    ClearLeagueStats();
    Add({.series = total});
    EXPECT_EQ(1, S().SeriesInRange[bucket - 1][Cell(1, 1)]) << total;
  }
}

TEST_F(LeagueStatsTest, FinishingAddsHandsAndClassesThenAverages) {
  Add({.sex = 1, .hand = 1, .average = 160.0f, .book = 150, .games = {150, 160, 170}});
  Add({.sex = 2, .hand = 2, .average = 140.0f, .book = 150, .games = {140, 140, 140}});
  Add({.sex = 2, .hand = 2, .average = 150.0f, .book = 150, .series = 0});  // no series
  FinishLeagueStats();
  const TWeekStatistics& s = S();
  EXPECT_EQ(2, s.PeopleBowled[Cell(0, 0)]);
  EXPECT_EQ(1, s.PeopleBowled[Cell(0, 2)]);
  EXPECT_EQ(1, s.PeopleBowled[Cell(2, 0)]);
  EXPECT_EQ(6, s.GamesBowled[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(150.0f, s.ActualAverage[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(150.0f, s.AverageBefore[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(150.0f, s.AverageAfter[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(0.0f, s.AverageChange[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(10.0f, s.AverageChange[Cell(1, 1)]);
  EXPECT_FLOAT_EQ(-10.0f, s.AverageChange[Cell(2, 2)]);
  EXPECT_EQ(1, s.RaisedAverage[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(10.0f, s.RaisedBy[Cell(0, 0)]);
  EXPECT_EQ(1, s.LoweredAverage[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(-10.0f, s.LoweredBy[Cell(0, 0)]);
  // Over: +10, +20; under: -10 three times: (30 - 30) / 6.
  EXPECT_EQ(2, s.GamesAboveAverage[Cell(0, 0)]);
  EXPECT_EQ(3, s.GamesBelowAverage[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(0.0f, s.PinsPerGame[Cell(0, 0)]);
  EXPECT_FLOAT_EQ(10.0f, s.PinsPerGame[Cell(1, 0)]);
  EXPECT_FLOAT_EQ(-10.0f, s.PinsPerGame[Cell(2, 2)]);

  // A cell without bowlers keeps what it holds and shows no change.
  ClearLeagueStats();
  WeekStatistics().AverageAfter[Cell(2, 4)] = 5.0f;
  WeekStatistics().AverageChange[Cell(2, 4)] = 3.0f;
  FinishLeagueStats();
  EXPECT_FLOAT_EQ(5.0f, s.AverageAfter[Cell(2, 4)]);
  EXPECT_FLOAT_EQ(0.0f, s.AverageChange[Cell(2, 4)]);
}

TEST_F(LeagueStatsTest, TheHighScoreRowsEndAtTheFirstEmptyRow) {
  THighScoreRows& t = HighScoreRows();
  for (std::size_t r = 0; r < 6; ++r) t.Rows[r] = {200, 190, 0, 0};
  t.Rows[4] = {0, 0, 0, 0};
  t.Rows[1] = {0, 0, 180, 0};  // only the last two columns
  EXPECT_EQ(4, CountHighScoreRows());
  EXPECT_EQ(4, t.Count);
  EXPECT_EQ(1, CountHighScoreRows2());
  EXPECT_EQ(1, t.Count);
  t.Rows = {};
  EXPECT_EQ(0, CountHighScoreRows());
  for (auto& row : t.Rows) row = {1, 0, 0, 0};
  EXPECT_EQ(100, CountHighScoreRows());
}

}  // namespace
}  // namespace nrx
