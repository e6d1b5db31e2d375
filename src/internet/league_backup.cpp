#include "internet/league_backup.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "foundation/drive_checks.h"
#include "foundation/file_checks.h"
#include "foundation/file_names.h"
#include "foundation/folder_picker.h"
#include "foundation/ini_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "internet/credentials_file.h"
#include "internet/file_dialogs.h"
#include "internet/zip_archive.h"
#include "internet/zip_form.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

std::string ProductAndOwner() {
  const TOwnerRecord& owner = OwnerRecord();
  return "Backup from " + GetProductShortName() + "[" + ProgramVersionText() + "] by " +
         owner.Get(owner::FirstName) + " " + owner.Get(owner::LastName) + " c/o " +
         owner.Get(owner::Organisation);
}

// Scratch files of the league folder ("_*.*"), made again by whatever needs them.
void ClearScratchFiles(const fs::path& folder) {
  std::error_code ec;
  for (const fs::path& file : ListMatchingFiles(folder / "_*.*"))
    if (fs::is_regular_file(fs::symlink_status(file, ec)) && !fs::remove(file, ec)) break;
}

bool SameName(const fs::path& a, const fs::path& b) {
  std::string x = a.filename().string(), y = b.filename().string();
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
           return std::tolower(static_cast<unsigned char>(p)) ==
                  std::tolower(static_cast<unsigned char>(q));
         });
}

// What this program writes only on the way to a file: temporaries ("~x.tmp", "x.tmp",
// "x.new") and the save guard's journals with theirs.
bool IsOwnTemporary(const std::string& name) {
  const std::string upper = UpperCaseText(name);
  return upper.ends_with(".TMP") || upper.ends_with(".NEW") ||
         upper.find(".JNL") != std::string::npos ||
         (upper.front() == '~' && upper.find(".TMP") != std::string::npos);
}

}  // namespace

char RemovableDriveOf(const fs::path& folder) {
  const std::string text = folder.string();
  for (char letter : {'A', 'B'}) {
    if (text.size() >= 2 && text[1] == ':' &&
        std::toupper(static_cast<unsigned char>(text[0])) == letter)
      return letter;
    const fs::path root = DriveRoot(letter);
    if (root.empty()) continue;
    const fs::path a = folder.lexically_normal(), r = root.lexically_normal();
    auto [at, end] = std::mismatch(r.begin(), r.end(), a.begin(), a.end());
    if (at == r.end() || (std::next(at) == r.end() && at->empty())) return letter;
  }
  return 0;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  return WithoutTrailingSeparator(a.lexically_normal().string()) ==
         WithoutTrailingSeparator(b.lexically_normal().string());
}

TFileDialogRequest BackupFileRequest(const fs::path& folder, std::string fileName) {
  TFileDialogRequest request;
  request.Title = "Select Backup Directory";
  request.Filter = "ZIP backup file|*.zip";
  request.DefaultExtension = "zip";
  request.Folder = folder;
  request.FileName = std::move(fileName);
  return request;
}

