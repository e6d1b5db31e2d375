// The pair of teams being worked on: two sides, each a team record and 14 bowler
// slots (1..12 the roster in roster order, 0 and 13 work records), plus the work
// record a team releases its bowlers through and the recompute-on-read switch.
#pragma once

#include <array>
#include <cstdint>

#include "league/bowler_record.h"
#include "league/team_record.h"

namespace nrx {

struct TTeamSide {
  TTeamRec Team;
  std::array<TBowlerRec, 14> Slots{};
  // The ID whose stored record could not be read into the slot (0 none): the slot's
  // defaults are never written over that record.
  std::array<std::int16_t, 14> UnreadableID{};
};

struct TTeamSides {
  std::array<TTeamSide, 2> Sides{};
  TBowlerRec ReleaseWork{};
  // While set, every bowler read also recomputes that bowler's week.
  bool RecomputeOnRead = false;

  // Side 1 or 2; anything else is a programming error (std::out_of_range).
  TTeamSide& operator[](int side);
  const TTeamSide& operator[](int side) const;
};

TTeamSides& TeamSides();

// Slot 0..13 of side 1 or 2 (std::out_of_range otherwise).
TBowlerRec& SlotBowler(int side, int slot);

}  // namespace nrx
