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

// The user's backup of the system files: the save dialog "Select Backup Directory"
// proposes "nrx2004system.zip" on drive A or B when one has room, else in the program
// folder's "Backup" (with the hard-drive reminder, or the floppy question when that is
// the league folder); the packing window shows "Backup System Files". The result of
// BackupSystemFilesTo; 0 when the dialog was cancelled.
int BackupSystemFiles();
// The user's restore: the open dialog "Select System Files to Restore" (drive A when
// ready, else the league folder), the packing window "Restore System Files". The result
// of RestoreSystemFilesFrom; 0 when the dialog was cancelled.
int RestoreSystemFiles();

}  // namespace nrx
