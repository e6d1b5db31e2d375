// The user's words for a failed transfer, from the kind of transfer ("ftp", "http" or
// "smtp"), the error code (the transfer engine maps the library's results onto these
// codes) and the error's description.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// Any other kind gives an empty text.
std::string TransferErrorText(std::string_view kind, int code, std::string_view description);

}  // namespace nrx
