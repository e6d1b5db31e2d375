#include "league/team_sides.h"
#include "league/open_league.h"

#include <stdexcept>

namespace nrx {

TTeamSide& TTeamSides::operator[](int side) {
  if (side < 1 || side > 2) throw std::out_of_range("team side is 1 or 2");
  return Sides[static_cast<std::size_t>(side - 1)];
}

const TTeamSide& TTeamSides::operator[](int side) const {
  if (side < 1 || side > 2) throw std::out_of_range("team side is 1 or 2");
  return Sides[static_cast<std::size_t>(side - 1)];
}

TTeamSides& TeamSides() {
  return OpenLeague().Sides;
}

TBowlerRec& SlotBowler(int side, int slot) {
  return TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
}

}  // namespace nrx
