#include "internet/system_files.h"

#include <system_error>

#include "foundation/file_checks.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "internet/zip_archive.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchiveError =
    "There was an error processing your archive. Please try again";

}  // namespace

std::vector<std::string> SystemFileMasks() {
  const TProgramGlobals& g = Program();
  std::vector<std::string> masks{"nrx2k4*.*"};
  for (const fs::path& folder :
       {g.SystemFolder, g.TemplatesFolder, g.BracketTemplatesFolder, g.StandingSheetTemplatesFolder,
        g.FinanceTemplatesFolder, g.RulesTemplatesFolder, g.StyleFolder, g.FontSetFolder}) {
    if (folder.empty()) continue;
    const fs::path relative = folder.lexically_relative(g.ProgramFolder);
    if (relative.empty() || *relative.begin() == "..") continue;
    masks.push_back((relative / "*.*").generic_string());
  }
  return masks;
}

int BackupSystemFilesTo(const fs::path& archive) {
  const fs::path base = Program().ProgramFolder;
  std::vector<TZipEntry> entries;
  std::error_code ec;
  for (const std::string& mask : SystemFileMasks()) {
    for (const fs::path& file : ListMatchingFiles(base / mask)) {
      if (!fs::is_regular_file(fs::symlink_status(file, ec))) continue;
      entries.push_back({file.lexically_relative(base).generic_string(), file});
    }
  }
  std::string error;
  TZipOptions options;
  if (entries.empty() || WriteZipArchive(archive, entries, options, error) != 0) {
    ShowInfo(kArchiveError);
    return -1;
  }
  ShowInfo("Successfully backed up system files.");
  return 0;
}

int RestoreSystemFilesFrom(const fs::path& archive) {
  TUnzipResult result;
  std::string error;
  if (ExtractZipArchive(archive, Program().ProgramFolder, {}, nullptr, result, error) != 0) {
    ShowInfo(kArchiveError);
    return -1;
  }
  if (result.Skipped > 0) {
    ShowInfo("Successful, but some files were skipped.");
    return 527;
  }
  ShowInfo("Successfully restored system files.");
  return 0;
}

}  // namespace nrx
