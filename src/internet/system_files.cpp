#include "internet/system_files.h"

#include <cstdint>
#include <system_error>

#include "foundation/drive_checks.h"
#include "foundation/file_checks.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "internet/file_dialogs.h"
#include "internet/league_backup.h"
#include "internet/zip_archive.h"
#include "internet/zip_form.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchiveError =
    "There was an error processing your archive. Please try again";

// Far beyond any of the program's settings, styles, templates or pictures.
constexpr std::uintmax_t kLargestSystemFile = 64u << 20;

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

int BackupSystemFiles() {
  const TProgramGlobals& g = Program();
  const fs::path backupFolder = g.ProgramFolder / "Backup";
  fs::path archive;
  for (;;) {
    fs::path initial = GetDriveFreeSpace(1) > 10000   ? DriveRoot('A')
                       : GetDriveFreeSpace(2) > 10000 ? DriveRoot('B')
                                                      : backupFolder;
    if (SameFolder(initial, g.CurrentFolder)) {
      if (ShowDialog("Please insert a floppy disk and click RETRY, otherwise click CONTINUE to "
                     "save elsewhere. ",
                     kKindQuestion, kBtnRetry | kBtnContinue) == kResultRetry)
        continue;
      initial = IsDriveReady('A') ? DriveRoot('A') : backupFolder;
    } else if (RemovableDriveOf(initial) == 0) {
      ShowInfo(kHardDriveReminder);
    }
    if (!AskForFile(BackupFileRequest(initial, "nrx2004system.zip"), archive)) return 0;
    break;
  }
  // The older archive of the name is replaced only once the new one is complete.
  PrepareZipForm();
  ZipForm().SetTitle("Backup System Files");
  ShowZipForm();
  const int result = BackupSystemFilesTo(archive);
  CloseZipForm();
  return result;
}

int RestoreSystemFiles() {
  TFileDialogRequest request;
  request.Save = false;
  request.Title = "Select System Files to Restore";
  request.Filter = "ZIP Files|*.zip";
  request.DefaultExtension = "ZIP";
  request.Folder = IsDriveReady('A') ? DriveRoot('A') : Program().CurrentFolder;
  fs::path archive;
  if (!AskForFile(request, archive)) return 0;
  PrepareZipForm();
  ZipForm().SetTitle("Restore System Files");
  ShowZipForm();
  const int result = RestoreSystemFilesFrom(archive);
  CloseZipForm();
  return result;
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
  options.Progress = &ZipForm();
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
  // Entries that would leave the folder are skipped as the restore goes; one that no
  // system file comes near in size, or more than the disk holds, refuses the archive.
  const TArchiveProblem problem =
      CheckArchiveForUnpacking(archive, Program().ProgramFolder, kLargestSystemFile).Problem;
  if (problem == TArchiveProblem::TooLarge || problem == TArchiveProblem::NoRoom ||
      problem == TArchiveProblem::Encrypted) {
    ShowInfo(kArchiveError);
    return -1;
  }
  if (ExtractZipArchive(archive, Program().ProgramFolder, {}, &ZipForm(), result, error) != 0) {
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
