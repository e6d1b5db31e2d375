#include "league/files/lane_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"

namespace nrx {

namespace {

constexpr int kPositions = 200;
constexpr int kWeeks = 100;  // in memory: weeks 0..100
constexpr std::int32_t kEraShift = 109571;

std::int32_t FirstValidDay() {
  return DateToDayNumber(1900, 1, 1);
}
std::int32_t LastValidDay() {
  return DateToDayNumber(2200, 12, 31);
}

// The pairs of round `round` of a round robin of teams 1..n by the circle method: team 1
// stays, the others turn one place each round. With n odd a team n + 1 stands for the
// week off; its pair comes last.
std::vector<std::pair<int, int>> RoundPairs(int n, int round) {
  const int size = n % 2 == 0 ? n : n + 1;
  std::vector<int> circle(static_cast<std::size_t>(size));
  circle[0] = 1;
  for (int k = 1; k < size; ++k)
    circle[static_cast<std::size_t>(k)] = 2 + (k - 1 + round) % (size - 1);
  std::vector<std::pair<int, int>> pairs, bye;
  for (int i = 0; i < size / 2; ++i) {
    const int a = circle[static_cast<std::size_t>(i)];
    const int b = circle[static_cast<std::size_t>(size - 1 - i)];
    (a > n || b > n ? bye : pairs).emplace_back(a, b);
  }
  pairs.insert(pairs.end(), bye.begin(), bye.end());
  return pairs;
}

// Where a team has bowled so far: per pair of lanes, in all and on its left lane.
struct TTeamLanes {
  std::vector<int> Uses, Left;
  std::size_t Last = static_cast<std::size_t>(-1);
  int LeftTotal = 0;
};

void EnsureLaneTable() {
  TLeagueRules& r = OpenLeague().Rules;
  if (r.Get(rules::LaneTable[1]) != 0) return;
  if (Program().CenterLanes >= 2) {
    BuildLaneTable(1);
    return;
  }
  for (int i = 1; i <= kPositions; ++i)
    r.Set(rules::LaneTable[static_cast<std::size_t>(i)], static_cast<std::uint8_t>(i));
}

}  // namespace

void LoadLaneSchedule(int) {
  const int n = std::clamp<int>(OpenLeague().Rules.Get(rules::NumTeams), 0, kPositions);
  EnsureLaneTable();
  const std::size_t lanePairs = static_cast<std::size_t>(n / 2);
  const int rounds = n < 2 ? 1 : (n % 2 == 0 ? n - 1 : n);
  std::vector<TTeamLanes> teams(
      static_cast<std::size_t>(n) + 1,
      TTeamLanes{std::vector<int>(lanePairs), std::vector<int>(lanePairs)});
  for (int w = 1; w <= kWeeks; ++w) {
    TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    for (int k = 0; k <= kPositions; ++k)
      week.Set(week::Pairing[static_cast<std::size_t>(k)], static_cast<std::uint8_t>(k));
    week.Set(week::WeekTeamCount, static_cast<std::uint8_t>(n));
    if (n < 2) continue;
    const std::vector<std::pair<int, int>> pairs = RoundPairs(n, (w - 1) % rounds);
    // Each pair takes the free pair of lanes its two teams have bowled on least, last
    // week's lanes counting once more, so that teams move round the house.
    std::vector<bool> taken(lanePairs, false);
    for (std::size_t i = 0; i < lanePairs; ++i) {
      auto [a, b] = pairs[i];
      TTeamLanes* ta = &teams[static_cast<std::size_t>(a)];
      TTeamLanes* tb = &teams[static_cast<std::size_t>(b)];
      std::size_t best = lanePairs;
      int bestCost = 0;
      for (std::size_t lp = 0; lp < lanePairs; ++lp) {
        if (taken[lp]) continue;
        const int cost = ta->Uses[lp] + tb->Uses[lp] + (ta->Last == lp) + (tb->Last == lp);
        if (best == lanePairs || cost < bestCost) {
          best = lp;
          bestCost = cost;
        }
      }
      taken[best] = true;
      // Of the pair's two lanes each team gets the one it has bowled on less.
      auto leftLean = [best](const TTeamLanes* t) { return 2 * t->Left[best] - t->Uses[best]; };
      if (leftLean(ta) > leftLean(tb) ||
          (leftLean(ta) == leftLean(tb) && ta->LeftTotal > tb->LeftTotal)) {
        std::swap(a, b);
        std::swap(ta, tb);
      }
      ++ta->Left[best];
      ++ta->LeftTotal;
      for (TTeamLanes* t : {ta, tb}) {
        ++t->Uses[best];
        t->Last = best;
      }
      week.Set(week::Pairing[2 * best + 1], static_cast<std::uint8_t>(a));
      week.Set(week::Pairing[2 * best + 2], static_cast<std::uint8_t>(b));
    }
    if (n % 2 != 0) {
      const auto [a, b] = pairs.back();
      week.Set(week::Pairing[static_cast<std::size_t>(n)],
               static_cast<std::uint8_t>(a <= n ? a : b));
    }
  }
}

bool CheckWeekDates() {
  TLeagueRules& r = OpenLeague().Rules;
  const int weeks = std::clamp<int>(r.Get(rules::NumWeeks), 0, kWeeks - 1);
  bool changed = false;
  std::int32_t previous = 0;
  for (int w = 1; w <= weeks; ++w) {
    TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    const std::int32_t stored = week.Get(week::WeekDate);
    std::int32_t day = stored;
    if (day > LastValidDay()) day -= kEraShift;
    const bool valid = day >= FirstValidDay() && day <= LastValidDay() && day >= previous;
    if (!valid) {
      if (w == 1) {
        const double start = r.Get(rules::StartDate);
        day = start >= FirstValidDay() && start <= LastValidDay()
                  ? static_cast<std::int32_t>(std::floor(start))
                  : static_cast<std::int32_t>(std::floor(Now()));
      } else {
        day = previous + 7;
      }
    }
    if (day != stored) {
      week.Set(week::WeekDate, day);
      changed = true;
    }
    previous = day;
  }
  if (weeks > 0) {
    const double last = OpenLeague().Weeks[static_cast<std::size_t>(weeks)].Get(week::WeekDate);
    r.Set(rules::LastWeekDate, last);
  }
  return changed;
}

}  // namespace nrx
