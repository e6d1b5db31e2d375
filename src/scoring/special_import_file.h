// The scores file picked for a special import, in any folder.
#pragma once

#include <string>

namespace nrx {

// Keeps `chosen` as the special import's file, cut to the 100 characters the league's
// settings hold, and returns what was kept.
std::string PickSpecialImportFile(std::string chosen);
// True when a special import file is picked and still there.
bool SpecialImportFileThere();

}  // namespace nrx
