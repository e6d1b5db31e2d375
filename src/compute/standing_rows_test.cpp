#include "compute/standing_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "compute/league_tables.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

// Writes little-endian values at the team record offsets of the file layout.
void Put8(TTeamRec& t, std::size_t off, std::uint8_t v) {
  t.bytes[off] = v;
}
void Put16(TTeamRec& t, std::size_t off, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  t.bytes[off] = static_cast<std::uint8_t>(u & 0xFF);
  t.bytes[off + 1] = static_cast<std::uint8_t>(u >> 8);
}
void Put32(TTeamRec& t, std::size_t off, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) t.bytes[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

class StandingRowsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    OpenLeague().Rules.Clear();
    LeagueTables() = TLeagueTables{};
  }
  void TearDown() override {
    LeagueTables() = TLeagueTables{};
    OpenLeague().Rules.Clear();
    PortsTest::TearDown();
  }

  static TLeagueRules& R() { return OpenLeague().Rules; }
  static const TStandingRow& Row(int t) { return LeagueTables().Rows[static_cast<std::size_t>(t)]; }

  // Team 5 in record 0x0107 with a distinct value in every field the row takes.
  static TTeamRec SampleTeam(char kind) {
    TTeamRec t;
    Put16(t, 0, 0x0107);
    Put8(t, 2, static_cast<std::uint8_t>(kind));
    Put8(t, 35, 3);
    Put16(t, 41, 5);
    Put8(t, 56, 9);
    Put8(t, 1336, 1);
    Put8(t, 1337, 1);
    Put32(t, 2551, 1234);
    // Part-to-date block at 972, season block at 1063, report block at 1154, week at 881.
    Put32(t, 972, 400);
    Put32(t, 976, 200);
    Put32(t, 1063, 600);
    Put32(t, 1067, 300);
    Put32(t, 1071, 50);
    Put16(t, 1063 + 14, 9);
    Put32(t, 1063 + 50, 5000);
    Put32(t, 1063 + 58, 5600);
    Put16(t, 1176, 250);
    Put16(t, 1178, 700);
    Put16(t, 1180, 270);
    Put16(t, 1182, 760);
    Put16(t, 1154 + 14, 7);
    Put32(t, 1154 + 50, 4000);
    Put32(t, 1154 + 58, 4400);
    Put16(t, 1231, 6);
    Put16(t, 1233, 3);
    Put16(t, 903, 210);
    Put16(t, 905, 600);
    Put16(t, 907, 230);
    Put16(t, 909, 660);
    Put16(t, 2175, 598);
    for (int c = 1; c <= 7; ++c)
      Put16(t, 2189 + 2 * static_cast<std::size_t>(c), static_cast<std::int16_t>(800 + c));
    Put8(t, 2261, 0x3F);
    for (std::size_t g = 1; g <= 7; ++g) Put8(t, 2261 + g, static_cast<std::uint8_t>(g));
    return t;
  }
};

TEST_F(StandingRowsTest, RowTakesTheTeamFields) {
  R().Set(rules::LeagueFlags5, std::uint8_t{0x08});
  PostTeamStandingRow(SampleTeam(' '));
  const TStandingRow& r = Row(5);
  EXPECT_EQ(7, r.RecordNumber);
  EXPECT_EQ(0, r.ByeOrDraw);
  EXPECT_EQ(1, r.FullLineup);
  EXPECT_EQ(1, r.NotPreBowl);
  EXPECT_EQ(1234, r.WeekPointsWon);
  EXPECT_EQ(3, r.Division);
  EXPECT_EQ(9, r.TeamByte56);
  EXPECT_EQ(598, r.WeekScratchSeries);
  const std::vector<std::int32_t> keys = {250, 270, 700, 760, 210, 230, 600, 660, 600, 400};
  for (std::size_t c = 0; c < keys.size(); ++c)
    EXPECT_EQ(keys[c], r.ColumnKey[c]) << "column " << c + 1;
  EXPECT_EQ(0x3F, r.WeekGameFlags);
  for (std::size_t g = 0; g < 7; ++g) EXPECT_EQ(g + 1, r.GameFlags[g]) << "game " << g + 1;
  // Place points are off: the place columns keep what they held.
  EXPECT_EQ(0, r.PlaceColumnScore[0]);
}

