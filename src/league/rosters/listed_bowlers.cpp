#include "league/rosters/listed_bowlers.h"

#include "league/lifecycle/open_league.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/week_lineups.h"

namespace nrx {
namespace {

// The first line from `from` on that holds a bowler; its ID, or -1.
std::int32_t BowlerFrom(int from, int& index) {
  const int count = static_cast<int>(BowlerSearchList().Count());
  for (int i = from; i < count; ++i) {
    const std::int32_t id = ParseAlphaListEntry(i);
    if (id > 0) {
      index = i;
      return id;
    }
  }
  return -1;
}

}  // namespace

std::int32_t FirstListedBowler(int& index) {
  return BowlerFrom(0, index);
}

std::int32_t NextListedBowler(int& index) {
  if (index >= kTeamEntryBase) {
    ++index;
    if (index % kTeamEntryBase > OpenLeague().Rules.Get(rules::NumTeams)) return -1;
    return index;
  }
  const std::int32_t id = BowlerFrom(index + 1, index);
  if (id > 0) return id;
  index = kTeamEntryBase + 1;
  return index;
}

int LaneOfEntry(std::int32_t entry) {
  if (entry > kTeamEntryBase) return LaneOfTeam(entry % kTeamEntryBase);
  const TNameIndexEntry* e = NameIndexEntry(entry);
  if (e == nullptr || e->TeamNumber == 0) return 0;
  return LaneOfTeam(e->TeamNumber);
}

}  // namespace nrx
