#include "shell/program_init.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "foundation/file_lock_state.h"
#include "foundation/locale_values.h"
#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "internet/internet_setup.h"
#include "league/records/owner_record.h"
#include "scoring/scoring_settings.h"
#include "settings/program_settings.h"
#include "shell/installed_settings.h"

namespace nrx {

namespace fs = std::filesystem;

void ProgramInit(const fs::path& programFolder) {
  TProgramGlobals& g = Program();
  g.ProgramFolder = programFolder;
  g.CurrentFolder = programFolder;

  g.ShortDateFormat = ProgramShortDateFormat();
  g.ExportFormat = 0;

  CreateProgramFolders();
  InitSystemFileNames();
  g.FontGraphicsStem = g.SystemFolder / "nrx2k4";
}

fs::path DefaultProgramFolder(const fs::path& executable) {
  fs::path dir = executable.parent_path();
  if (!dir.empty() && ::access(dir.c_str(), W_OK) == 0) return dir;
  fs::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data = fs::path(home) / ".local" / "share";
  } else {
    data = fs::temp_directory_path();
  }
  fs::path folder = data / "nrx2004";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

void ProgramStart(const fs::path& executable) {
  ProgramInit(DefaultProgramFolder(executable));
  CopyDeliveredFiles(executable.parent_path());
  ReadInstalledSettings(executable.parent_path());
  ReadProgramSettings();
  WriteProgramSettings();  // so that the file exists, with every key, from the start on
  DrawDialogIconSet();
  FileLockState().LeagueLocked = 0;
  OpenProgramMemoFile(ProgramMemoPath());
  LoadOwnerRecord();
  // The scoring settings start from the selected system's defaults, so after the owner
  // record; written back so that the file exists, with every key, for the lanes' side.
  ReadScoringIni(ScoringIniPath());
  WriteScoringIni(ScoringIniPath());
  ReadInternetSetup();
}

void ProgramEnd() {
  CloseProgramMemoFile();
}

fs::path ProgramMemoPath() {
  return Program().SystemFolder / "nrx2k4.str";
}

}  // namespace nrx
