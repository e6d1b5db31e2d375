// Last week's top scores for the paper: the lists built from the week's high-score
// tables with places and thresholds, the ranking keys of the division mode, and the
// across layout's rows of three.
#include "reports/lists/press_top_scores.h"

#include <gtest/gtest.h>

#include "awards/awards_state.h"
#include "league/rosters/name_index.h"
#include "print/styles/style_report.h"
#include "reports/lists/high_scores.h"

namespace nrx {
namespace {

class PressScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Awards().HighGameTable = {};
    Awards().HighSeriesTable = {};
    StyleReport() = TStyleReport{};
    ClearNameIndex();
  }
  static void Games(int list, std::initializer_list<std::pair<int, int>> entries) {
    std::size_t i = 0;
    for (auto [score, id] : entries)
      Awards().HighGameTable[static_cast<std::size_t>(list)][i++] = {
          static_cast<std::int16_t>(score), static_cast<std::int16_t>(id)};
  }
  static std::vector<int> List(int n) {
    std::vector<int> out;
    for (int row = 1; row <= FilledRowCount(n); ++row) out.push_back(PressScore(n, row));
    return out;
  }
};

TEST_F(PressScoresTest, PlacesThenEveryScoreAtTheThreshold) {
  Games(1, {{279, 1}, {268, 2}, {257, 3}, {251, 4}, {249, 5}});
  const struct {
    int places, threshold;
    std::vector<int> games;
  } cases[] = {{3, 250, {279, 268, 257, 251}},
               {3, 0, {279, 268, 257}},
               {2, 260, {279, 268}},
               {5, 300, {279, 268, 257, 251, 249}}};
  for (const auto& c : cases) {
    BuildPressScoreLists(c.places, 0, 1, 0, c.threshold);
    EXPECT_EQ(c.games, List(1)) << c.places << " places from " << c.threshold;
  }
}

TEST_F(PressScoresTest, ADivisionTakesItsOwnBowlersWithEqualScoresInIdOrder) {
  for (int id = 1; id <= 4; ++id) {
    TBowlerRec b;
    b.Set(bowler::ID, static_cast<std::int16_t>(id));
    b.Set(bowler::Division, static_cast<std::uint8_t>(id == 3 ? 2 : 1));
    SetNameIndexEntry(b);
  }
  Games(1, {{230, 4}, {210, 3}});
  Games(2, {{230, 1}, {200, 2}});
  BuildPressScoreLists(3, 1, 0, 0, 0);
  EXPECT_EQ((std::vector<int>{230, 230, 200}), List(1));
  EXPECT_EQ(1, StyleReport().Lists[0][0]) << "equal scores in bowler-ID order";
  EXPECT_EQ(4, StyleReport().Lists[0][1]);
  EXPECT_EQ(2, StyleReport().Lists[0][2]) << "bowler 3 bowls in division 2";
}

TEST(RankingKeys, SortHigherScoresFirstAndReadBack) {
  const TRankingKey k{257, 42, 3, 7};
  EXPECT_EQ("9743\t0042\t3\t07", RankingKey(k));
  const TRankingKey back = ParseRankingKey(RankingKey(k));
  EXPECT_EQ(257, back.Score);
  EXPECT_EQ(42, back.BowlerID);
  EXPECT_EQ(3, back.List);
  EXPECT_EQ(7, back.Division);
  EXPECT_LT(RankingKey({300, 9, 1, 1}), RankingKey({299, 1, 1, 1}));
}

TEST_F(PressScoresTest, FourEntriesAcrossBecomeSixPlacesWithTheFourthLast) {
  Games(1, {{279, 1}, {268, 2}, {257, 3}, {251, 4}});
  BuildPressScoreLists(4, 0, 1, 0, 0);
  EXPECT_EQ(6, MoveLastRowToEnd(1, FilledRowCount(1)));
  std::vector<int> ids;
  for (std::size_t i = 0; i < 6; ++i) ids.push_back(StyleReport().Lists[0][i]);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 0, 0, 4}), ids);
}

}  // namespace
}  // namespace nrx
