#include "awards/youth_settings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

// A typed fee has at most five characters, so anything larger is a damaged record.
constexpr double kMaxFeeDollars = 99999.0;

bool ValidDivision(int d) {
  return d >= 1 && d <= 6;
}

}  // namespace

std::int32_t YouthAdvancementFeeCents(int d) {
  if (!ValidDivision(d)) return 0;
  const double dollars =
      OpenLeague().Rules.Get(rules::YouthAdvancementFee[static_cast<std::size_t>(d - 1)]);
  if (!std::isfinite(dollars) || std::fabs(dollars) > kMaxFeeDollars) return 0;
  return RoundToInt32(dollars * 100.0);
}

void SetYouthAdvancementFeeCents(int d, std::int32_t cents) {
  if (!ValidDivision(d)) return;
  OpenLeague().Rules.Set(rules::YouthAdvancementFee[static_cast<std::size_t>(d - 1)],
                         static_cast<float>(cents / 100.0));
}

int RepairedYouthIdOption() {
  TLeagueRules& r = OpenLeague().Rules;
  if (r.Get(rules::YouthIdOption) > 1) r.Set(rules::YouthIdOption, std::uint8_t{0});
  return r.Get(rules::YouthIdOption);
}

int RepairedYouthRounding() {
  TLeagueRules& r = OpenLeague().Rules;
  if (r.Get(rules::YouthQualifyRounding) > 2) r.Set(rules::YouthQualifyRounding, std::uint8_t{0});
  return r.Get(rules::YouthQualifyRounding);
}

namespace {

TAddressEntry YouthOffice(int mailTo) {
  return OwnerRecord().EntryAt(owner::kYouthNationalOffice + std::clamp(mailTo, 0, 3));
}

}  // namespace

int YouthOfficeBookEntry(int mailTo) {
  return owner::kYouthNationalOffice + std::clamp(mailTo, 0, 3) + owner::kBookEntriesBefore;
}

std::string YouthOfficeAddressText(int mailTo) {
  const TAddressEntry e = YouthOffice(mailTo);
  return e.Get(address_entry::Company) + "\n" + e.Get(address_entry::Street) + "\n" +
         e.Get(address_entry::City) + ", " + e.Get(address_entry::State) + "  " +
         e.Get(address_entry::Zip);
}

std::string LocalYouthAssociationName() {
  return YouthOffice(2).Get(address_entry::Company);
}

}  // namespace nrx
