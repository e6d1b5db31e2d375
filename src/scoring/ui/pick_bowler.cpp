#include "scoring/ui/pick_bowler.h"

#include <string>

#include "league/ui/bowler_search_screen.h"
#include "scoring/player_names.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

bool PickBowlerForPlayer(std::string_view name, TPlayerRec& rec) {
  const int id = ShowBowlerSearch("Select the bowler who is \"" + std::string(name) + "\"", false);
  if (id <= 0 || id > 32767) return false;
  TPlayerRec bowler;
  if (!FillPlayerFromBowlerId(static_cast<std::int16_t>(id), bowler, false)) return false;
  rec.Set(player::BowlerId, std::int32_t{id});
  rec.Set(player::FullName, FormatPlayerName(bowler, true, false, false, false, false));
  return true;
}

}  // namespace nrx
