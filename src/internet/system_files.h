// The program's own files (settings, templates, styles) packed with their folders
// below the program folder, and put back there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nrx {

// "nrx2k4*.*" of the program folder and "*.*" of each settings sub-folder under it, as
// paths relative to the program folder.
std::vector<std::string> SystemFileMasks();

// Packs what the masks name (relative to the program folder, paths kept) into
// `archive`, replacing an older one only once complete. "Successfully backed up system
// files." or "There was an error processing your archive. Please try again". 0 or -1.
int BackupSystemFilesTo(const std::filesystem::path& archive);

// Unpacks the archive under the program folder, paths kept, files replaced; an entry
// that would land outside the folder is skipped. "Successfully restored system
// files.", "Successful, but some files were skipped." (527) or "There was an error
// processing your archive. Please try again" (-1).
int RestoreSystemFilesFrom(const std::filesystem::path& archive);

}  // namespace nrx
