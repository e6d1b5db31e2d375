// The association's WinLABS import file of the open league, its officers and its
// bowlers, and the diagnostic log listing every item the association needs but the
// league lacks.
#pragma once

#include <filesystem>

#include "foundation/dates.h"

namespace nrx {

// Writes the export file and, beside the league's files, the log
// (<league>__winlabs_Error_Log.txt) as of `now`. Returns the number of flagged items.
int WriteWinLabsFiles(const std::filesystem::path& exportPath, TDateTime now);

// The whole export to `exportPath`: LastOutputFile names it; with no flagged item the
// success sound and message; otherwise the failure sound and message, the log opened
// and the export file deleted. 0 exported, -1 failed.
int ExportWinLabsTo(const std::filesystem::path& exportPath, TDateTime now);

// <league>__winlabs_Error_Log.txt beside the league's files.
std::filesystem::path WinLabsLogPath();

}  // namespace nrx
