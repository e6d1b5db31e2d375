#include "compute/standings_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "compute/results_lines.h"
#include "foundation/dates.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/league_fixture.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

struct TTeamRow {
  std::int32_t key;  // the column key of the column under test
  std::int32_t sortKey;
  float percent;
  std::uint8_t bye;
  std::int16_t division;
  std::int32_t reportSortKey = kSameSortKey;  // column 10's tie-break, when not sortKey
  static constexpr std::int32_t kSameSortKey = -999999;
};

class TeamRankingTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Reset();
  }
  static void Reset() {
    OpenLeague().Rules.Clear();
    LeagueTables() = TLeagueTables{};
    ClearStandingsRows();
  }
  void TearDown() override {
    LeagueTables() = TLeagueTables{};
    OpenLeague().Rules.Clear();
    PortsTest::TearDown();
  }

  // Rows 1..n; `column`'s key and its tie-break key as given.
  static void SetRows(int column, const std::vector<TTeamRow>& rows) {
    OpenLeague().Rules.Set(rules::NumTeams, static_cast<std::uint16_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      TStandingRow& r = LeagueTables().Rows[i + 1];
      r.ColumnKey[static_cast<std::size_t>(column - 1)] = rows[i].key;
      r.SeasonSortKey = r.ReportSortKey = rows[i].sortKey;
      if (rows[i].reportSortKey != TTeamRow::kSameSortKey) r.ReportSortKey = rows[i].reportSortKey;
      r.WinPercent = rows[i].percent;
      r.ByeOrDraw = rows[i].bye;
      r.Division = rows[i].division;
    }
  }
  static std::vector<int> Order(int column) {
    std::vector<int> order;
    const int n = OpenLeague().Rules.Get(rules::NumTeams);
    for (int p = 1; p <= n; ++p)
      order.push_back(LeagueTables().TeamOrder[static_cast<std::size_t>(column - 1)]
                                              [static_cast<std::size_t>(p)]);
    return order;
  }
  static std::vector<int> Places(int column) {
    std::vector<int> places;
    const int n = OpenLeague().Rules.Get(rules::NumTeams);
    for (int t = 1; t <= n; ++t) {
      const TStandingRow& r = LeagueTables().Rows[static_cast<std::size_t>(t)];
      places.push_back(column == 9 ? r.PlaceByColumn9 : r.PlaceByColumn10);
    }
    return places;
  }
};

TEST_F(TeamRankingTest, TieRulesOfTheStandings) {
  struct Case {
    const char* name;
    int column;
    bool byPercentage;
    std::vector<TTeamRow> rows;
    std::vector<int> previous;  // column 10's order from the previous ranking (empty: as reset)
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      // Equal part points: the higher report sort key goes first.
      {"points, then sort key",
       10,
       false,
       {{500, 0, 0, 0, 1}, {700, 10, 0, 0, 1}, {700, 20, 0, 0, 1}, {300, 0, 0, 0, 1}},
       {},
       {3, 2, 1, 4}},
      // Column 9 breaks ties by the season's sort key, column 10 by the report's.
      {"season sort key",
       9,
       false,
       {{700, 10, 0, 0, 1, 30}, {700, 20, 0, 0, 1, 10}, {700, 5, 0, 0, 1, 20}},
       {},
       {2, 1, 3}},
      {"report sort key",
       10,
       false,
       {{700, 10, 0, 0, 1, 30}, {700, 20, 0, 0, 1, 10}, {700, 5, 0, 0, 1, 20}},
       {},
       {1, 3, 2}},
      // Still equal after the sort key: the previous ranking's order stands.
      {"previous order",
       10,
       false,
       {{100, 5, 0, 0, 1}, {100, 5, 0, 0, 1}, {100, 5, 0, 0, 1}, {100, 5, 0, 0, 1}},
       {3, 1, 4, 2},
       {3, 1, 4, 2}},
      // Column 9 starts from team-number order every time.
      {"column 9 from team order",
       9,
       false,
       {{100, 5, 0, 0, 1}, {100, 5, 0, 0, 1}, {100, 5, 0, 0, 1}, {100, 5, 0, 0, 1}},
       {3, 1, 4, 2},
       {1, 2, 3, 4}},
      // By percentage the points key is not looked at.
      {"by percentage",
       9,
       true,
       {{900, 0, 40.0f, 0, 1}, {100, 0, 75.0f, 0, 1}, {500, 3, 50.0f, 0, 1}, {500, 4, 50.0f, 0, 1}},
       {},
       {2, 4, 3, 1}},
      // A bye with the best game stays below every real team; byes keep their order.
      {"bye sinks",
       1,
       false,
       {{200, 0, 0, 0, 1}, {300, 0, 0, 1, 1}, {250, 0, 0, 0, 1}, {290, 0, 0, 1, 1}},
       {},
       {3, 1, 2, 4}},
  };
  for (const Case& c : cases) {
    Reset();
    SetRows(c.column, c.rows);
    for (std::size_t p = 0; p < c.previous.size(); ++p)
      for (auto& list : LeagueTables().TeamOrder)
        list[p + 1] = static_cast<std::int16_t>(c.previous[p]);
    RankTeamStandings(c.byPercentage);
    EXPECT_EQ(c.order, Order(c.column)) << c.name;
  }
}