TEST_F(StandingRowsTest, PeriodPercentageAndSortKeysFollowTheRules) {
  struct Case {
    const char* name;
    std::uint8_t flags5;
    std::uint8_t splitFlags;
    std::uint16_t flags3;
    std::int32_t won, lost, unearned;
    float percent;
    std::int32_t seasonKey, reportKey;
  };
  const Case cases[] = {
      // Part block; pins first (pins x 1000 + games won), handicap pins.
      {"part, pins first", 0x08, 0, 0, 400, 200, 0, 400.0f * 100 / 600, 5600 * 1000 + 9,
       4400 * 1000 + 7},
      // Games won first (games x 1000000 + pins), scratch pins.
      {"games first", 0x04, 0, 0, 400, 200, 0, 400.0f * 100 / 600, 9 * 1000000 + 5000,
       7 * 1000000 + 4000},
      {"season totals", 0x00, 0x40, 0, 600, 300, 50, 600.0f * 100 / 900, 5000 * 1000 + 9,
       4000 * 1000 + 7},
      // Matches won and lost of the report block: 6 and 3 give 66.666...%.
      {"matches won", 0x00, 0, 0x2000, 6, 3, 0, 6.0f * 100 / 9, 5000 * 1000 + 9, 4000 * 1000 + 7},
  };
  for (const Case& c : cases) {
    R().Set(rules::LeagueFlags5, c.flags5);
    R().Set(rules::SplitFlags, c.splitFlags);
    R().Set(rules::LeagueFlags3, c.flags3);
    PostTeamStandingRow(SampleTeam(' '));
    const TStandingRow& r = Row(5);
    EXPECT_EQ(c.won, r.PeriodPointsWon) << c.name;
    EXPECT_EQ(c.lost, r.PeriodPointsLost) << c.name;
    EXPECT_EQ(c.unearned, r.PeriodPointsUnearned) << c.name;
    EXPECT_FLOAT_EQ(c.percent, r.WinPercent) << c.name;
    EXPECT_EQ(c.seasonKey, r.SeasonSortKey) << c.name;
    EXPECT_EQ(c.reportKey, r.ReportSortKey) << c.name;
  }
}

TEST_F(StandingRowsTest, ByeTeamSinksUnlessItKeepsItsPoints) {
  R().Set(rules::PlacePointsGame, std::int16_t{8});
  for (std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{2}}) {
    R().Set(rules::ByePointsMode, mode);
    PostTeamStandingRow(SampleTeam('B'));
    const TStandingRow& r = Row(5);
    const std::string name = "bye points mode " + std::to_string(mode);
    EXPECT_EQ(1, r.ByeOrDraw) << name;
    for (std::size_t c = 0; c < 8; ++c) EXPECT_EQ(0, r.ColumnKey[c]) << name << " column " << c + 1;
    EXPECT_EQ(mode == 0 ? -1 : 600, r.ColumnKey[8]) << name;
    EXPECT_EQ(mode == 0 ? -1 : 400, r.ColumnKey[9]) << name;
    EXPECT_FLOAT_EQ(mode == 0 ? -0.001f : 400.0f * 100 / 600, r.WinPercent) << name;
    EXPECT_EQ(0, r.PlaceColumnScore[0]) << name;
    EXPECT_EQ(5, r.PlaceColumnTeam[0]) << name;
  }
  PostTeamStandingRow(SampleTeam('D'));
  EXPECT_EQ(1, Row(5).ByeOrDraw) << "a draw team is treated as the bye";
}

TEST_F(StandingRowsTest, ExpertKeepsOnlyTheFirstFiveWeekFlags) {
  Program().ExpertiseLevel = 3;
  PostTeamStandingRow(SampleTeam(' '));
  EXPECT_EQ(0x1F, Row(5).WeekGameFlags);
}

TEST_F(StandingRowsTest, PlaceColumnsArePostedWhenPlacePointsAreOn) {
  R().Set(rules::PlacePointsSeries, std::int16_t{4});
  LeagueTables().Rows[5].PlacePointsDoubled = 77;
  PostTeamStandingRow(SampleTeam(' '));
  const TStandingRow& r = Row(5);
  EXPECT_EQ(0, r.PlacePointsDoubled);
  for (std::size_t c = 0; c < 7; ++c) {
    EXPECT_EQ(801 + static_cast<int>(c), r.PlaceColumnScore[c]) << "column " << c + 1;
    EXPECT_EQ(5, r.PlaceColumnTeam[c]) << "column " << c + 1;
  }
}

