// The shuffle's working memory beside the three set states: who met whom in the try
// being placed or rated, the conflicts charged to each entrant and the byes held back
// for late rows. Never stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "brackets/bracket_state.h"

namespace nrx {

// Entrant numbers run 1..1000; row and column 0 are not used.
inline constexpr std::size_t kMeetingSide = kMaxStateEntrants + 1;

struct TShuffleWork {
  // [a * kMeetingSide + b]: times entrants a and b share a first-game group (symmetric).
  std::array<std::uint8_t, kMeetingSide * kMeetingSide> FirstGameMeetings{};
  // The same for the pairs that could meet in game 2.
  std::array<std::uint8_t, kMeetingSide * kMeetingSide> SecondGameMeetings{};
  // Per entrant, the conflicts it was forced into in the try; element 0 the total.
  // Each is capped at 255.
  std::array<std::uint8_t, kMeetingSide> ConflictCount{};
  // The counts of the tries kept in the working and undo copies, which their ratings
  // were made with.
  std::array<std::uint8_t, kMeetingSide> WorkingConflicts{};
  std::array<std::uint8_t, kMeetingSide> UndoConflicts{};
  // Slots held for byes when row r (1..64) is reached (clustered byes).
  std::array<std::int16_t, kBracketSlots + 1> ByeReserve{};
  std::int32_t Penalty = 0;
  int CurRow = 1;
};

}  // namespace nrx
