#include "scoring/interface_format.h"

namespace nrx {

namespace {
constexpr std::string_view kBanner =
    "NRX-2004 Scoring Interface   v4.06   01/27/2004    Import/Export File format. "
    "Columns are fixed; keep them.";
static_assert(kBanner.size() == 107, "the scoring system reads a banner of 107 characters");
}  // namespace

std::string_view InterfaceBanner() {
  return kBanner;
}

}  // namespace nrx
