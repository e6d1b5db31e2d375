#include "setup/lane_grid.h"

#include <gtest/gtest.h>

#include <set>

#include "league/files/lane_schedule.h"
#include "league/files/week_file.h"
#include "league/records/week_record.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

class LaneGridTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    InitWeekTable(NumTeamsOf());
    LoadLaneSchedule(1);
  }
  static int NumTeamsOf() { return OpenLeague().Rules.Get(rules::NumTeams); }
};

TEST_F(LaneGridTest, EveryTeamOnceEachWeek) {
  for (int w = 1; w <= 6; ++w) {
    const std::vector<TLanePair> pairs = WeekLanePairs(w);
    ASSERT_EQ(2u, pairs.size()) << "week " << w;
    std::set<int> teams;
    for (const TLanePair& p : pairs) {
      EXPECT_TRUE(p.HasB) << "week " << w;
      teams.insert(p.TeamA);
      teams.insert(p.TeamB);
    }
    EXPECT_EQ((std::set<int>{1, 2, 3, 4}), teams) << "week " << w;
  }
  ExpectNoMessages();
}

TEST_F(LaneGridTest, OddWeekShowsTheWeekOff) {
  OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{5});
  InitWeekTable(5);
  LoadLaneSchedule(1);
  const std::vector<TLanePair> pairs = WeekLanePairs(1);
  ASSERT_EQ(3u, pairs.size());
  EXPECT_FALSE(pairs[2].HasB);
  EXPECT_EQ(0, pairs[2].TeamB);
}

TEST_F(LaneGridTest, HandChangeIsCheckedAndMarked) {
  std::vector<TLanePair> pairs = WeekLanePairs(2);
  const int dropped = pairs[0].TeamB;
  pairs[0].TeamB = pairs[0].TeamA;  // one team twice, one missing
  EXPECT_TRUE(StoreWeekLanePairs(2, pairs));
  ExpectMessages(
      {"Team #" + std::to_string(dropped) + " is missing from week 2's lane assignments.",
       " ** Corrections were made ** But you must verify the lane assignments to insure "
       "results are correct!!!"});
  const TWeekRec& w = OpenLeague().Weeks[2];
  EXPECT_EQ(week::HandLanesFlag, w.Get(week::WeekFlags) & week::HandLanesFlag);
  std::set<int> teams;
  for (const TLanePair& p : WeekLanePairs(2)) teams.insert({p.TeamA, p.TeamB});
  EXPECT_EQ((std::set<int>{1, 2, 3, 4}), teams);
}

TEST_F(LaneGridTest, UnchangedWeekStaysAsItWas) {
  const TWeekRec before = OpenLeague().Weeks[3];
  EXPECT_FALSE(StoreWeekLanePairs(3, WeekLanePairs(3)));
  EXPECT_EQ(before, OpenLeague().Weeks[3]);
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
