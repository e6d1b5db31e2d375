// Letting the user say which league bowler a name from the lanes stands for.
#pragma once

#include <string_view>

#include "scoring/player_record.h"

namespace nrx {

// Shows the bowler search for `name`; true when a bowler was picked, with its ID and its
// full name (last name first) in `rec`.
bool PickBowlerForPlayer(std::string_view name, TPlayerRec& rec);

}  // namespace nrx
