// The desktop calculator that the page menu and the screens start.
#pragma once

#include <filesystem>
#include <string_view>

namespace nrx {

// The first desktop calculator program found in the folders of `searchPath` (a PATH
// value, folders separated by ':'); empty when there is none.
std::filesystem::path FindCalculator(std::string_view searchPath);

// Starts the calculator found on the PATH, as a program of its own that outlives this
// one; reports when there is none. True when it was started.
bool StartCalculator();

}  // namespace nrx
