// Looking up a host's numeric address, as the settings dialog's connection test does.
#pragma once

#include <string>

#include "internet/transfer_engine.h"

namespace nrx {

// The host's first address (IPv4 before IPv6) as text, or "WINSOCKDOWN" when it cannot
// be found within `seconds` or Cancel is pressed. The view is asked about Cancel while
// the lookup runs, which keeps its window alive.
std::string ResolveHostAddress(const std::string& host, TTransferView* view = nullptr,
                               int seconds = 15);

// The host part of an address such as "https://host:port/path".
std::string HostOfUrl(const std::string& url);

}  // namespace nrx