std::vector<std::string> SplitMasks(std::string_view masks) {
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start <= masks.size()) {
    const std::size_t end = std::min(masks.find(';', start), masks.size());
    if (end > start) list.emplace_back(masks.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

std::string BackupComment() {
  return ProductAndOwner() + "   &&" + GetProductShortName() + "," + ProgramVersionText() + "&&";
}

std::string KioskBackupComment() {
  return ProductAndOwner();
}

std::vector<std::string> LeagueBackupMasks(std::string_view stem, std::string_view scoringCode) {
  const std::string s(stem);
  const std::string system = s + "__" + std::string(scoringCode);
  // The saved import lists of the system's weeks are the source of the score sheets.
  return {s + ".*", system + ".S*", system + "__wk*.S*", s + "__s*.*", s + "___*.*"};
}

std::string LeagueBackupArchiveName(std::string_view stem, int week) {
  return std::string(stem) + "__Data_thru_Wk_" + std::to_string(week);
}

std::vector<fs::path> BackupFileList(const fs::path& sourceFolder, std::string_view masks) {
  const std::vector<std::string> list = SplitMasks(masks);
  std::vector<fs::path> files;
  if (list.empty()) return files;
  std::vector<fs::path> leftOut;
  if (list.front().size() > 1) {
    const std::string base = list.front().substr(0, list.front().size() - 1);
    for (const char* ext : {"zip", "uue", "jnl"}) leftOut.push_back(sourceFolder / (base + ext));
  }
  std::error_code ec;
  for (const std::string& mask : list) {
    for (const fs::path& file : ListMatchingFiles(sourceFolder / mask)) {
      if (!fs::is_regular_file(fs::symlink_status(file, ec))) continue;
      if (IsOwnTemporary(file.filename().string())) continue;
      const auto same = [&](const fs::path& p) { return SameName(p, file); };
      if (std::any_of(leftOut.begin(), leftOut.end(), same)) continue;
      if (std::any_of(files.begin(), files.end(), same)) continue;
      files.push_back(file);
    }
  }
  return files;
}

namespace {

constexpr const char* kArchiveError =
    "There was an error processing your archive. Please try again";

// Packs the masks' files of the source folder into `archive` (the window shows the
// progress). 0 written, 1 no file to pack, -1 failed (reported), -2 cancelled.
int PackLeagueFiles(const fs::path& sourceFolder, std::string_view masks, const fs::path& archive,
                    std::string_view password, TBackupUse use = TBackupUse::Kept) {
  ClearScratchFiles(sourceFolder);
  std::vector<TZipEntry> entries;
  for (const fs::path& file : BackupFileList(sourceFolder, masks))
    if ((!SameName(file, archive) || file.parent_path() != archive.parent_path()) &&
        (use == TBackupUse::Kept || !IsCredentialsFile(file)))
      entries.push_back({file.filename().string(), file});
  if (entries.empty()) return 1;
  ShowZipForm();
  TZipOptions options;
  options.Level = 6;
  options.Comment = BackupComment();
  options.Password = std::string(password);
  options.Progress = &ZipForm();
  std::string error;
  const int result = WriteZipArchive(archive, entries, options, error);
  ClearScratchFiles(sourceFolder);
  if (result == -1) {
    ZipForm().SetVisible(false);
    ShowInfo(kArchiveError);
  }
  return result;
}

}  // namespace

int BackupFilesQuietly(const fs::path& sourceFolder, std::string_view masks,
                       std::string_view archiveName, fs::path destination,
                       std::string_view password, TBackupUse use) {
  Program().LastOutputFile.clear();
  if (destination.empty()) destination = Program().CurrentFolder;
  const std::string name = archiveName.empty() ? std::string(masks) : std::string(archiveName);
  const fs::path archive = destination / (name + ".zip");
  PrepareZipForm();
  ZipForm().SetTitle("Backing Up Files");
  const int result = PackLeagueFiles(sourceFolder, masks, archive, password, use);
  CloseZipForm();
  if (result != 0) return -1;
  Program().LastOutputFile = archive;
  return 0;
}

namespace {

// A stored "a:\..." text as the folder the drive stands for.
fs::path ResolveDriveText(const fs::path& folder) {
  const std::string text = folder.string();
  if (text.size() < 2 || text[1] != ':') return folder;
  const fs::path root = DriveRoot(text[0]);
  if (root.empty()) return folder;
  std::string rest = text.substr(2);
  std::replace(rest.begin(), rest.end(), '\\', '/');
  while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
  return rest.empty() ? root : root / rest;
}

bool HasRoomFor(char letter) {
  return GetDriveFreeSpace(letter - 'A' + 1) > 10000;
}

int Advance(int counter) {
  return counter == 0 ? 1 : 0;
}

// The destination's state: 0 fell back, 1 or 2 drive A or B, 11 or 12 drive A or B not
// ready, 3 another drive.
int ClassifyDestination(fs::path& destination) {
  const TProgramGlobals& g = Program();
  std::error_code ec;
  if (destination.string().size() < 2) {
    destination = g.ProgramFolder;
    return 0;
  }
  if (const char drive = RemovableDriveOf(destination)) {
    const int n = drive - 'A' + 1;
    if (!IsDriveReady(drive)) return 10 + n;
    if (fs::is_directory(ResolveDriveText(destination), ec)) return n;
    destination = g.ProgramFolder;
    return 0;
  }
  if (fs::is_directory(destination, ec)) return 3;
  destination = g.CurrentFolder;
  return 0;
}

// The choice loop around the save dialog: true and the archive chosen, false cancelled.
bool ChooseBackupFile(const fs::path& sourceFolder, fs::path& destination, int state, int reminder,
                      std::string_view archiveName, fs::path& archive) {
  const TProgramGlobals& g = Program();
  const fs::path backupFolder = g.ProgramFolder / "Backup";
  std::error_code ec;
  for (;;) {
    fs::path initial = destination;
    if (state == 0) {
      if (HasRoomFor('A'))
        initial = DriveRoot('A');
      else if (HasRoomFor('B'))
        initial = DriveRoot('B');
      else if (fs::is_directory(initial, ec))
        ShowInfo(
            "Could not locate the previous backup location. Please backup to a known location on "
            "removable media for extra data protection.");
      else
        initial = backupFolder;
    } else if (state == 11 || state == 12) {
      const char drive = state == 11 ? 'A' : 'B';
      initial = HasRoomFor(drive) ? DriveRoot(drive) : backupFolder;
    } else if (state == 3 && !fs::is_directory(initial, ec)) {
      ShowInfo(
          "Could not find the previous backup directory. Please backup to a known location on "
          "removable media for extra data protection.");
      initial = g.ProgramFolder;
    }
    initial = ResolveDriveText(initial);

    if (SameFolder(initial, g.CurrentFolder)) {
      if (reminder == 0)
        ShowInfo("Remember to save your backups on removable media for extra data protection.");
      if (ShowDialog("Please insert a floppy disk and click RETRY, otherwise click CONTINUE to "
                     "save elsewhere. ",
                     kKindQuestion, kBtnRetry | kBtnContinue) == kResultRetry)
        continue;
      initial = IsDriveReady('A') ? DriveRoot('A') : backupFolder;
    } else if (RemovableDriveOf(initial) == 0 && reminder == 0) {
      ShowInfo(kHardDriveReminder);
    }

    const TFileDialogRequest request =
        BackupFileRequest(initial, fs::path(std::string(archiveName)).stem().string() + ".zip");
    fs::path chosen;
    if (!AskForFile(request, chosen)) return false;
    if (fs::exists(chosen, ec) &&
        ShowDialog("A backup file currently exists with the same name. Are you sure you want to "
                   "overwrite this backup file?",
                   kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
      continue;
    if (const char drive = RemovableDriveOf(chosen)) {
      const int n = drive - 'A' + 1;
      if (DriveIsReadOnly(n)) {
        ShowDialog("The destination is write protected. Please unprotect the media and try again.",
                   kKindWarning, kBtnOk);
        continue;
      }
      if (GetDriveFreeSpace(n) < 10000) {
        ShowDialog(
            "There is not enough free space to backup the data files. Please use formatted blank "
            "media and try again.",
            kKindWarning, kBtnOk);
        continue;
      }
    }
    destination = chosen.parent_path();
    if (UpperCleanText(WithoutTrailingSeparator(sourceFolder.string())) ==
        UpperCleanText(WithoutTrailingSeparator(destination.string()))) {
      ShowInfo(
          "You are not allowed to place the backup file (.ZIP file) in the same place as the files "
          "you are backing up. Select a different location.");
      destination = backupFolder;
      continue;
    }
    archive = chosen;
    return true;
  }
}

int BackupInteractively(const fs::path& sourceFolder, std::string_view masks,
                        std::string_view archiveName, fs::path destination,
                        std::string_view password) {
  TProgramGlobals& g = Program();
  g.LastOutputFile.clear();
  TIniFile ini(ProgramIniPath());
  int reminder = 0;
  if (destination.empty()) {
    // The counter belongs to the remembered place, whichever setting names it.
    destination = ProgramSettings().LastBackupDirectory;
    if (destination.empty()) destination = ini.ReadString("Backup", "Last_Backup_Location", "");
    reminder = ini.ReadInteger("Backup", "Floppy_Reminds", 0) == 0 ? 0 : 1;
    if (destination.empty()) destination = g.ProgramFolder / "Backup";
  }
  const int state = ClassifyDestination(destination);
  const std::string name = archiveName.empty() ? std::string(masks) : std::string(archiveName);
  fs::path archive;
  if (!ChooseBackupFile(sourceFolder, destination, state, reminder, name, archive)) return -1;

  ZipForm().SetArchiveText(archive.string());
  const int result = PackLeagueFiles(sourceFolder, masks, archive, password);
  if (result != 0) return -1;
  g.LastOutputFile = archive;
  ini.WriteString("Backup", "Last_Backup_Location", destination.string());
  if (SameFolder(destination, g.CurrentFolder)) reminder = Advance(reminder);
  if (RemovableDriveOf(destination) == 0) reminder = Advance(reminder);
  ini.WriteInteger("Backup", "Floppy_Reminds", reminder);
  ini.UpdateFile();
  ZipForm().SetVisible(false);
  ShowInfo(archive.stem().string() + " has been successfully backed up to " + archive.string());
  return 0;
}

}  // namespace

int BackupFiles(const fs::path& sourceFolder, std::string_view masks, std::string_view archiveName,
                const fs::path& destination, bool quiet, std::string_view password) {
  if (quiet) return BackupFilesQuietly(sourceFolder, masks, archiveName, destination, password);
  PrepareZipForm();
  ZipForm().SetTitle("Backing Up Files");
  const int result = BackupInteractively(sourceFolder, masks, archiveName, destination, password);
  CloseZipForm();
  ClearScratchFiles(sourceFolder);
  return result;
}

std::string LeagueMaskList(std::string_view stem) {
  std::string masks;
  for (const std::string& mask :
       LeagueBackupMasks(stem, ScoringSystemShortName(Program().LeagueDefaults.ScoringSystem)))
    masks += (masks.empty() ? "" : ";") + mask;
  return masks;
}

int BackupLeague(const fs::path& folder, std::string_view stem, int week, bool forEmail) {
  const std::string masks = LeagueMaskList(stem);
  const std::string name = LeagueBackupArchiveName(stem, week);
  if (!forEmail) return BackupFiles(folder, masks, name, {}, false);
  std::error_code ec;
  const fs::path temp = Program().ProgramFolder / "temp";
  fs::create_directories(temp, ec);
  return BackupFilesQuietly(folder, masks, name, temp, {}, TBackupUse::Sent);
}

int BackupOpenLeague() {
  if (NoLeagueOpen()) return -1;
  const TLeagueFileSet& files = OpenLeague().Files;
  const std::string name = files.LeagueName;
  const fs::path folder = files.Folder;
  const std::string stem = files.Stem.filename().string();
  const int week = Rules().Get(rules::CurrentWeek);
  // Saved and closed first, so that the archive holds the league as it stands.
  Close_League();
  const int result = BackupLeague(folder, stem, week, false);
  Open_League(folder, name, false, false);
  return result;
}

int BackupLeagueAtClose(const fs::path& stem, int week) {
  if (!ProgramSettings().BackupReminder || stem.empty()) return -1;
  return BackupLeague(stem.parent_path(), stem.filename().string(), week, false);
}

bool zqAttach(fs::path& zipName) {
  zipName.clear();
  const TLeagueFileSet& files = OpenLeague().Files;
  if (files.LeagueName.empty() || files.LeagueName == "nothing") return false;
  const std::string name = files.LeagueName;
  const fs::path folder = files.Folder;
  const std::string stem = files.Stem.filename().string();
  const int week = Rules().Get(rules::CurrentWeek);
  Close_League();
  const std::string masks = LeagueMaskList(stem);
  const bool made = BackupFilesQuietly(folder, masks, LeagueBackupArchiveName(stem, week), folder,
                                       {}, TBackupUse::Sent) == 0;
  Open_League(folder, name, false, false);
  if (made) zipName = Program().LastOutputFile;
  return made;
}

}  // namespace nrx
