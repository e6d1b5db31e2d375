// The settings the program installs beside its executable ("nrx2004-defaults.ini"):
// values the program needs but no user setting holds.
#pragma once

#include <filesystem>

namespace nrx {

// The installed settings file in the executable's folder.
std::filesystem::path InstalledSettingsPath(const std::filesystem::path& executableFolder);

// Reads the installed settings into Program(): the master password ([Security]
// "Master Password"; empty when the file or key is missing, so that no master
// password is accepted). The value is never shown, logged or written elsewhere. Also
// the scoring setup's password ("Scoring Setup Password", empty: the lock stays shut)
// and the folder of the scoring settings file ([Scoring] "Settings Folder"), and the
// maker's internet endpoints ([Internet]).
void ReadInstalledSettings(const std::filesystem::path& executableFolder);

}  // namespace nrx
