#include "league/rosters/lane_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "league/lifecycle/open_league.h"

namespace nrx {
namespace {

class LaneTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    OpenLeague().Rules.Clear();
    OpenLeague().Weeks = {};
  }
};

TEST_F(LaneTextsTest, LanePairOfALane) {
  struct TCase {
    int lane, odd, even;
    const char* text;
  } cases[] = {{7, 7, 8, "7-8"}, {8, 7, 8, "7-8"}, {1, 1, 2, "1-2"}, {24, 23, 24, "23-24"}};
  for (const TCase& c : cases) {
    EXPECT_EQ(c.odd, OddLaneOf(c.lane)) << "lane " << c.lane;
    EXPECT_EQ(c.even, EvenLaneOf(c.lane)) << "lane " << c.lane;
    EXPECT_EQ(c.text, LanePairOfLaneText(c.lane)) << "lane " << c.lane;
  }
}

TEST_F(LaneTextsTest, PairTextsFromTheLaneTableAndTheWeek) {
  TLeagueRules& r = OpenLeague().Rules;
  // Lane table entries at rules byte 882 + position.
  r.Set(At<std::uint8_t>{882 + 1}, std::uint8_t{13});
  r.Set(At<std::uint8_t>{882 + 2}, std::uint8_t{14});
  r.Set(At<std::uint8_t>{882 + 199}, std::uint8_t{9});
  r.Set(At<std::uint8_t>{882 + 200}, std::uint8_t{10});
  // Week 3's pairing: positions at week byte 9 + position.
  TWeekRec& w = OpenLeague().Weeks[3];
  const std::uint8_t teams[] = {5, 12, 105, 7};
  for (std::size_t i = 0; i < 4; ++i) w.Set(At<std::uint8_t>{9 + 1 + i}, teams[i]);

  struct TCase {
    const char* name;
    std::string got, expected;
  } cases[] = {
      {"lanes of pair 1", LanePairText(1), "13-14"},
      {"lanes of pair 100", LanePairText(100), "9-10"},
      {"no pair 0", LanePairText(0), ""},
      {"no pair 101", LanePairText(101), ""},
      {"teams of pair 1", PairLanesText(3, 1), " 5-12"},
      {"three-digit team", PairLanesText(3, 2), "105- 7"},
      {"empty pair", PairLanesText(3, 3), " 0- 0"},
      {"week past the table", PairLanesText(static_cast<int>(OpenLeague().Weeks.size()), 1), ""},
      {"negative week", PairLanesText(-1, 1), ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.expected, c.got) << c.name;

  std::array<std::int16_t, 201> lanes{};
  lanes.fill(-1);
  GetLaneMap(lanes);
  EXPECT_EQ(0, lanes[0]);
  EXPECT_EQ(13, lanes[1]);
  EXPECT_EQ(10, lanes[200]);
}

}  // namespace
}  // namespace nrx
