#include "league/rosters/bowler_info_link.h"

#include <string>

#include "foundation/text_numbers.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"

namespace nrx {

int ShowBowlerInAddressBook(std::int16_t id) {
  const TNameIndexEntry* e = NameIndexEntry(id);
  if (id < 1 || id > Rules().Get(rules::NextBowlerID) || !e)
    return LeagueScreensPort().ShowBowlerInfo(0, 0);
  const std::string name = TrimText(e->LastName) + ", " + TrimText(e->FirstName);
  return LeagueScreensPort().ShowBowlerInfo(LocateBowlerSearchName(name, false), 0);
}

}  // namespace nrx
