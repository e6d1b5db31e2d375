#include "planner/mailing_label.h"

namespace nrx {

namespace {

std::string CityLine(const std::string& city, const std::string& state, const std::string& zip) {
  return city + ", " + state + "  " + zip;
}

}  // namespace

TMailingLabelLines BowlerLabelLines(const TBowlerRec& b) {
  using namespace bowler;
  return {b.Get(FirstName) + " " + b.Get(LastName), b.Get(Email), b.Get(Street),
          CityLine(b.Get(City), b.Get(State), b.Get(Zip)), ImportantAddress(1)};
}

TMailingLabelLines AddressLabelLines(int entry) {
  const auto text = [entry](TextAt field) { return ImportantAddressText(entry, field); };
  using namespace address_entry;
  return {text(Name), text(Company), text(Street), CityLine(text(City), text(State), text(Zip)),
          ImportantAddress(1)};
}

}  // namespace nrx
