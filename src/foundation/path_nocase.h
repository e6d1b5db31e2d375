// Files that users copy in from Windows may differ in the case of their names.
#pragma once

#include <filesystem>

namespace nrx {

// The existing file or folder that `path` names, each part of it matched without regard
// to case where the exact name is missing; an empty path when there is none.
std::filesystem::path FindPathNoCase(const std::filesystem::path& path);

}  // namespace nrx
