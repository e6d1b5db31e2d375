#include "planner/bowler_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/game_word.h"

namespace nrx {
namespace {

TEST(BowlerHistory, OneLinePerWeekWithGamesSeriesAndRunningAverage) {
  TLeagueRules r;
  r.Set(rules::GamesPerWeek, std::uint16_t{3});
  r.Set(rules::NumWeeks, std::int16_t{30});
  TBowlerRec b;
  b.Set(bowler::ID, std::int16_t{4});
  b.Set(bowler::FirstName, "Ann");
  b.Set(bowler::LastName, "Zeller");
  const auto put = [&b](int slot, TGameWord marker, std::vector<TGameWord> games) {
    const auto first = static_cast<std::size_t>(slot * 4);
    b.Set(bowler::GameHistory[first], static_cast<std::int16_t>(marker));
    for (std::size_t g = 0; g < games.size(); ++g)
      b.Set(bowler::GameHistory[first + 1 + g], static_cast<std::int16_t>(games[g]));
  };
  put(1, WeekMarker(1), {MakeGameWord('S', 180), MakeGameWord('S', 200), MakeGameWord('S', 190)});
  // Week 2 has no games; week 3 came from a make-up of week 2, one game absent and one
  // not counted for the team.
  put(3, PendingWeekMarker(3, 2),
      {MakeGameWord('S', 210), MakeGameWord('A', 150), MakeGameWord('X', 171)});
  const std::vector<std::string> expected = {
      "Bowling history of Ann Zeller, ID 4",
      "Week                       Gm 1   Gm 2   Gm 3  Series  Games  Average",
      "Week 1                      180    200    190     570      3   190.00",
      "Week 3 (for week 2)         210   150A   171X     531      5   190.20",
  };
  EXPECT_EQ(expected, BowlerHistoryLines(b, r));
}

TEST(BowlerHistory, ABowlerWithoutGamesSaysSo) {
  TLeagueRules r;
  r.Set(rules::GamesPerWeek, std::uint16_t{6});
  r.Set(rules::NumWeeks, std::int16_t{99});  // more weeks than the history holds
  TBowlerRec b;
  const std::vector<std::string> lines = BowlerHistoryLines(b, r);
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("No games bowled yet.", lines[2]);
}

}  // namespace
}  // namespace nrx
