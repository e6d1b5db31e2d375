// The one report for a stored file that exists but cannot be read whole. Such a file
// is left exactly as it is: it is never recreated or overwritten with defaults.
#pragma once

#include <filesystem>

namespace nrx {

void ReportDamagedFile(const std::filesystem::path& path);

}  // namespace nrx