TEST_F(TeamRankingTest, PlacesCountWithinDivisionsWhenStandingsAreByDivision) {
  // Part points 400, 300, 200, 100 for teams 1..4; teams 1 and 3 in division 2.
  SetRows(10, {{400, 0, 0, 0, 2}, {300, 0, 0, 0, 1}, {200, 0, 0, 0, 2}, {100, 0, 0, 0, 1}});
  RankTeamStandings(false);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Places(10)) << "one division for all";
  OpenLeague().Rules.Set(rules::DivisionFlags, std::uint8_t{0x01});
  RankTeamStandings(false);
  EXPECT_EQ((std::vector<int>{1, 1, 2, 2}), Places(10)) << "by division";
}

TEST_F(TeamRankingTest, OneTeamIsFirstInBothColumns) {
  SetRows(9, {{0, 0, 0, 0, 1}});
  RankTeamStandings(false);
  EXPECT_EQ(std::vector<int>{1}, Places(9));
  EXPECT_EQ(std::vector<int>{1}, Places(10));
}

// Every bowler column comes out as a stable sort of the listed order by the column's
// key, highest first: ties keep the order the list came in, the 16-bit keys' extremes
// and both signs sort by value.
TEST(BowlerColumnSortTest, ColumnsAreStableByTheirKeyHighestFirst) {
  struct Case {
    const char* name;
    int count;
    std::vector<std::int16_t> keys;  // taken in turn, bowler by bowler
  };
  const Case cases[] = {
      {"ties everywhere", 900, {0, 1, 0, 2, 1, 0}},
      {"extremes and signs", 300, {-32768, 32767, -1, 0, 1, 255, 256, -256, -257, 32767, -32768}},
      {"bytes that differ only high or low",
       600,
       {0x0100, 0x0001, 0x0101, 0x00FF, 0x01FF, -0x0100}},
      {"one bowler", 1, {7}},
      {"the most bowlers", kMaxBowlerID, {300, 299, 300, -5, 0, 1000, 299}},
  };
  for (const Case& c : cases) {
    for (const bool byPercentage : {false, true}) {
      LeagueTables() = TLeagueTables{};
      TLeagueTables& t = LeagueTables();
      std::size_t k = 0;
      for (int id = 1; id <= c.count; ++id) {
        TBowlerSummary& e = t.Summary[static_cast<std::size_t>(id)];
        for (int col = 1; col <= 14; ++col) e.Key(col) = c.keys[k++ % c.keys.size()];
        e.Average = static_cast<float>(c.keys[k++ % c.keys.size()]) / 7.0f;
        e.PointsPercent = static_cast<double>(c.keys[k++ % c.keys.size()]) / 3.0;
      }
      // A listed order that is not the IDs' own: odd IDs, then even IDs from the top.
      std::vector<std::int16_t> listed;
      for (int id = 1; id <= c.count; id += 2) listed.push_back(static_cast<std::int16_t>(id));
      for (int id = c.count - (c.count % 2); id >= 2; id -= 2)
        listed.push_back(static_cast<std::int16_t>(id));
      t.BowlerOrder.Count = static_cast<std::int16_t>(c.count);
      for (int col = 1; col <= 15; ++col) {
        auto& list = t.BowlerOrder.Lists[static_cast<std::size_t>(col - 1)];
        std::copy(listed.begin(), listed.end(), list.begin() + 1);
        SortBowlerColumn(col, byPercentage);
        auto key = [&](std::int16_t id) {
          const TBowlerSummary& e = t.Summary[static_cast<std::size_t>(id)];
          return col == 15                  ? static_cast<double>(e.Average)
                 : col == 9 && byPercentage ? e.PointsPercent
                                            : static_cast<double>(e.Key(col));
        };
        std::vector<std::int16_t> expected = listed;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](std::int16_t a, std::int16_t b) { return key(a) > key(b); });
        const std::vector<std::int16_t> got(list.begin() + 1, list.begin() + 1 + c.count);
        EXPECT_EQ(expected, got) << c.name << ", column " << col << (byPercentage ? ", %" : "");
      }
    }
  }
  LeagueTables() = TLeagueTables{};
}

