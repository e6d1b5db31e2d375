// The user's words for a failed transfer, from the kind of transfer ("ftp", "http" or
// "smtp"), the error code (the transfer engine maps the library's results onto these
// codes) and the error's description.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// Any other kind gives an empty text. A refused certificate (11013) with a description
// (CertificateRefusalText) is that description.
std::string TransferErrorText(std::string_view kind, int code, std::string_view description);

// Why the server's certificate was refused, from the library's error text: not signed by a
// trusted authority, or made out for another host; and where the trusted authorities are
// set.
std::string CertificateRefusalText(std::string_view server, std::string_view libraryText);

}  // namespace nrx
