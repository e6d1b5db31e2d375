// The list of earned-award positions the association application forms print: the
// callers fill it before they print a filled application.
#pragma once

#include <array>
#include <cstdint>

#include "awards/awards_state.h"

namespace nrx {

struct TAwardPrintList {
  std::int16_t Count = 0;
  std::array<std::int16_t, kAwardItemCapacity> Values{};
};

TAwardPrintList& AwardPrintList();

// Empties the list, then takes, in the run's order, the position (from 0) of every
// youth award of this week's run that was not earned before.
void CollectYabaApplicationAwards();

}  // namespace nrx
