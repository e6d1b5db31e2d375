// A player as a scores file brings it, finished for identifying and storing: the
// league's own spelling of a known bowler's name, the sex letter or bumpers the lanes
// tag onto the last name, the average a handicap stands for and the status codes.
#pragma once

#include <cstdint>

#include "scoring/player_record.h"

namespace nrx {

// The bowler IDs of a scores file that the league could not read.
struct TBadIdRange {
  std::int32_t Lowest = 99999999, Highest = 0;
  void Widen(std::int32_t id) {
    if (id < Lowest) Lowest = id;
    if (id > Highest) Highest = id;
  }
  bool Any() const { return Highest > 0 || Lowest != 99999999; }
};

// The average an imported handicap stands for under the league's handicap rule of the
// class: the basis less handicap x 100 / percentage, its fraction dropped; the basis
// itself when that is 0 or less; 0 when the class has no handicap percentage.
std::int16_t AverageFromHandicap(std::int16_t handicap, std::uint8_t sexClass);

// `separator` is the character before the tag in the last name ("-" for the
// program's own format and AK-Micro, "/" for Qubica). With `ignoreIds` the file's
// bowler ID is dropped and the bowler found by name later.
void NormalizeImportedPlayer(TPlayerRec& rec, char separator, bool ignoreIds, TBadIdRange& badIds);

}  // namespace nrx
