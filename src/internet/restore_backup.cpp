#include "internet/restore_backup.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/drive_checks.h"
#include "foundation/folder_picker.h"
#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "foundation/save_guard.h"
#include "foundation/text_case.h"
#include "internet/file_dialogs.h"
#include "internet/zip_archive.h"
#include "internet/zip_form.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// No league file comes near this: the largest the program makes, a full bowler file of
// 3,328-byte records, stays below 8 MB. An entry beyond it is refused before any byte
// is written, whatever its archive holds compressed.
constexpr std::uintmax_t kLargestRestoredFile = 64u << 20;

bool HasExtension(const fs::path& file, std::string_view extension) {
  return UpperCaseText(file.extension().string()) == UpperCaseText(extension);
}

// The leagues the archive holds: the stems of its rules files, in whatever stored
// folder, as every file lands in the folder itself.
std::vector<std::string> ArchiveLeagues(const TZipListing& listing) {
  std::vector<std::string> stems;
  for (const std::string& name : listing.Names) {
    if (!SafeZipEntryName(name) || name.back() == '/') continue;
    const fs::path file = fs::path(name).filename();
    if (HasExtension(file, ".nxr") &&
        std::none_of(stems.begin(), stems.end(), [&](const std::string& stem) {
          return UpperCaseText(stem) == UpperCaseText(file.stem().string());
        }))
      stems.push_back(file.stem().string());
  }
  return stems;
}

// The league's password asked as the open screen asks it; false when refused. The
// league there may carry its name in another case.
bool PasswordGiven(const fs::path& folder, const std::string& stem) {
  const fs::path rules = FindPathNoCase(folder / (stem + ".nxr"));
  if (rules.empty()) return true;
  TProgramGlobals& g = Program();
  const fs::path keptFolder = g.CurrentFolder;
  const std::string keptName = OpenLeague().Files.LeagueName;
  g.CurrentFolder = folder;
  const int result = VerifyLeaguePassword(rules.stem().string(), true);
  g.CurrentFolder = keptFolder;
  OpenLeague().Files.LeagueName = keptName;
  return result != -1;
}

class TRestoreGate final : public ZipReplaceGate {
 public:
  explicit TRestoreGate(const std::vector<std::string>& leagues) : leagues_(leagues) {}

  TReplaceChoice BeforeWrite(const fs::path& target, bool exists) override {
    if (HasExtension(target, ".jnl")) return TReplaceChoice::Keep;
    if (exists && !replaceAll_) {
      ZipForm().SetVisible(false);
      const int answer =
          ShowDialogHelp("The file \"" + target.filename().string() +
                             "\" already exists. Do you want to replace this file?",
                         kKindQuestion, kBtnYes | kBtnNo | kBtnAll | kBtnAbort, "hReplace_File");
      ZipForm().SetVisible(true);
      if (answer == kResultAbort) return TReplaceChoice::Abort;
      if (answer == kResultAll) replaceAll_ = true;
      if (answer != kResultYes && answer != kResultAll) return TReplaceChoice::Keep;
    }
    return GuardBeforeWholeFile(target) == 0 ? TReplaceChoice::Replace : TReplaceChoice::Fail;
  }

  // A league's own files ("FRIDAY.NXR" from a system without case in names) take the
  // lower-case extensions the league is opened by.
  // As the league folder holds them, and so that the save guard covers every file.
  bool FlatFolder() const override { return true; }

  std::string NewName(const std::string& name) override {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos || name.find('/') != std::string::npos) return name;
    const std::string stem = UpperCaseText(name.substr(0, dot));
    for (const std::string& league : leagues_)
      if (UpperCaseText(league) == stem)
        return name.substr(0, dot) + LowerCaseText(name.substr(dot));
    return name;
  }

 private:
  const std::vector<std::string>& leagues_;
  bool replaceAll_ = false;
};

constexpr const char* kArchiveError =
    "There was an error processing your archive. Please try again";

