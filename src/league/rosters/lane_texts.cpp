#include "league/rosters/lane_texts.h"

#include <fmt/format.h>

#include "league/lifecycle/open_league.h"

namespace nrx {

int OddLaneOf(int lane) {
  return lane % 2 == 0 ? lane - 1 : lane;
}

int EvenLaneOf(int lane) {
  return lane % 2 != 0 ? lane + 1 : lane;
}

std::string PairLanesText(int week, int pair) {
  if (week < 0 || week >= static_cast<int>(OpenLeague().Weeks.size()) || pair < 1 || pair > 100)
    return {};
  const TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(week)];
  const auto first = static_cast<std::size_t>(2 * pair - 1);
  return fmt::format("{:2d}-{:2d}", w.Get(week::Pairing[first]), w.Get(week::Pairing[first + 1]));
}

std::string LanePairText(int pair) {
  if (pair < 1 || pair > 100) return {};
  const TLeagueRules& r = OpenLeague().Rules;
  const auto first = static_cast<std::size_t>(2 * pair - 1);
  return fmt::format("{}-{}", r.Get(rules::LaneTable[first]), r.Get(rules::LaneTable[first + 1]));
}

std::string LanePairOfLaneText(int lane) {
  return fmt::format("{}-{}", OddLaneOf(lane), EvenLaneOf(lane));
}

void GetLaneMap(std::array<std::int16_t, 201>& lanes) {
  for (std::size_t i = 0; i < lanes.size(); ++i)
    lanes[i] = OpenLeague().Rules.Get(rules::LaneTable[i]);
}

}  // namespace nrx
