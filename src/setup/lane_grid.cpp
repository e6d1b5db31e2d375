#include "setup/lane_grid.h"

#include <algorithm>
#include <cstdint>

#include "league/files/league_change.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"

namespace nrx {

namespace {

constexpr int kPositions = 200;
constexpr int kLastWeek = 99;  // the week file stores weeks 0..99

int Count(const TWeekRec& w) {
  return std::min<int>(w.Get(week::WeekTeamCount), kPositions);
}

int Team(const TWeekRec& w, int position) {
  return w.Get(week::Pairing[static_cast<std::size_t>(position)]);
}

}  // namespace

std::vector<TLanePair> WeekLanePairs(int week) {
  std::vector<TLanePair> pairs;
  if (week < 1 || week > kLastWeek) return pairs;
  const TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(week)];
  const TLeagueRules& r = OpenLeague().Rules;
  const int count = Count(w);
  for (int a = 1; a <= count; a += 2) {
    TLanePair p;
    p.LaneA = r.Get(rules::LaneTable[static_cast<std::size_t>(a)]);
    p.LaneB = r.Get(rules::LaneTable[static_cast<std::size_t>(std::min(a + 1, kPositions))]);
    p.TeamA = Team(w, a);
    p.HasB = a + 1 <= count;
    p.TeamB = p.HasB ? Team(w, a + 1) : 0;
    pairs.push_back(p);
  }
  return pairs;
}

std::string LanePairText(const TLanePair& pair) {
  return std::to_string(pair.LaneA) + "-" + std::to_string(pair.LaneB);
}

bool StoreWeekLanePairs(int week, const std::vector<TLanePair>& pairs) {
  if (week < 1 || week > kLastWeek) return false;
  TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(week)];
  const int count = Count(w);
  bool changed = false;
  auto put = [&](int position, int team) {
    if (position < 1 || position > count) return;
    const auto v = static_cast<std::uint8_t>(team >= 1 && team <= count ? team : 0);
    if (Team(w, position) == v) return;
    w.Set(week::Pairing[static_cast<std::size_t>(position)], v);
    changed = true;
  };
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const int a = 2 * static_cast<int>(i) + 1;
    put(a, pairs[i].TeamA);
    if (pairs[i].HasB) put(a + 1, pairs[i].TeamB);
  }
  if (!changed) return false;
  w.Set(week::WeekFlags, static_cast<std::uint8_t>(w.Get(week::WeekFlags) | week::HandLanesFlag));
  VerifyWeekPairings(week);
  return true;
}

int SaveLaneSchedule() {
  TLeagueChange change;
  int rc = WriteLanes() == 0 ? 0 : -1;
  if (rc == 0 && WriteLeagueRules() != 0) rc = -1;
  return change.Finish(rc);
}

}  // namespace nrx
