// Everything the brackets keep for the open league, behind one accessor.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "brackets/bracket_block.h"
#include "brackets/bracket_object.h"
#include "brackets/bracket_state.h"
#include "brackets/payout_list.h"
#include "brackets/shuffle_work.h"

namespace nrx {

inline constexpr int kMaxRegistrations = 1500;

// The registrations of the set and week being worked on.
struct TRegistrationList {
  std::int16_t RegWeek = 0;
  std::int16_t RegSet = 0;
  std::uint16_t RegCount = 0;
  std::array<std::uint8_t, kMaxRegistrations + 1> RegEntries{};  // element 0 not used
  std::array<std::int32_t, kMaxRegistrations + 1> RegIds{};
};

struct TBracketsState {
  TBracketBlock Block;
  // The bracket file exists but could not be read: it is neither replaced nor saved over.
  bool FileRefused = false;
  TRegistrationList Registrations;
  TBracketState Process;  // the set being shown, shuffled or processed
  TBracketState Working;
  TBracketState Undo;
  TShuffleWork Shuffle;
  // The played-out brackets of set s (SetBrackets[s - 1]), and the last bracket scored
  // as it stood after its last processed game.
  std::array<std::vector<TBracketObject>, BracketSetCount> SetBrackets;
  TBracketObject LastScored;
  TPayoutState Payouts;
  int CurrentSet = 1;      // the set the shuffle and results screens work on
  bool DebugMode = false;  // the shuffle screen's hidden debug mode
};

TBracketsState& Brackets();

}  // namespace nrx
