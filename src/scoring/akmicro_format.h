// The AK-Micro L.C.S. exchange: fixed-column records like the program's own format,
// with the lane record's fields in columns of their own.
#pragma once

#include <string_view>

#include "scoring/interface_format.h"

namespace nrx {

// A lane record (14) of a scores file: the team's name, numbers, game, handicap,
// average, first lane and the number the import lists beside the team.
TScoreTeamLine ReadAKMicroTeamRecord(std::string_view line);

}  // namespace nrx
