// Printed people: display names, the completeness check of a mailing address, phone
// numbers in their local form, and the split of a full name typed as one text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/record_image.h"

namespace nrx {

// One person's or organization's mailing address. Texts are held as their stored
// capacities allow: first and last name 20, middle initial 1, suffix 3, nickname 15,
// company 35, street 56, city 20, state 20, zip 10, phones 20, e-mail 50.
struct TMailingAddress {
  std::int32_t FirstID = -1;
  std::int32_t SecondID = -1;
  std::string FirstName;
  std::string MiddleInitial;
  std::string LastName;
  std::string Suffix;
  std::string Nickname;
  std::string Company;
  std::string Street;
  std::string City;
  std::string State;
  std::string Zip;
  std::string Phone1;
  std::string Phone2;
  std::string Phone3;
  std::string EMail;
  std::uint8_t Flags = 0;
};

// Both identifiers -1, every text empty, the flags 0.
void ClearMailingAddress(TMailingAddress& address);

// The 217-byte contact entry of the league rules record (owner, bowling center,
// association or bank) and of the program owner record.
namespace address_entry {
inline constexpr TextAt Company{0, 35};
inline constexpr TextAt Name{36, 25};
inline constexpr TextAt Street{62, 30};
inline constexpr TextAt City{93, 20};
inline constexpr TextAt State{114, 10};
inline constexpr TextAt Zip{125, 10};
inline constexpr TextArrayAt Phones{137, 4, 11};     // phone 1, 2, 3 and fax
inline constexpr TextArrayAt Extensions{185, 4, 7};  // of phone 1, 2, 3 and fax
}  // namespace address_entry
struct TAddressEntry : RecordImage<217> {};

void ClearAssocEntry(TAddressEntry& entry);

// True when a name (company, or first + last) and street, city, state and zip are
// present; otherwise warns "You failed to enter complete address information for "
// followed by whose, and gives false.
bool CheckAddress(TMailingAddress address, std::string_view whose);

// "Robert \"Bob\" J. Smith Jr.", "Smith Jr., Robert ...", "Bob Smith Jr.".
std::string FormatPersonName(TMailingAddress address, bool lastNameFirst, bool withMiddleInitial,
                             bool nicknameOnly, bool nicknameQuoted);

// A number in the user's own area code (Program().DefaultAreaCode) in its local form
// unless Program().PrintAreaCode is 1; otherwise the number in Program().PhoneMask.
std::string FormatPhoneNumber(std::string_view phone);

// Splits "John Q. Public", "Mary Jo Smith" or "Prince" into first name, middle initial
// and last name, each cut to its maximum length. A "*" in the name sets asteriskMark
// (which is never cleared here).
void SplitFullName(std::string_view fullName, std::string& firstName, std::size_t firstMax,
                   std::string& middleInitial, std::size_t middleMax, std::string& lastName,
                   std::size_t lastMax, bool& asteriskMark);

}  // namespace nrx
