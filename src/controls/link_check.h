// Which links the hyperlink label may hand to the desktop: web and mail addresses only.
// A file, a program or any other kind of address is never started from a label.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// True for an http, https or mailto address (scheme in any case) with something after
// the scheme, and no blank or control character anywhere in it.
bool IsOpenableLink(std::string_view link);

// The message shown when a label's link is refused.
std::string LinkRefusedMessage(std::string_view link);

}  // namespace nrx
