// One played-out bracket: its game tables, places, payouts and opponents, as the 3072
// bytes the results, the diagrams and the reports read.
#pragma once

#include <cstdint>

#include "brackets/bracket_block.h"
#include "foundation/record_image.h"

namespace nrx {

inline constexpr std::size_t kBracketObjectSize = 3072;
inline constexpr int kBracketGameTables = 7;
inline constexpr int kBracketPlaces = 10;     // Place[0] is the house profit
inline constexpr int kBracketOpponents = 50;  // pairs kept per bracket
// Entrant IDs from this value up (read unsigned) are not entrants: -1 a bye, -2 waiting.
inline constexpr int kFirstNonEntrant = 65530;

// Opponent codes beside an entrant ID.
inline constexpr std::int16_t kOpponentBye = -1;
inline constexpr std::int16_t kOpponentWaiting = -2;
inline constexpr std::int16_t kOpponentLost = 0;
// Place p is -(p + 2): -3 is first place.
constexpr std::int16_t OpponentPlaceCode(int place) {
  return static_cast<std::int16_t>(-(place + 2));
}

namespace bracket_object {
// Slot s (1..64) of game table g (1..7).
constexpr At<std::int16_t> SlotEntrant(int g, int s) {
  return {static_cast<std::size_t>(4 + 320 * (g - 1) + 5 * (s - 1))};
}
constexpr At<std::int16_t> SlotScore(int g, int s) {
  return {static_cast<std::size_t>(6 + 320 * (g - 1) + 5 * (s - 1))};
}
constexpr At<std::uint8_t> SlotMark(int g, int s) {
  return {static_cast<std::size_t>(8 + 320 * (g - 1) + 5 * (s - 1))};
}
inline constexpr BytesAt GameTables{4, 2240};
inline constexpr At<std::uint8_t> PlayStatus{2244};  // last game decided; 99 finished
inline constexpr At<std::uint8_t> Week{2245};
inline constexpr At<std::uint8_t> SetNumber{2246};
inline constexpr At<std::uint16_t> BracketNumber{2248};
inline constexpr BytesAt Definition{2250, 512};
inline constexpr At<std::uint8_t> ByeCount{2763};
inline constexpr ArrayAt<std::int16_t> PlaceEntrant{2764, 11, 7};  // index = place
inline constexpr ArrayAt<std::int32_t> PlaceAmount{2766, 11, 7};
inline constexpr BytesAt Places{2764, 77};
// Pair k (1..50) is element k - 1.
inline constexpr ArrayAt<std::int16_t> OpponentEntrant{2841, 50, 4};
inline constexpr ArrayAt<std::int16_t> OpponentCode{2843, 50, 4};
inline constexpr At<std::uint16_t> OpponentCount{3041};
}  // namespace bracket_object

inline constexpr std::uint8_t kBracketFinished = 99;

struct TBracketSlot {
  std::int16_t Entrant = 0;  // 0 empty, -1 a bye
  std::int16_t Score = 0;
  std::uint8_t Mark = 0;  // the entrant advanced out of this game
};

struct TBracketObject : RecordImage<kBracketObjectSize> {
  TBracketSlot Slot(int g, int s) const;
  void SetSlot(int g, int s, const TBracketSlot& slot);
  TBracketDef Def() const;
  void SetDef(const TBracketDef& def);
};

// Clears every slot of the game tables above `keep` (0 clears all) and PlayStatus.
void ClearBracketObject(TBracketObject& bracket, int keep);

}  // namespace nrx