// What the user is told of an archive refused before anything is changed; empty when
// it may be restored.
std::string Refusal(const TArchiveCheck& check, const fs::path& archive, const fs::path& folder) {
  const std::string cannot = archive.string() + " cannot be restored: ";
  const std::string entry = "its file \"" + check.Entry + "\" ";
  const std::string unchanged = " Nothing has been changed.";
  switch (check.Problem) {
    case TArchiveProblem::None:
      return {};
    case TArchiveProblem::Unreadable:
      return kArchiveError;
    case TArchiveProblem::NoEntries:
      return cannot + "it holds no files." + unchanged;
    case TArchiveProblem::Unsafe:
      return cannot + entry + "would be written outside " + folder.string() + "." + unchanged;
    case TArchiveProblem::Link:
      return cannot + entry + "is a link to another place." + unchanged;
    case TArchiveProblem::Encrypted:
      return cannot + entry + "is protected by a password." + unchanged;
    case TArchiveProblem::TooLarge:
      return cannot + entry + "is larger than any league file." + unchanged;
    case TArchiveProblem::NoRoom:
      return cannot + "there is not enough free space in " + folder.string() + "." + unchanged;
  }
  return kArchiveError;
}

int RestoreInto(const fs::path& archive, const fs::path& folder) {
  TZipListing listing;
  std::string error;
  if (!ListZipArchive(archive, listing, error)) {
    ShowInfo(kArchiveError);
    return -1;
  }
  // The whole archive is looked at first: one entry that cannot be written safely
  // refuses it before any file is touched.
  if (const std::string refused =
          Refusal(CheckArchiveForUnpacking(archive, folder, kLargestRestoredFile), archive, folder);
      !refused.empty()) {
    ShowInfo(refused);
    return -1;
  }
  const std::vector<std::string> leagues = ArchiveLeagues(listing);
  for (const std::string& stem : leagues)
    if (!PasswordGiven(folder, stem)) return -1;

  // The open league's files are closed while they are replaced, and it is opened again
  // from what was restored.
  std::error_code ec;
  std::string reopen;
  if (!NoLeagueOpen()) {
    const TLeagueFileSet& files = OpenLeague().Files;
    const std::string open = files.Stem.filename().string();
    const bool sameFolder = fs::equivalent(files.Folder, folder, ec);
    if (sameFolder && std::any_of(leagues.begin(), leagues.end(), [&](const std::string& stem) {
          return UpperCaseText(stem) == UpperCaseText(open);
        })) {
      reopen = files.LeagueName;
      Close_League();
    }
  }

  // A change a killed program left unfinished is put back before anything is replaced.
  int outcome = RecoverSaveGuard(folder / kFolderJournalName, kFolderPutBack) < 0 ? -1 : 0;
  for (const std::string& stem : leagues)
    if (const fs::path journal = FindPathNoCase(folder / (stem + ".jnl")); !journal.empty())
      if (RecoverSaveGuard(journal) < 0) outcome = -1;

  // Every file the archive replaces, of all its leagues and any other, is put back if
  // the restore fails or the program dies before it is done.
  if (outcome == 0) {
    TSaveGuard guard(folder / kFolderJournalName);
    ShowZipForm();
    TRestoreGate gate(leagues);
    TUnzipResult unzipped;
    outcome = ExtractZipArchive(archive, folder, {}, &ZipForm(), unzipped, error, &gate);
    if (outcome == 0 && guard.Commit() != 0) outcome = -1;
    if (outcome != 0) guard.RollBack();
  }
  ZipForm().SetVisible(false);
  if (!reopen.empty()) Open_League(folder, reopen, false, false);
  if (outcome == -1) ShowInfo(kArchiveError);
  if (outcome != 0) return -1;
  ShowInfo(archive.string() + " has been successfully restored to " + folder.string());
  return 0;
}

}  // namespace

int RestoreBackup(const fs::path& startFolder) {
  PrepareZipForm();
  ZipForm().SetTitle("Restoring Files");
  TFileDialogRequest request;
  request.Save = false;
  request.Title = "Select File to Restore";
  request.Filter = "ZIP Files|*.zip;*zip2";
  request.DefaultExtension = "ZIP";
  request.Folder = IsDriveReady('A') ? DriveRoot('A') : Program().CurrentFolder;
  fs::path archive;
  fs::path folder = startFolder;
  int result = -1;
  std::error_code ec;
  if (AskForFile(request, archive) && SelectDirectory("Select location to restore files", folder) &&
      fs::is_regular_file(archive, ec) && fs::is_directory(folder, ec))
    result = RestoreInto(archive, folder);
  CloseZipForm();
  return result;
}

}  // namespace nrx
