#include "shell/installed_settings.h"

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "settings/card_texts.h"

namespace nrx {

namespace fs = std::filesystem;

fs::path InstalledSettingsPath(const fs::path& executableFolder) {
  return executableFolder / "nrx2004-defaults.ini";
}

void ReadInstalledSettings(const fs::path& executableFolder) {
  const TIniFile ini(InstalledSettingsPath(executableFolder));
  Program().MasterPassword = ini.ReadString("Security", "Master Password", "");
  Program().ScoringSetupPassword = ini.ReadString("Security", "Scoring Setup Password", "");
  Program().BracketDebugPassword = ini.ReadString("Security", "Bracket Debug Password", "");
  Program().BracketDebugPassword2 = ini.ReadString("Security", "Bracket Debug Password 2", "");
  Program().ScoringSettingsFolder = ini.ReadString("Scoring", "Settings Folder", "");
  ReadCardTexts(ini);
  ReadInternetEndpoints(ini);
}

}  // namespace nrx
