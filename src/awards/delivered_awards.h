// The association award definitions delivered with the program: the names of groups 1
// to 3 and one miscellaneous definition for each ID that can be assigned by hand and
// stands for a built-in award kind, in that kind's group and named by its text.
#pragma once

#include <cstdint>
#include <vector>

namespace nrx {

// Puts the delivered definitions into the table (as a load of only them would).
void FillDeliveredAwardDefinitions();
// "nrx2k4.abc" as the program installs it.
std::vector<std::uint8_t> DeliveredAssociationAwardFile();

}  // namespace nrx
