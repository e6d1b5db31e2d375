#include "foundation/person_format.h"

#include <algorithm>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

// Accented letters too, as users type them in names.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return UpperCaseText(a) == UpperCaseText(b);
}

std::string Cut(std::string_view text, std::size_t maxLength) {
  return std::string(text.substr(0, maxLength));
}

}  // namespace

void ClearMailingAddress(TMailingAddress& address) {
  address = TMailingAddress{};
}

void ClearAssocEntry(TAddressEntry& entry) {
  entry.Clear();
}

bool CheckAddress(TMailingAddress address, std::string_view whose) {
  const bool named =
      IsNonBlank(address.Company) || IsNonBlank(Cut(address.FirstName + address.LastName, 40));
  if (named && IsNonBlank(address.Street) && IsNonBlank(address.City) &&
      IsNonBlank(address.State) && IsNonBlank(address.Zip))
    return true;
  ShowDialog("You failed to enter complete address information for " + std::string(whose),
             kKindWarning, kBtnOk);
  return false;
}

std::string FormatPersonName(TMailingAddress address, bool lastNameFirst, bool withMiddleInitial,
                             bool nicknameOnly, bool nicknameQuoted) {
  const bool hasNickname = IsNonBlank(address.Nickname);
  std::string given;
  if (hasNickname && nicknameOnly && !nicknameQuoted) {
    given = address.Nickname;
  } else {
    given = address.FirstName;
    if (hasNickname && nicknameQuoted && !SameIgnoringCase(address.Nickname, address.FirstName))
      given += " \"" + address.Nickname + "\"";
    if (withMiddleInitial && IsNonBlank(address.MiddleInitial))
      given += " " + address.MiddleInitial + ".";
  }
  const std::string family = TrimText(address.LastName + " " + address.Suffix);
  return lastNameFirst ? family + ", " + given : given + " " + family;
}

std::string FormatPhoneNumber(std::string_view phone) {
  const TProgramGlobals& program = Program();
  if (!IsNonBlank(phone)) return FormatWithMask(program.PhoneMask, "");
  if (phone.substr(0, 3) == program.DefaultAreaCode && program.PrintAreaCode != 1)
    return std::string(phone.substr(std::min<std::size_t>(3, phone.size()), 3)) + "-" +
           std::string(phone.substr(std::min<std::size_t>(6, phone.size()), 4));
  return FormatWithMask(program.PhoneMask, phone);
}

void SplitFullName(std::string_view fullName, std::string& firstName, std::size_t firstMax,
                   std::string& middleInitial, std::size_t middleMax, std::string& lastName,
                   std::size_t lastMax, bool& asteriskMark) {
  std::string name(fullName);
  if (const std::size_t star = name.find('*'); star != std::string::npos) {
    name[star] = ' ';
    asteriskMark = true;
  }
  name = TrimText(name);

  std::string first = name;
  std::string middle;
  std::string last;
  const std::size_t a = name.find(' ');
  if (a != std::string::npos) {
    const std::size_t b = name.find(' ', a + 1);
    auto after = [&](std::size_t at) { return name.substr(at + 1); };
    if (b == std::string::npos || b > a + 3) {
      first = name.substr(0, a);
      last = after(a);
    } else if (b == a + 2 || (b == a + 3 && name[a + 2] == '.')) {
      first = name.substr(0, a);
      middle = name.substr(a + 1, 1);
      last = after(b);
    } else {
      // Two short words ("Mary Jo") or a doubled blank: all before b is the first name.
      first = name.substr(0, b);
      last = after(b);
    }
  }
  firstName = Cut(first, firstMax);
  middleInitial = Cut(middle, middleMax);
  lastName = Cut(last, lastMax);
}

}  // namespace nrx
