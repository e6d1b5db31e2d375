// A backup archive put back into a folder the user chooses.
#pragma once

#include <filesystem>

namespace nrx {

// Asks for the archive ("Select File to Restore") and the folder to put it in (starting
// at `startFolder`), then the password of every league of that folder the archive would
// overwrite, and unpacks it, asking before each file it would replace (Yes, No, ALL,
// Abort). The archive's league is replaced under one save guard: a failed or aborted
// restore, or a killed program, leaves it as it was. The save guard's journal is never
// restored. 0 restored; -1 not.
int RestoreBackup(const std::filesystem::path& startFolder);

}  // namespace nrx