TEST_F(StandingRowsTest, PlacePointsShareTiedPlacesAndStepByTheFirstPlace) {
  struct Case {
    const char* name;
    int firstPlace;
    std::uint8_t pointsKind;
    std::vector<std::int16_t> scores;   // game 1 with handicap of teams 1..n
    std::vector<std::int16_t> doubled;  // expected doubled place points of teams 1..n
  };
  const Case cases[] = {
      // 8 for 8 teams: 8.00 down to 1.00, paid to the team that holds the place.
      {"8 for 8",
       8,
       1,
       {800, 850, 700, 900, 650, 600, 750, 550},
       {1200, 1400, 800, 1600, 600, 400, 1000, 200}},
      // Teams 2 and 3 tie for second: (7.00 + 6.00) / 2 = 6.50 each, the next 5.00.
      {"tie for second",
       8,
       1,
       {900, 850, 850, 800, 700, 600, 500, 400},
       {1600, 1300, 1300, 1000, 800, 600, 400, 200}},
      // 10 exceeds the 8 teams: two points a place, never below 0.
      {"10 for 8",
       10,
       1,
       {900, 800, 700, 600, 500, 400, 300, 200},
       {2000, 1600, 1200, 800, 400, 0, 0, 0}},
      {"12 for 8",
       12,
       1,
       {900, 800, 700, 600, 500, 400, 300, 200},
       {2400, 2000, 1600, 1200, 800, 400, 0, 0}},
      // Double points: 16.00 down to 9.00; the step is chosen by the unscaled 8.
      {"double points",
       8,
       2,
       {900, 800, 700, 600, 500, 400, 300, 200},
       {3200, 3000, 2800, 2600, 2400, 2200, 2000, 1800}},
      // Two tied for first of 4 with 3 points: (3.00 + 2.00) / 2 = 2.50 each.
      {"half points", 3, 1, {700, 700, 650, 600}, {500, 500, 200, 0}},
  };
  for (const Case& c : cases) {
    LeagueTables() = TLeagueTables{};
    const int n = static_cast<int>(c.scores.size());
    R().Set(rules::NumTeams, static_cast<std::uint16_t>(n));
    R().Set(rules::GamesPerWeek, std::uint16_t{1});
    R().Set(rules::CurrentWeek, std::int16_t{1});
    R().Set(rules::PlacePointsGame, static_cast<std::int16_t>(c.firstPlace));
    OpenLeague().Weeks[1].Set(week::PointsKind, c.pointsKind);
    RefreshRulesDerived(R());
    for (int t = 1; t <= n; ++t) {
      TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(t)];
      row.PlaceColumnScore[0] = c.scores[static_cast<std::size_t>(t - 1)];
      row.PlaceColumnTeam[0] = static_cast<std::uint8_t>(t);
      row.PlacePointsDoubled = 999;  // cleared first
    }
    AssignPlacePoints();
    for (int t = 1; t <= n; ++t)
      EXPECT_EQ(c.doubled[static_cast<std::size_t>(t - 1)], Row(t).PlacePointsDoubled)
          << c.name << ", team " << t;
  }
}

TEST_F(StandingRowsTest, PlacePointsAddUpOverGamesAndSeries) {
  // 2 teams, 2 games and the series, 2 points a game and 1 for the series: team 1
  // wins game 1 and the series, team 2 game 2.
  R().Set(rules::NumTeams, std::uint16_t{2});
  R().Set(rules::GamesPerWeek, std::uint16_t{2});
  R().Set(rules::CurrentWeek, std::int16_t{1});
  R().Set(rules::PlacePointsGame, std::int16_t{2});
  R().Set(rules::PlacePointsSeries, std::int16_t{1});
  OpenLeague().Weeks[1].Set(week::PointsKind, std::uint8_t{1});
  RefreshRulesDerived(R());
  const std::int16_t scores[2][7] = {{700, 650, 0, 0, 0, 0, 1350},
                                     {690, 660, 0, 0, 0, 0, 1350 - 1}};
  for (int t = 1; t <= 2; ++t) {
    TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(t)];
    for (std::size_t c = 0; c < 7; ++c) {
      row.PlaceColumnScore[c] = scores[t - 1][c];
      row.PlaceColumnTeam[c] = static_cast<std::uint8_t>(t);
    }
  }
  AssignPlacePoints();
  // Team 1: 2.00 + 1.00 + 1.00 (series) = 4.00; team 2: 1.00 + 2.00 + 0.00 = 3.00.
  EXPECT_EQ(800, Row(1).PlacePointsDoubled);
  EXPECT_EQ(600, Row(2).PlacePointsDoubled);
}

}  // namespace
}  // namespace nrx
