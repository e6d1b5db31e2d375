// A new league given up before it was set up leaves nothing behind: the files made for
// it since it was started are removed again.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace nrx {

// The names of the files of league `stem` in `folder`: the stem (any case) and one
// extension.
std::set<std::string> LeagueFilesPresent(const std::filesystem::path& folder,
                                         const std::string& stem);

// Removes the files of league `stem` in `folder` that are not among `before`; the
// number removed. A file that can not be removed is left (and not counted).
int RemoveLeagueFilesMadeSince(const std::filesystem::path& folder, const std::string& stem,
                               const std::set<std::string>& before);

}  // namespace nrx
