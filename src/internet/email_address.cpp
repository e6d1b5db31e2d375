#include "internet/email_address.h"

#include "foundation/text_case.h"

namespace nrx {

bool IsBadEmailAddress(std::string_view address) {
  if (address.find_first_not_of(' ') == std::string_view::npos) return true;
  // Windows-1252: a-, o- and u-umlaut and sharp s, after lower-casing the capitals.
  if (LowerCaseText(address).find_first_of(" \xE4\xF6\xFC\xDF[]():") != std::string::npos)
    return true;
  const auto at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return true;
  const std::string_view domain = address.substr(at + 1);
  if (domain.find('@') != std::string_view::npos || domain.size() < 2) return true;
  const auto dot = domain.find('.');
  return dot == std::string_view::npos || dot == 0 || dot + 1 == domain.size();
}

}  // namespace nrx
