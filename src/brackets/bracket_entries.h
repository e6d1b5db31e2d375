// The week's bracket entries written back into the entrants' records.
#pragma once

#include <filesystem>

namespace nrx {

// For each of sets 1..BracketSetCount, the current week's file of the league `stem` is
// loaded and every entrant's entry count of that set stored in its bracket account; a
// set without a readable week file loses both of its flags for the week. Runs in a
// league change (joining one under way). 0, -1 (reported) or -99 when locked.
int StoreBracketEntries(const std::filesystem::path& stem);

}  // namespace nrx