// Birthdays need the bowlers' records: a league folder with a few bowlers.
class BirthdayListTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    LeagueTables() = TLeagueTables{};
    ClearStandingsRows();
    RankingTables() = TRankingTables{};
    // Weekly from 4 September 2023; week 17 is 25 December.
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate,
                                                          std::int32_t{45173 + 7 * (w - 1)});
  }
  void TearDown() override {
    LeagueTables() = TLeagueTables{};
    RankingTables() = TRankingTables{};
    LeagueFixture::TearDown();
  }

  // Writes a bowler with a birthday (0 none) and lists it in the summary table.
  std::int16_t Add(const std::string& first, std::int32_t birthday) {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    b.Set(bowler::FirstName, first);
    b.Set(bowler::LastName, "Test");
    b.Set(bowler::TeamNumber, std::uint8_t{1});
    b.Set(bowler::Birthday, birthday);
    EXPECT_EQ(0, WriteBowler(1, 0)) << first;
    const std::int16_t id = b.Get(bowler::ID);
    LeagueTables().Summary[static_cast<std::size_t>(id)].Excluded = 0;
    return id;
  }

  static std::int32_t Day(int y, unsigned m, unsigned d) { return DateToDayNumber(y, m, d); }
};

TEST_F(BirthdayListTest, ListIsInCalendarOrderWithTheUnknownLast) {
  const std::int16_t noDate = Add("Nora", 0);
  const std::int16_t march = Add("Mark", Day(1970, 3, 5));
  const std::int16_t vacant = Add("Vacant", Day(1980, 1, 1));
  const std::int16_t january = Add("Jan", Day(1965, 1, 20));
  RankBowlerLists(false);
  const TBirthdayList& b = RankingTables().BirthdayList;
  ASSERT_EQ(3, b.IDs[0]) << "a vacancy has no birthday in the list";
  EXPECT_EQ(january, b.IDs[1]);
  EXPECT_EQ(31 + 20, b.Keys[1]);
  EXPECT_EQ(march, b.IDs[2]);
  EXPECT_EQ(noDate, b.IDs[3]);
  EXPECT_EQ(kNoBirthdayKey, b.Keys[3]);
  EXPECT_EQ(kBirthdayFillerKey, b.Keys[4]);
  EXPECT_EQ(0, b.IDs[4]);
  (void)vacant;
}

TEST_F(BirthdayListTest, WindowHoldsTheBirthdaysAroundTheWeek) {
  const std::int16_t earlyDec = Add("Dee", Day(1970, 12, 1));
  const std::int16_t lateDec = Add("Eve", Day(1971, 12, 20));
  const std::int16_t jan3 = Add("Jan", Day(1972, 1, 3));
  const std::int16_t jan15 = Add("Ian", Day(1973, 1, 15));
  const std::int16_t nov1 = Add("Nov", Day(1974, 11, 1));
  struct Case {
    const char* name;
    int week;
    std::vector<std::int16_t> ids;
  };
  const Case cases[] = {
      // Week 10 is 6 November: from 23 October (week 8) to 20 November (week 12).
      {"autumn", 10, {nov1}},
      // Week 17 is 25 December: from 11 December to 8 January, over New Year.
      {"over new year", 17, {lateDec, jan3}},
  };
  for (const Case& c : cases) {
    OpenLeague().Rules.Set(rules::CurrentWeek, static_cast<std::int16_t>(c.week));
    RankBowlerLists(false);
    EXPECT_EQ(c.ids, BirthdayWindowIDs()) << c.name;
  }
  (void)earlyDec;
  (void)jan15;
}

// A bowler whose birthday is not entered has no age and no birthday coming up, whatever
// week it is: late in the year every real birthday lies before the week, and only the
// bowlers without one are left after it.
TEST_F(BirthdayListTest, ABowlerWithoutABirthdayHasNoAgeAndNoBirthdayComingUp) {
  Add("Nora", 0);
  Add("Mark", Day(1970, 3, 5));
  Add("Otto", 0);
  for (int week : {1, 10, 17, 30}) {
    OpenLeague().Rules.Set(rules::CurrentWeek, static_cast<std::int16_t>(week));
    RankBowlerLists(false);
    const TBirthdayPage page = BirthdayLines();
    ASSERT_EQ(3u, page.Lines.size()) << week;
    EXPECT_EQ(0u, page.Lines[0].Text.find(" Mark Test\t")) << week;
    for (std::size_t i = 1; i < 3; ++i) {
      const TBirthdayLine& l = page.Lines[i];
      EXPECT_EQ(l.Text.find('\t') + 1, l.Text.rfind('\t')) << "no age: " << l.Text;
      EXPECT_FALSE(l.Upcoming) << week << ": " << l.Text;
      EXPECT_NE(" <---<<< Up Coming Birthdays! ", l.Note) << week << ": " << l.Text;
    }
  }
}

}  // namespace
}  // namespace nrx
