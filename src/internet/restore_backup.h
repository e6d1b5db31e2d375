// A backup archive put back into a folder the user chooses.
#pragma once

#include <filesystem>

namespace nrx {

// Asks for the archive ("Select File to Restore") and the folder to put it in (starting
// at `startFolder`), then the password of every league of that folder the archive would
// overwrite, and unpacks it, asking before each file it would replace (Yes, No, ALL,
// Abort; a file whose name differs only in case is the one replaced), every file into
// the folder itself, without the archive's stored folders. An archive with
// an entry that cannot be written safely (leaving the folder, a link, encrypted, beyond
// any league file's size or the disk's free space), or with no file, is refused whole
// before anything is changed. Every file the archive replaces, of all its leagues, is
// replaced under one save guard: a failed or aborted restore, or a killed program,
// leaves them all as they were. A save guard's journal is never restored. 0 restored;
// -1 not.
int RestoreBackup(const std::filesystem::path& startFolder);

}  // namespace nrx
