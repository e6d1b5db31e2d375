// Opening the address book at a bowler, for the screens that show bowlers.
#pragma once

#include <cstdint>

namespace nrx {

// The address book at bowler `id`, found by its name in the Bowler Search list; with
// an ID the league does not have, the book opens without a bowler. The bowler chosen
// there, or 0.
int ShowBowlerInAddressBook(std::int16_t id);

}  // namespace nrx
