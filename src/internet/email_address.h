// The check of an e-mail address the user types into the internet settings.
#pragma once

#include <string_view>

namespace nrx {

// True when the address is not acceptable: empty, holding a blank, an umlaut, "ß",
// brackets, parentheses or a colon, or not of the form name@domain.tld (only the
// domain's first dot is looked at).
bool IsBadEmailAddress(std::string_view address);

}  // namespace nrx
