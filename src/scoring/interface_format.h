// The program's own scoring interface format: fixed-column text lines (Windows-1252,
// CR LF) in which a night's line-up goes to the lanes and the scores come back.
#pragma once

#include <string_view>

namespace nrx {

// The format's banner of 107 characters, written into the line-up's " 7 " record and
// shown on the scoring setup screen.
std::string_view InterfaceBanner();

}  // namespace nrx
