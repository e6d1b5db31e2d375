// The Qubica exchange: the scores file's bowler lines, a team number and up to five
// game groups of 27 characters (bowler ID, status, score, name) each.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "scoring/imported_player.h"
#include "scoring/player_record.h"

namespace nrx {

inline constexpr std::size_t kQubicaGameGroup = 27;
inline constexpr int kQubicaMostGames = 5;

// Consecutive lines of one team take roster positions 1, 2, 3 ... in file order.
struct TQubicaLineState {
  int Team = -1;
  int Position = 0;
};

// A bowler line after the header: one finished player record for each game of the
// night (at most five) that the line reaches, its GameNumber set. A bowler ID above
// 999 does not fit the file and comes back blank, so the bowler is found by name.
std::vector<TPlayerRec> ReadQubicaLine(std::string_view line, int gamesPerNight,
                                       TQubicaLineState& state, bool ignoreIds,
                                       TBadIdRange& badIds);

}  // namespace nrx
