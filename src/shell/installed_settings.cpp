#include "shell/installed_settings.h"

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"

namespace nrx {

namespace fs = std::filesystem;

fs::path InstalledSettingsPath(const fs::path& executableFolder) {
  return executableFolder / "nrx2004-defaults.ini";
}

void ReadInstalledSettings(const fs::path& executableFolder) {
  const TIniFile ini(InstalledSettingsPath(executableFolder));
  Program().MasterPassword = ini.ReadString("Security", "Master Password", "");
}

}  // namespace nrx
