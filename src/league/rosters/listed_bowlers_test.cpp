#include "league/rosters/listed_bowlers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/league_fixture.h"

namespace nrx {
namespace {

class ListedBowlersTest : public test::LeagueFixture {};

TEST_F(ListedBowlersTest, WalksBowlersInListOrderThenTheTeams) {
  AddSmallLeague();
  ASSERT_EQ(0, BuildAlphaListAsStored());
  ExpectNoMessages();

  std::vector<std::int32_t> walked;
  int index = -1;
  for (std::int32_t e = FirstListedBowler(index); e != -1 && walked.size() < 20;
       e = NextListedBowler(index))
    walked.push_back(e);

  // Adams, Baker, Jones, O'Neil, Quinn, Smith, Young, Zeller; then teams 1 to 4.
  const std::vector<std::int32_t> expected{3, 6, 2, 7, 8, 1, 5, 4, 30001, 30002, 30003, 30004};
  EXPECT_EQ(expected, walked);
}

TEST_F(ListedBowlersTest, EmptyListHasNoFirstBowler) {
  int index = 5;
  EXPECT_EQ(-1, FirstListedBowler(index));
}

TEST_F(ListedBowlersTest, LaneOfATeamOrABowlersTeam) {
  AddSmallLeague();
  const std::int16_t loose = AddBowler({"No", "Team", 0, 1, 'S'});
  // This week: team 2 on lane 7, team 1 on 8, team 4 on 9, team 3 on 10.
  const std::uint8_t pairing[] = {2, 1, 4, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    OpenLeague().Weeks[1].Set(week::Pairing[i + 1], pairing[i]);
    OpenLeague().Rules.Set(rules::LaneTable[i + 1], static_cast<std::uint8_t>(7 + i));
  }
  struct TCase {
    const char* name;
    std::int32_t entry;
    int lane;
  } cases[] = {
      {"team 1", 30001, 8},       {"team 3", 30003, 10},      {"team not bowling", 30005, 0},
      {"bowler on team 2", 3, 7}, {"bowler on team 4", 7, 9}, {"bowler on no team", loose, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.lane, LaneOfEntry(c.entry)) << c.name;
}

}  // namespace
}  // namespace nrx
