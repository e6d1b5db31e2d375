// The address book's first tab: the league's own addresses (owner, bowling center,
// bank) kept in its rules record, and the association offices kept in the program's
// owner record, the same for every league. Entries are numbered 1..13 as the tab
// lists them.
#pragma once

#include <string>
#include <string_view>

#include "foundation/person_format.h"
#include "league/records/owner_record.h"

namespace nrx {

// One entry, 217 bytes, the same layout in both records.
using TImportantAddress = TAddressEntry;

inline constexpr int kImportantAddresses = 13;
inline constexpr int kLeagueAddresses = owner::kBookEntriesBefore;  // in the rules record

// The entry's row on the tab ("This Belongs to...", ...); empty outside 1..13.
std::string ImportantAddressTitle(int entry);

// A copy of the entry, and the entry written back to its record (in memory; the rules
// record is written when the entry is left, the owner record when the book closes).
TImportantAddress ImportantAddress(int entry);
void SetImportantAddress(int entry, const TImportantAddress& address);

// One text field of the entry (an address_entry field), read and written in place.
std::string ImportantAddressText(int entry, TextAt field);
void SetImportantAddressText(int entry, TextAt field, std::string_view text);

// Phone 1..4 (4 the fax) and its label.
TextAt AddressPhoneField(int phone);
TextAt AddressPhoneLabelField(int phone);

// The extra boxes beside some entries: the center's lane certification (entry 2), and
// for the local association entries 6, 9 and 12 the league's association number and
// its LABS ID code there.
bool HasLaneCertification(int entry);
bool HasAssociationNumber(int entry);
std::string LaneCertificationText();
// Into the rules record and the program setting at once.
void SetLaneCertificationText(std::string_view text);
std::string AssociationNumberText(int entry);
void SetAssociationNumberText(int entry, std::string_view text);
std::string LabsIdText(int entry);
void SetLabsIdText(int entry, std::string_view text);

}  // namespace nrx
