#include "planner/important_addresses.h"

#include <algorithm>
#include <array>

#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

constexpr std::array<const char*, kImportantAddresses> kTitles = {
    "This Belongs to...",     "Bowling Center",         "This League's Bank",
    "ABC National Office",    "ABC State Association",  "ABC Local Association",
    "WIBC National Office",   "WIBC State Association", "WIBC Local Association",
    "YABA National Office",   "YABA State Association", "YABA Local Association",
    "Other Assoc/Tourn. Dir."};

bool IsEntry(int entry) {
  return entry >= 1 && entry <= kImportantAddresses;
}

// Where the entry lies: entries 1..3 in the rules record, 4..13 in the owner record.
BytesAt RulesBlock(int entry) {
  constexpr std::array<BytesAt, kLeagueAddresses> kBlocks = {
      rules::OwnerAddress, rules::CenterAddress, rules::AssocAddress};
  return kBlocks[static_cast<std::size_t>(entry - 1)];
}

// The league's LABS ID code in the local ABC, WIBC and YABA associations.
constexpr std::array<TextAt, 3> kLabsIds = {rules::MenLeagueIdCode, rules::WomenLeagueIdCode,
                                            rules::YouthLeagueIdCode};

TextAt InBlock(BytesAt block, TextAt field) {
  return TextAt{block.off + field.off, field.cap};
}

// The association whose local office the entry is: 0 ABC, 1 WIBC, 2 YABA; -1 none.
int LocalAssociation(int entry) {
  return HasAssociationNumber(entry) ? (entry - 3) / 3 - 1 : -1;
}

}  // namespace

std::string ImportantAddressTitle(int entry) {
  return IsEntry(entry) ? kTitles[static_cast<std::size_t>(entry - 1)] : "";
}

TImportantAddress ImportantAddress(int entry) {
  TImportantAddress a;
  if (entry >= 1 && entry <= kLeagueAddresses) {
    const auto block = Rules().Get(RulesBlock(entry));
    std::copy(block.begin(), block.end(), a.bytes.begin());
  } else if (IsEntry(entry)) {
    a = OwnerRecord().EntryAt(entry - kLeagueAddresses);
  }
  return a;
}

void SetImportantAddress(int entry, const TImportantAddress& address) {
  if (entry >= 1 && entry <= kLeagueAddresses)
    Rules().Set(RulesBlock(entry), address.bytes);
  else if (IsEntry(entry))
    OwnerRecord().SetEntry(entry - kLeagueAddresses, address);
}

std::string ImportantAddressText(int entry, TextAt field) {
  if (entry >= 1 && entry <= kLeagueAddresses)
    return Rules().Get(InBlock(RulesBlock(entry), field));
  if (IsEntry(entry))
    return OwnerRecord().Get(InBlock(owner::Entry(entry - kLeagueAddresses), field));
  return "";
}

void SetImportantAddressText(int entry, TextAt field, std::string_view text) {
  if (entry >= 1 && entry <= kLeagueAddresses)
    Rules().Set(InBlock(RulesBlock(entry), field), text);
  else if (IsEntry(entry))
    OwnerRecord().Set(InBlock(owner::Entry(entry - kLeagueAddresses), field), text);
}

TextAt AddressPhoneField(int phone) {
  return address_entry::Phones[static_cast<std::size_t>(std::clamp(phone, 1, 4) - 1)];
}

TextAt AddressPhoneLabelField(int phone) {
  return address_entry::Extensions[static_cast<std::size_t>(std::clamp(phone, 1, 4) - 1)];
}

bool HasLaneCertification(int entry) {
  return entry == 2;
}

bool HasAssociationNumber(int entry) {
  return entry == 6 || entry == 9 || entry == 12;
}

std::string LaneCertificationText() {
  return Rules().Get(rules::LaneCertification);
}

void SetLaneCertificationText(std::string_view text) {
  Rules().Set(rules::LaneCertification, text);
  std::string& setting = Program().LeagueDefaults.LaneCertification;
  setting = std::string(text.substr(0, std::min<std::size_t>(text.size(), 10)));
}

std::string AssociationNumberText(int entry) {
  const int k = LocalAssociation(entry);
  return k < 0 ? "" : OwnerRecord().Get(owner::AssociationNumbers[static_cast<std::size_t>(k)]);
}

void SetAssociationNumberText(int entry, std::string_view text) {
  const int k = LocalAssociation(entry);
  if (k >= 0) OwnerRecord().Set(owner::AssociationNumbers[static_cast<std::size_t>(k)], text);
}

std::string LabsIdText(int entry) {
  const int k = LocalAssociation(entry);
  if (k < 0) return "";
  return Rules().Get(kLabsIds[static_cast<std::size_t>(k)]);
}

void SetLabsIdText(int entry, std::string_view text) {
  const int k = LocalAssociation(entry);
  if (k >= 0) Rules().Set(kLabsIds[static_cast<std::size_t>(k)], text);
}

}  // namespace nrx
