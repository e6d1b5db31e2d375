#include "internet/league_backup.h"

#include <algorithm>
#include <system_error>

#include "foundation/file_checks.h"
#include "foundation/file_names.h"
#include "foundation/message_dialog.h"
#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "internet/zip_archive.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"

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

}  // namespace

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
  return {s + ".*", s + "__" + std::string(scoringCode) + ".S*", s + "__s*.*", s + "___*.*"};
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
      const auto same = [&](const fs::path& p) { return SameName(p, file); };
      if (std::any_of(leftOut.begin(), leftOut.end(), same)) continue;
      if (std::any_of(files.begin(), files.end(), same)) continue;
      files.push_back(file);
    }
  }
  return files;
}

int BackupFilesQuietly(const fs::path& sourceFolder, std::string_view masks,
                       std::string_view archiveName, fs::path destination,
                       std::string_view password) {
  Program().LastOutputFile.clear();
  if (destination.empty()) destination = Program().CurrentFolder;
  const std::string name = archiveName.empty() ? std::string(masks) : std::string(archiveName);
  const fs::path archive = destination / (name + ".zip");

  ClearScratchFiles(sourceFolder);
  std::vector<TZipEntry> entries;
  for (const fs::path& file : BackupFileList(sourceFolder, masks))
    if (!SameName(file, archive) || file.parent_path() != archive.parent_path())
      entries.push_back({file.filename().string(), file});
  if (entries.empty()) return -1;

  TZipOptions options;
  options.Level = 6;
  options.Comment = BackupComment();
  options.Password = std::string(password);
  std::string error;
  const int result = WriteZipArchive(archive, entries, options, error);
  ClearScratchFiles(sourceFolder);
  if (result != 0) {
    ShowInfo("There was an error processing your archive. Please try again");
    return -1;
  }
  Program().LastOutputFile = archive;
  return 0;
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
  std::string masks;
  for (const std::string& mask :
       LeagueBackupMasks(stem, ScoringSystemShortName(Program().LeagueDefaults.ScoringSystem)))
    masks += (masks.empty() ? "" : ";") + mask;
  const bool made =
      BackupFilesQuietly(folder, masks, LeagueBackupArchiveName(stem, week), folder) == 0;
  Open_League(folder, name, false, false);
  if (made) zipName = Program().LastOutputFile;
  return made;
}

}  // namespace nrx
