#include "compute/high_score_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "compute/league_tables.h"
#include "compute/standings_ranking.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

// One bowler of the summary table: the keys of the columns given, the rest 0.
struct TBowler {
  std::map<int, std::int16_t> keys;
  float average = 180;
  std::uint8_t statusClass = 1;
  std::uint8_t sex = 1;
};

class HighScoreSelectionTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    OpenLeague().Rules.Clear();
    LeagueTables() = TLeagueTables{};
    ClearStandingsRows();
    HighScoreResultLists() = THighScoreResultLists{};
  }
  void TearDown() override {
    LeagueTables() = TLeagueTables{};
    HighScoreResultLists() = THighScoreResultLists{};
    OpenLeague().Rules.Clear();
    PortsTest::TearDown();
  }

  static TLeagueRules& R() { return OpenLeague().Rules; }

  // Bowlers 1..n, listed and ordered in every column.
  static void SetBowlers(const std::vector<TBowler>& bowlers) {
    const int n = static_cast<int>(bowlers.size());
    R().Set(rules::NextBowlerID, static_cast<std::int16_t>(n + 1));
    R().Set(rules::HighAverageGames, std::uint8_t{21});
    TLeagueTables& t = LeagueTables();
    for (int id = 1; id <= n; ++id) {
      const TBowler& b = bowlers[static_cast<std::size_t>(id - 1)];
      TBowlerSummary& e = t.Summary[static_cast<std::size_t>(id)];
      e.Excluded = 0;
      e.Keys.fill(0);
      for (const auto& [c, v] : b.keys) e.Key(c) = v;
      e.Average = b.average;
      e.StatusClass = b.statusClass;
      e.SexClass = b.sex;
      e.Games = 30;
      for (auto& list : t.BowlerOrder.Lists)
        list[static_cast<std::size_t>(id)] = static_cast<std::int16_t>(id);
    }
    t.BowlerOrder.Count = static_cast<std::int16_t>(n);
    for (int c = 1; c <= 15; ++c) SortBowlerColumn(c, false);
  }

  // The entries of list k, or the scores kept beside them.
  static std::vector<int> Entries(int k, bool scores) {
    std::vector<int> out;
    const THighScoreResultList& l = HighScoreResultLists()[static_cast<std::size_t>(k - 1)];
    for (std::size_t p = 1; p <= kHighScoreListLength && l.IDs[p] != 0; ++p)
      out.push_back(scores ? l.Values[p] : l.IDs[p]);
    return out;
  }
  static std::vector<int> List(int k) { return Entries(k, false); }
  static std::vector<int> Scores(int k) { return Entries(k, true); }

  static int SelectBowlers(int count, int c1, int c2, int c3, int c4, std::uint8_t priority) {
    return SelectHighScoreEntries(count, 0, 0, c1, c2, c3, c4, false, priority, true, true, true);
  }
};

TEST_F(HighScoreSelectionTest, TieRulesCountPlaces) {
  // Scratch games 250, 250, 240.
  SetBowlers({{{{1, 250}}}, {{{1, 250}}}, {{{1, 240}}}});
  ResetAwardEligibility();
  struct Case {
    std::uint8_t tieRule;
    int place;
    std::vector<int> holders;
  };
  const Case cases[] = {
      {0, 1, {1, 2}}, {0, 2, {3}}, {0, 3, {}},   // share: places 1, 1, 2
      {1, 1, {1, 2}}, {1, 2, {}},  {1, 3, {3}},  // occupy: places 1, 1, 3
  };
  for (const Case& c : cases) {
    R().Set(rules::BowlerTieRule, c.tieRule);
    EXPECT_EQ(c.holders, FindBowlersAtPlace(c.place, 1, 0, 0))
        << "tie rule " << int{c.tieRule} << ", place " << c.place;
  }
}

TEST_F(HighScoreSelectionTest, OneOnlyPriorityMovesTheNextBowlerUp) {
  // Columns: 1 SG, 2 HG, 3 SS, 4 HS.
  SetBowlers({
      {{{1, 280}, {2, 300}, {3, 750}, {4, 800}}},  // 1 leads SG, SS and HS
      {{{1, 270}, {2, 290}, {3, 700}, {4, 760}}},
      {{{1, 250}, {2, 310}, {3, 720}, {4, 770}}},  // 3 leads HG
      {{{1, 240}, {2, 280}, {3, 690}, {4, 790}}},
  });
  R().Set(rules::BowlerTieRule, std::uint8_t{1});
  // "All awards": every list has its own leader.
  EXPECT_EQ(1, SelectBowlers(1, 1, 3, 2, 4, 0));
  EXPECT_EQ(std::vector<int>{1}, List(1));
  EXPECT_EQ(std::vector<int>{1}, List(2));
  EXPECT_EQ(std::vector<int>{3}, List(3));
  EXPECT_EQ(std::vector<int>{1}, List(4));

  // "One only: SG, SS, HG, HS": 1 takes SG; SS goes to the best remaining (3, 720),
  // HG to the best of 2 and 4 (2, 290), HS to the one left (4).
  R().Set(rules::BowlerSeasonPriority, std::uint8_t{2});
  EXPECT_EQ(1, SelectBowlers(1, 1, 3, 2, 4, 2));
  EXPECT_EQ(std::vector<int>{1}, List(1));
  EXPECT_EQ(std::vector<int>{3}, List(2));
  EXPECT_EQ(std::vector<int>{2}, List(3));
  EXPECT_EQ(std::vector<int>{4}, List(4));
  EXPECT_EQ(3, HighScoreResultLists()[1].Column);

  // "One only: SS, SG, HS, HG" puts the lists in its own order: SS, SG, HS, HG.
  R().Set(rules::BowlerSeasonPriority, std::uint8_t{1});
  SelectBowlers(1, 1, 3, 2, 4, 1);
  EXPECT_EQ(std::vector<int>{1}, List(1)) << "SS";
  EXPECT_EQ(std::vector<int>{2}, List(2)) << "SG";
  EXPECT_EQ(std::vector<int>{4}, List(3)) << "HS";
  EXPECT_EQ(std::vector<int>{3}, List(4)) << "HG";
}

