// The league's officers as reports, forms and award mailings print them: the
// secretary and treasurer lines, a bowler's address block and the address award
// applications are mailed to.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/person_format.h"

namespace nrx {

// The treasurer line (`treasurerLine`; empty when the secretary is also the treasurer)
// or the secretary line, with the officer's lane in the report week when `showLane`
// is set and the officer bowls; empty when the office is vacant. At most 100
// characters.
std::string SecretaryLineText(bool treasurerLine, bool showLane);

// Name, street, city line, phone and work phone of bowler `id`, one a line (CR LF);
// empty for an ID of 0 or less.
std::string BowlerAddressBlock(std::int16_t id);

// Where award applications are mailed.
struct TAwardMailAddress {
  std::string Name;  // 20
  std::int16_t Value = 0;
  std::string Line1;  // 35: company or center name
  std::string Line2;  // 35: street
  std::string City;   // 20
  std::string State;  // 20
  std::string Zip;    // 10
  std::string Phone;  // 20
};

TAwardMailAddress& AwardMailAddress();

// Award mailing address kinds (AwardMailTo and YouthAwardMailTo hold one of them).
enum AwardMailKind : int {
  kMailSecretary = 0,
  kMailCenter = 1,
  kMailOwner = 2,
  kMailPresident = 3,
  kMailCoach = 4,
  kMailYouthDirector = 5,
  kMailBowler = 6,
};

// Clears the award mailing address and fills it from the officer, the center, the
// program owner or bowler `bowlerID` (kind 6), warning when the officer is not
// designated or the address is incomplete. True when a complete address was filled.
bool SetAwardMailAddress(int kind, std::int16_t bowlerID);

// Warns when the association entry (name, street, city, state or ZIP) is incomplete;
// true when it is complete.
bool CheckAwardAddresses(const TAddressEntry& assocEntry);

}  // namespace nrx
