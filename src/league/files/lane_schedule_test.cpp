#include "league/files/lane_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

class LaneScheduleTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Fresh();
    SetClock([] { return 45366.75; });  // 15 March 2024
  }
  void TearDown() override {
    Fresh();
    SetClock({});
    PortsTest::TearDown();
  }
  static void Fresh() {
    OpenLeague().Rules.Clear();
    OpenLeague().Weeks = {};
  }
  static int Team(int week, int position) {
    return OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(
        week::Pairing[static_cast<std::size_t>(position)]);
  }
  static int Lane(int position) {
    return OpenLeague().Rules.Get(rules::LaneTable[static_cast<std::size_t>(position)]);
  }
};

TEST_F(LaneScheduleTest, EveryPairMeetsOnceACycleAndTeamsMoveAcrossTheLanes) {
  for (int teams : {4, 5, 6, 9, 12}) {
    Fresh();
    InitWeekTable(teams);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    Program().CenterLanes = static_cast<std::int16_t>(teams + teams % 2);
    LoadLaneSchedule(1);
    EXPECT_EQ(1, Lane(1)) << teams;

    const int pairs = teams / 2;
    const int cycle = teams % 2 == 0 ? teams - 1 : teams;
    std::map<std::pair<int, int>, int> met;
    std::map<int, int> byes;
    std::map<int, std::set<int>> lanesOf;  // the lanes each team bowled on
    for (int w = 1; w <= 30; ++w) {
      EXPECT_EQ(teams, OpenLeague().Weeks[static_cast<std::size_t>(w)].Get(week::WeekTeamCount));
      // Each team stands exactly once in the week: the pairing check finds nothing.
      VerifyWeekPairings(w);
      ExpectNoMessages();
      for (int p = 1; p <= pairs; ++p) {
        const int a = Team(w, 2 * p - 1), b = Team(w, 2 * p);
        if (w <= cycle) ++met[{std::min(a, b), std::max(a, b)}];
        lanesOf[a].insert(Lane(2 * p - 1));
        lanesOf[b].insert(Lane(2 * p));
      }
      if (teams % 2 != 0 && w <= cycle) ++byes[Team(w, teams)];
      // The next cycle meets in the same pairs again.
      if (w + cycle <= 100)
        for (int p = 1; p <= pairs; ++p) {
          const int a = Team(w, 2 * p - 1), b = Team(w, 2 * p);
          bool found = false;
          for (int q = 1; q <= pairs; ++q) {
            const int c = Team(w + cycle, 2 * q - 1), d = Team(w + cycle, 2 * q);
            found = found || (std::min(a, b) == std::min(c, d) && std::max(a, b) == std::max(c, d));
          }
          EXPECT_TRUE(found) << teams << " teams, week " << w << ": " << a << "-" << b;
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(teams * (teams - 1) / 2), met.size()) << teams;
    for (const auto& [pair, times] : met)
      EXPECT_EQ(1, times) << teams << " teams: " << pair.first << "-" << pair.second;
    if (teams % 2 != 0) {
      EXPECT_EQ(static_cast<std::size_t>(teams), byes.size()) << teams;
      for (const auto& [team, times] : byes) EXPECT_EQ(1, times) << teams << " teams, bye " << team;
    }
    // Over the season every team has bowled on every lane, so on both sides of each pair.
    for (int t = 1; t <= teams; ++t)
      EXPECT_EQ(static_cast<std::size_t>(2 * pairs), lanesOf[t].size())
          << teams << " teams, team " << t;
    // Week 0 keeps the plain order.
    EXPECT_EQ(3, Team(0, 3)) << teams;
  }
}

TEST_F(LaneScheduleTest, LeaguesTooSmallToPairKeepThePlainOrder) {
  for (int teams : {0, 1}) {
    InitWeekTable(teams);
    OpenLeague().Rules.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    LoadLaneSchedule(1);
    EXPECT_EQ(1, Team(1, 1)) << teams;
    EXPECT_EQ(2, Team(7, 2)) << teams;
  }
}

TEST_F(LaneScheduleTest, WeekDatesAreRepairedFromTheWeekBefore) {
  const std::int32_t start = DateToDayNumber(2023, 9, 4);
  const std::int32_t farFuture = DateToDayNumber(2023, 9, 18) + 109571;  // a date of a later era
  const struct {
    const char* name;
    std::int32_t startDate;
    std::vector<std::int32_t> stored;
    std::vector<std::int32_t> want;
    bool changed;
  } cases[] = {
      {"all missing", start, {0, 0, 0, 0}, {start, start + 7, start + 14, start + 21}, true},
      {"valid dates stay",
       start,
       {start, start + 7, start + 21, start + 22},
       {start, start + 7, start + 21, start + 22},
       false},
      {"later era",
       start,
       {start, start + 7, farFuture, 0},
       {start, start + 7, start + 14, start + 21},
       true},
      {"out of order",
       start,
       {start, start + 7, start - 30, start + 28},
       {start, start + 7, start + 14, start + 28},
       true},
      {"two weeks on one day",
       start,
       {start, start, start + 7, start + 14},
       {start, start, start + 7, start + 14},
       false},
      {"no start date: today", 0, {0, -5, 0, 0}, {45366, 45373, 45380, 45387}, true},
  };
  for (const auto& c : cases) {
    Fresh();
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumWeeks, std::int16_t{4});
    r.Set(rules::StartDate, static_cast<double>(c.startDate));
    for (std::size_t w = 1; w <= 4; ++w) OpenLeague().Weeks[w].Set(week::WeekDate, c.stored[w - 1]);
    OpenLeague().Weeks[5].Set(week::WeekDate, std::int32_t{0});
    EXPECT_EQ(c.changed, CheckWeekDates()) << c.name;
    for (std::size_t w = 1; w <= 4; ++w)
      EXPECT_EQ(c.want[w - 1], OpenLeague().Weeks[w].Get(week::WeekDate))
          << c.name << " week " << w;
    EXPECT_EQ(0, OpenLeague().Weeks[5].Get(week::WeekDate)) << c.name << ": past the season";
    EXPECT_EQ(static_cast<double>(c.want[3]), r.Get(rules::LastWeekDate)) << c.name;
  }
}

}  // namespace
}  // namespace nrx