TEST_F(HighScoreSelectionTest, TiesAtTheLastPlaceExtendTheList) {
  SetBowlers(
      {{{{1, 250}, {9, 40}}}, {{{1, 240}, {9, 30}}}, {{{1, 240}, {9, 30}}}, {{{1, 230}, {9, 30}}}});
  R().Set(rules::BowlerTieRule, std::uint8_t{1});
  EXPECT_EQ(3, SelectBowlers(2, 1, 9, -1, 0, 0));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), List(1)) << "game: every tied bowler";
  EXPECT_EQ((std::vector<int>{250, 240, 240}), Scores(1));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), List(2)) << "points: one tie beyond the count";
  EXPECT_EQ(std::vector<int>{}, List(3));
}

TEST_F(HighScoreSelectionTest, StatusSexAndAwardEligibilityFilterTheList) {
  SetBowlers({{{{1, 290}}, 180, 5, 1},  // permanent substitute
              {{{1, 280}}, 180, 1, 2},  // a woman
              {{{1, 270}}, 180, 0, 1},  // substitute
              {{{1, 260}}, 180, 1, 1},
              {{{1, 0}}, 180, 1, 1}});  // no game: not eligible
  struct Case {
    const char* name;
    int sex;
    bool permanent, temporary;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"regulars only", 0, false, false, {2, 4}},
      {"men, with substitutes", 1, true, true, {1, 3, 4}},
  };
  for (const Case& c : cases) {
    SelectHighScoreEntries(10, 0, c.sex, 1, 0, 0, 0, false, 0, c.permanent, c.temporary, true);
    EXPECT_EQ(c.ids, List(1)) << c.name;
    EXPECT_EQ(c.sex, HighScoreResultLists()[0].Sex) << c.name;
  }
}

TEST_F(HighScoreSelectionTest, HighAverageBowlerCanBeLeftOutOfGameAwards) {
  SetBowlers({{{{1, 250}}, 190}, {{{1, 260}}, 210}, {{{1, 240}}, 200}});
  EXPECT_EQ(2, FindNthEligibleBowler(15, 1, 0, 0));
  SelectBowlers(5, 1, 0, 0, 0, 0);
  EXPECT_EQ((std::vector<int>{2, 1, 3}), List(1));
  R().Set(rules::HighAverageExcluded, std::uint8_t{1});
  SelectBowlers(5, 1, 0, 0, 0, 0);
  EXPECT_EQ((std::vector<int>{1, 3}), List(1));
}

TEST_F(HighScoreSelectionTest, LeastChangeListRunsUpColumnTen) {
  // Improvements in hundredths; bowler 4 has no entering average.
  SetBowlers({{{{10, 500}}}, {{{10, -200}}}, {{{10, 100}}}, {{{10, -32760}}}});
  SelectBowlers(3, 16, 0, 0, 0, 0);
  EXPECT_EQ((std::vector<int>{2, 3, 1}), List(1));
  EXPECT_EQ((std::vector<int>{0, 0, 0}), Scores(1)) << "an improvement is no score";
  // When every bowler has an entering average the list starts with column 10's last.
  SetBowlers({{{{10, 500}}}, {{{10, -200}}}, {{{10, 100}}}});
  SelectBowlers(1, 16, 0, 0, 0, 0);
  EXPECT_EQ(std::vector<int>{2}, List(1));
}

TEST_F(HighScoreSelectionTest, TheMostImprovedListLeavesOutBowlersWithoutAnEstablishedAverage) {
  // Bowlers 1 and 3 are short of the games that establish an average.
  SetBowlers({{{{10, kNoImprovement}}}, {{{10, -500}}}, {{{10, kNoImprovement}}}, {{{10, 250}}}});
  SelectBowlers(3, 10, 0, 0, 0, 0);
  EXPECT_EQ((std::vector<int>{4, 2}), List(1));
}

TEST_F(HighScoreSelectionTest, TeamListsTakeTiesAndSkipOtherDivisions) {
  R().Set(rules::NumTeams, std::uint16_t{4});
  const std::int32_t games[] = {250, 240, 240, 230};
  const std::int16_t divisions[] = {1, 1, 2, 1};
  for (int t = 1; t <= 4; ++t) {
    TStandingRow& r = LeagueTables().Rows[static_cast<std::size_t>(t)];
    r.ByeOrDraw = 0;
    r.ColumnKey[0] = games[t - 1];
    r.Division = divisions[t - 1];
  }
  RankTeamStandings(false);
  EXPECT_EQ(3, SelectHighScoreEntries(2, 0, 0, 1, -1, -1, -1, true, 0, false, false, false));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), List(1));
  EXPECT_EQ((std::vector<int>{250, 240, 240}), Scores(1));
  SelectHighScoreEntries(2, 1, 0, 1, -1, -1, -1, true, 0, false, false, false);
  EXPECT_EQ((std::vector<int>{1, 2}), List(1)) << "division 1";
}

}  // namespace
}  // namespace nrx
