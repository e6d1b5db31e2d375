#include "compute/bowler_summary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "compute/league_tables.h"
#include "league/rosters/award_work_table.h"

namespace nrx {
namespace {

// Offsets of the bowler record: block k of 95 bytes at 657 + 95 k; 9 this week, 11 the
// season, 12 the report block.
constexpr std::size_t kWeek = 1512;
constexpr std::size_t kSeason = 1702;
constexpr std::size_t kReport = 1797;

struct TInput {
  char status = ' ';
  std::uint8_t team = 1;
  std::uint8_t homeTeam = 0;
  std::string firstName = "John";
  std::int32_t pointsWon = 0;  // report block, hundredths
  std::int32_t pointsLost = 0;
  std::int32_t reportPins = 0;
  std::int32_t reportGames = 30;
  std::int32_t seasonGames = 30;
  std::int16_t established = 150;
  float average = 160.0f;
};

TBowlerRec MakeBowler(const TInput& in) {
  TBowlerRec b;
  b.Set(At<std::int16_t>{0}, std::int16_t{7});
  b.Set(At<std::uint8_t>{36}, in.team);
  b.Set(At<char>{41}, in.status);
  b.Set(At<std::uint8_t>{42}, in.homeTeam);
  b.Set(At<std::uint8_t>{56}, std::uint8_t{2});
  b.Set(TextAt{88, 15}, in.firstName);
  b.Set(At<std::uint8_t>{366}, std::uint8_t{2});
  b.Set(At<std::int16_t>{403}, in.established);
  b.Set(At<float>{424}, in.average);
  b.Set(At<std::int32_t>{kReport + 0}, in.pointsWon);
  b.Set(At<std::int32_t>{kReport + 4}, in.pointsLost);
  b.Set(At<std::int32_t>{kReport + 8}, std::int32_t{300});
  b.Set(At<std::int32_t>{kReport + 42}, in.reportPins);
  b.Set(At<std::int32_t>{kReport + 46}, in.reportGames);
  b.Set(At<std::int32_t>{kSeason + 46}, in.seasonGames);
  return b;
}

TLeagueRules MatchPointRules() {
  TLeagueRules r;
  r.Set(At<std::uint16_t>{848}, std::uint16_t{1});  // individual match points
  r.Set(At<std::uint8_t>{2888}, std::uint8_t{1});   // temporary subs eligible
  r.Set(At<std::uint8_t>{2540}, std::uint8_t{1});   // permanent subs eligible
  return r;
}

TEST(BowlerSummary, StatusClassAndExclusion) {
  struct TCase {
    const char* name;
    TInput in;
    std::uint8_t excluded;
    std::uint8_t statusClass;
  } cases[] = {
      {"regular on a team", {.status = ' '}, 0, 1},
      {"quit", {.status = 'Q'}, 1, 2},
      {"not part of the league", {.status = 'X'}, 1, 3},
      {"permanent sub", {.status = 'P'}, 0, 5},
      {"substitute", {.status = 'S'}, 0, 0},
      {"regular without a team", {.status = ' ', .team = 0}, 0, 0},
      {"loaned, on no team here", {.status = 'L', .team = 0, .homeTeam = 3}, 0, 1},
      {"vacancy record", {.status = 'V', .firstName = "Vacant"}, 0, 4},
      {"vacancy of a quitter's place", {.status = 'Q', .firstName = "VACANT"}, 1, 4},
  };
  for (const TCase& c : cases) {
    TBowlerSummary e;
    BuildBowlerSummary(MakeBowler(c.in), MatchPointRules(), e);
    EXPECT_EQ(c.excluded, e.Excluded) << c.name;
    EXPECT_EQ(c.statusClass, e.StatusClass) << c.name;
    EXPECT_EQ(2, e.Division) << c.name;
    EXPECT_EQ(2, e.SexClass) << c.name;
  }
}

TEST(BowlerSummary, PointsInHalfPoints) {
  struct TCase {
    const char* name;
    bool matchPoints;
    std::int16_t pinsPerBonus;
    TInput in;
    std::int16_t key9;
    std::int32_t lost;
    std::int32_t unearned;
    double percent;
  } cases[] = {
      {"20 won, 10 lost", true, 0, {.pointsWon = 2000, .pointsLost = 1000}, 40, 20, 6, 66.6667},
      {"half points", true, 0, {.pointsWon = 250, .pointsLost = 250}, 5, 5, 6, 50.0},
      {"nothing played", true, 0, {}, 0, 0, 6, 0.0},
      {"bonus point per 100 pins",
       true,
       100,
       {.pointsWon = 2000, .pointsLost = 1000, .reportPins = 1050},
       1040,
       20,
       6,
       98.1132},
      {"bonus points beyond 16 bits",
       true,
       1,
       {.pointsWon = 2000, .reportPins = 90000},
       32767,
       0,
       6,
       100.0},
      {"no match points",
       false,
       100,
       {.pointsWon = 2000, .pointsLost = 1000, .reportPins = 1050},
       0,
       0,
       0,
       0.0},
  };
  for (const TCase& c : cases) {
    TLeagueRules r = MatchPointRules();
    if (!c.matchPoints) r.Set(At<std::uint16_t>{848}, std::uint16_t{0});
    r.Set(At<std::int16_t>{2862}, c.pinsPerBonus);
    TBowlerSummary e;
    e.PointsPercent = 12;  // left from an earlier build
    BuildBowlerSummary(MakeBowler(c.in), r, e);
    EXPECT_EQ(c.key9, e.Key(9)) << c.name;
    EXPECT_EQ(c.lost, e.PointsLost) << c.name;
    EXPECT_EQ(c.unearned, e.PointsUnearned) << c.name;
    EXPECT_NEAR(c.percent, e.PointsPercent, 0.0001) << c.name;
  }
}

TEST(BowlerSummary, KeysComeFromTheReportBlockAndThisWeek) {
  TBowlerRec b = MakeBowler({});
  const std::size_t fields[] = {22, 26, 24, 28};  // keys 1-4 and 5-8 in this order
  for (int k = 0; k < 4; ++k) {
    b.Set(At<std::int16_t>{kReport + fields[k]}, static_cast<std::int16_t>(200 + k));
    b.Set(At<std::int16_t>{kWeek + fields[k]}, static_cast<std::int16_t>(100 + k));
    b.Set(At<std::int16_t>{kSeason + fields[k]}, std::int16_t{-1});
  }
  b.Set(At<std::int16_t>{kReport + 67}, std::int16_t{41});
  b.Set(At<std::int16_t>{kReport + 73}, std::int16_t{-32760});
  b.Set(At<std::int16_t>{kWeek + 67}, std::int16_t{-32000});
  b.Set(At<std::int16_t>{kWeek + 73}, std::int16_t{-12});
  TBowlerSummary e;
  BuildBowlerSummary(b, MatchPointRules(), e);
  const std::int16_t expected[14] = {200, 201, 202,  203, 100,    101,    102,
                                     103, 0,   1000, 41,  -32760, -32000, -12};
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(expected[c - 1], e.Key(c)) << "key " << c;
  EXPECT_EQ(160.0f, e.Average);
  EXPECT_EQ(30, e.Games);
}

TEST(BowlerSummary, AverageImprovement) {
  struct TCase {
    const char* name;
    std::int16_t established;
    float average;
    std::int16_t key10;
    std::uint8_t notEligible;
  } cases[] = {
      {"improved", 150, 155.25f, 525, 0},
      {"went down", 150, 147.5f, -250, 0},
      {"truncated toward zero", 150, 149.995f, 0, 0},
      {"no established average", 0, 160.0f, -32760, 1},
  };
  for (const TCase& c : cases) {
    TBowlerSummary e;
    e.NotEligible[9] = 1;
    BuildBowlerSummary(MakeBowler({.established = c.established, .average = c.average}),
                       MatchPointRules(), e);
    EXPECT_EQ(c.key10, e.Key(10)) << c.name;
    EXPECT_EQ(c.notEligible, e.NotEligible[9]) << c.name;
  }
}

TEST(BowlerSummary, EligibilityForLeagueAwards) {
  struct TCase {
    const char* name;
    TInput in;
    std::uint8_t tempSubs, permSubs;
    std::int16_t currentWeek, finalWeek;
    std::uint16_t flags6;
    std::int16_t awardGames;
    std::uint8_t notEligible;
  } cases[] = {
      {"regular, enough games", {}, 0, 0, 10, 30, 0, 54, 0},
      {"substitute without sub awards", {.status = 'S'}, 0, 1, 10, 30, 0, 0, 1},
      {"temporary sub with sub awards", {.status = 'T'}, 1, 0, 10, 30, 0, 0, 0},
      {"bowler without a team", {.team = 0}, 1, 0, 10, 30, 0, 0, 1},
      {"permanent sub without its awards", {.status = 'P'}, 1, 0, 10, 30, 0, 0, 1},
      {"vacancy", {.firstName = "vacant"}, 1, 1, 10, 30, 0, 0, 1},
      // 20 weeks of 3 games left and 30 bowled: 90 games at most.
      {"cannot reach the award games", {}, 1, 1, 10, 30, 0, 91, 1},
      {"can just reach them", {}, 1, 1, 10, 30, 0, 90, 0},
      {"unless the league waives it", {}, 1, 1, 10, 30, 0x0002, 91, 0},
      {"season over, short", {}, 1, 1, 30, 30, 0x0002, 31, 1},
      {"season over, enough", {}, 1, 1, 30, 30, 0, 30, 0},
  };
  for (const TCase& c : cases) {
    TLeagueRules r = MatchPointRules();
    r.Set(At<std::uint8_t>{2888}, c.tempSubs);
    r.Set(At<std::uint8_t>{2540}, c.permSubs);
    r.Set(At<std::int16_t>{2}, c.currentWeek);
    r.Set(At<std::int16_t>{821}, c.finalWeek);
    r.Set(At<std::uint16_t>{836}, std::uint16_t{3});
    r.Set(At<std::uint16_t>{3725}, c.flags6);
    r.Set(At<std::int16_t>{2886}, c.awardGames);
    TBowlerSummary e;
    BuildBowlerSummary(MakeBowler(c.in), r, e);
    EXPECT_EQ(c.notEligible, e.NotLeagueAwardEligible) << c.name;
  }
}

TEST(BowlerSummary, ShortOfGamesForTheHighAverage) {
  for (std::int32_t games : {20, 21, 22}) {
    TLeagueRules r = MatchPointRules();
    r.Set(At<std::uint8_t>{5265}, std::uint8_t{21});
    TBowlerSummary e;
    BuildBowlerSummary(MakeBowler({.reportGames = games}), r, e);
    EXPECT_EQ(games < 21 ? 1 : 0, e.ShortOfGames()) << games << " games";
  }
}

TEST(BowlerSummary, RefreshWritesTheEntryOfTheBowlersId) {
  ClearStandingsRows();
  TBowlerRec b = MakeBowler({});
  EXPECT_TRUE(RefreshBowlerSummary(b));
  EXPECT_EQ(0, LeagueTables().Summary[7].Excluded);
  EXPECT_EQ(1, LeagueTables().Summary[6].Excluded);
  b.Set(At<std::int16_t>{0}, std::int16_t{1001});
  EXPECT_FALSE(RefreshBowlerSummary(b));
  b.Set(At<std::int16_t>{0}, std::int16_t{-1});
  EXPECT_FALSE(RefreshBowlerSummary(b));
}

TEST(LeagueTables, ResetExcludesEveryBowlerAndRestoresIdentityOrder) {
  TLeagueTables& t = LeagueTables();
  for (auto& s : t.Summary) {
    s = TBowlerSummary{};
    s.Excluded = 0;
    s.Division = 3;
    s.PointsLost = 9;
    s.PointsPercent = 50;
    s.Keys.fill(77);
    s.NotEligible.fill(1);
    s.SexClass = 2;
    s.StatusClass = 1;
    s.Average = 180;
  }
  for (auto& row : t.Rows) {
    row.ByeOrDraw = 0;
    row.RecordNumber = 9;
    row.PeriodPointsWon = 1234;
    row.PeriodPointsLost = 55;
    row.WinPercent = 66;
    row.ColumnKey.fill(99);
    row.NotEligible.fill(1);
    row.PlaceByColumn9 = 4;
    row.PlaceByColumn10 = 5;
    row.PlaceColumnTeam.fill(42);
    row.PlacePointsDoubled = 1600;
    row.GameFlags.fill(3);
  }
  for (auto& list : t.TeamOrder) list.fill(5);
  for (auto& list : t.BowlerOrder.Lists) list.fill(5);

  ClearStandingsRows();

  for (int n : {0, 1, 500, 1000}) {
    const TBowlerSummary& s = t.Summary[static_cast<std::size_t>(n)];
    EXPECT_EQ(1, s.Excluded) << "bowler " << n;
    EXPECT_EQ(0, s.Division) << "bowler " << n;
    EXPECT_EQ(0, s.PointsLost) << "bowler " << n;
    EXPECT_EQ(0.0, s.PointsPercent) << "bowler " << n;
    EXPECT_EQ(0, s.Key(1)) << "bowler " << n;
    EXPECT_EQ(0, s.Key(14)) << "bowler " << n;
    EXPECT_EQ(0, s.NotEligible[13]) << "bowler " << n;
    EXPECT_EQ(0, s.SexClass) << "bowler " << n;
    EXPECT_EQ(1, s.ShortOfGames()) << "bowler " << n << ": column 15 is not reset";
    EXPECT_EQ(180.0f, s.Average) << "bowler " << n;
    for (const auto& list : t.BowlerOrder.Lists) EXPECT_EQ(n, list[static_cast<std::size_t>(n)]);
  }
  for (int i : {0, 1, 200}) {
    const TStandingRow& row = t.Rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(1, row.ByeOrDraw) << "team " << i;
    EXPECT_EQ(0, row.RecordNumber) << "team " << i;
    EXPECT_EQ(0, row.PeriodPointsLost) << "team " << i;
    EXPECT_EQ(0.0f, row.WinPercent) << "team " << i;
    EXPECT_EQ(0, row.ColumnKey[8]) << "team " << i << ", column 9";
    EXPECT_EQ(0, row.NotEligible[8]) << "team " << i;
    EXPECT_EQ(0, row.PlaceByColumn9) << "team " << i;
    EXPECT_EQ(0, row.PlacePointsDoubled) << "team " << i;
    for (int c = 1; c <= 7; ++c) {
      EXPECT_EQ(c, row.PlaceColumnTeam[static_cast<std::size_t>(c - 1)]) << "team " << i;
      EXPECT_EQ(0, row.GameFlags[static_cast<std::size_t>(c - 1)]) << "team " << i;
    }
    // Kept through the reset.
    EXPECT_EQ(1234, row.PeriodPointsWon) << "team " << i;
    EXPECT_EQ(99, row.ColumnKey[9]) << "team " << i << ", column 10";
    EXPECT_EQ(5, row.PlaceByColumn10) << "team " << i;
    for (const auto& list : t.TeamOrder) EXPECT_EQ(i, list[static_cast<std::size_t>(i)]);
  }
}

TEST(AwardWorkTable, ResetKeepsOnlyTheKeptBytes) {
  TAwardWorkTable& t = AwardWorkTable();
  t.Count = 12;
  for (TAwardWorkEntry& e : t.Entries) {
    e.BowlerID = 5;
    e.Age = 6;
    e.SexClass = 6;
    e.CountingWeek.fill(6);
    e.Series.fill(7);
    e.Average.fill(7);
    e.Handicap.fill(7);
    e.SortKey.fill(7);
    e.Mark.fill(8);
    e.Division = {9, 10};
    e.YouthFlags = 11;
  }
  ClearBowlerWorkTable();
  EXPECT_EQ(0, t.Count);
  for (std::size_t n : {std::size_t{0}, std::size_t{1000}}) {
    const TAwardWorkEntry& e = t.Entries[n];
    EXPECT_EQ(0, e.BowlerID) << n;
    EXPECT_EQ(0, e.Age) << n;
    EXPECT_EQ(0, e.SexClass) << n;
    EXPECT_EQ((std::array<std::uint8_t, 2>{}), e.CountingWeek) << n;
    EXPECT_EQ((std::array<std::int16_t, 4>{}), e.Series) << n;
    EXPECT_EQ((std::array<std::int16_t, 2>{}), e.Average) << n;
    EXPECT_EQ((std::array<std::int16_t, 2>{}), e.Handicap) << n;
    EXPECT_EQ((std::array<std::int16_t, 2>{}), e.SortKey) << n;
    EXPECT_EQ((std::array<std::uint8_t, 2>{}), e.Mark) << n;
    EXPECT_EQ((std::array<std::uint8_t, 2>{9, 10}), e.Division) << n;
    EXPECT_EQ(3, e.YouthFlags) << n;
  }
}

}  // namespace
}  // namespace nrx
