// The lines of the instant label the address book prints for the entry on screen: a
// bowler's name, e-mail address, street and city line, or an important address's
// contact, company, street and city line; the return address is always the league
// owner's entry.
#pragma once

#include <string>

#include "league/records/bowler_record.h"
#include "planner/important_addresses.h"

namespace nrx {

struct TMailingLabelLines {
  std::string Name;
  std::string SecondLine;
  std::string Street;
  std::string CityLine;
  TImportantAddress ReturnAddress;
};

TMailingLabelLines BowlerLabelLines(const TBowlerRec& b);
TMailingLabelLines AddressLabelLines(int entry);

}  // namespace nrx
