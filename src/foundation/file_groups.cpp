#include "foundation/file_groups.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "foundation/file_checks.h"
#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "foundation/save_guard.h"
#include "foundation/wait_window.h"
#include "foundation/win1252.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

std::string LowerText(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && LowerText(std::string(a)) == LowerText(std::string(b));
}

std::string WithoutExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// A file whose name without extension is another league's stem in `leagueFolder`
// belongs to that league (LEAGUE11 beside LEAGUE12, MON.X beside MON).
bool OtherLeaguesFile(const fs::path& file, std::string_view leagueName,
                      const fs::path& leagueFolder) {
  const std::string stem = WithoutExtension(file.filename().string());
  if (SameNoCase(stem, leagueName) || stem.find_first_of("*?") != std::string::npos) return false;
  return !FindPathNoCase(leagueFolder / (stem + ".nxr")).empty();
}

// The league's entries of `folder` matching name + ".*".
std::vector<fs::path> GroupFiles(const fs::path& folder, const std::string& name,
                                 std::string_view leagueName, const fs::path& leagueFolder) {
  std::vector<fs::path> files;
  for (const fs::path& p : ListMatchingFiles(folder / (name + ".*")))
    if (!OtherLeaguesFile(p, leagueName, leagueFolder)) files.push_back(p);
  return files;
}

// The league's files of its own folder that a copy takes: never the journal of a change
// under way (or one being made), whose entries name the original's files.
std::vector<fs::path> CopiedFiles(const fs::path& folder, const std::string& name,
                                  const std::string& league) {
  std::vector<fs::path> files = GroupFiles(folder, name, league, folder);
  const std::string journal = LowerText(league + ".jnl");
  std::erase_if(files, [&](const fs::path& p) {
    return LowerText(p.filename().string()).compare(0, journal.size(), journal) == 0;
  });
  return files;
}

int DeleteStep(const fs::path& folder, const std::string& name, std::string_view leagueName,
               const fs::path& leagueFolder, bool quiet, bool& failed) {
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
  const std::vector<fs::path> files = GroupFiles(folder, name, leagueName, leagueFolder);
  for (const fs::path& p : files) {
    if (failed) break;
    failed = DeleteFileChecked(p, quiet);
  }
  return static_cast<int>(files.size());
}

// The names the scoring system's exchange files of a league go by.
std::vector<std::string> ScoringNames(const std::string& name) {
  std::vector<std::string> names{name};
  std::string padded = name;
  if (padded.size() < 8) {
    padded.resize(8, '_');
    names.push_back(padded);
  }
  for (char d = '1'; d <= '9'; ++d) names.push_back(padded.substr(0, 7) + d);
  std::vector<std::string> unique;
  for (const std::string& n : names)
    if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(n);
  return unique;
}

fs::path FolderOf(const fs::path& stem) {
  return stem.has_parent_path() ? stem.parent_path() : fs::path(".");
}

// Copies without ever overwriting; true when the target was made.
bool CopyNew(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) return false;
  return fs::copy_file(source, target, fs::copy_options::none, ec) && !ec;
}

}  // namespace

std::string SafeLeagueStem(std::string_view name) {
  std::string out;
  for (char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '-')
      out += c;
    else if (c == ' ')
      out += '_';
  }
  return out;
}

bool DeleteFileChecked(const fs::path& path, bool quiet) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return false;
  // unlink, not remove: a folder is never taken for a file.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return false;
  if (!quiet)
    ShowMajorProblem("Unable to delete file: " + Utf8ToWin1252(path.string()) +
                     "\r\nThis file is being used by another application or is write protected.");
  return true;
}

int DeleteFileGroup(const fs::path& stem, bool alsoScoringFolders, bool quiet, bool& failed) {
  failed = false;
  const fs::path folder = FolderOf(stem);
  const std::string name = stem.filename().string();
  const int found = DeleteStep(folder, name, name, folder, quiet, failed);
  if (alsoScoringFolders) {
    const TProgramGlobals::TScoringFolders& s = Program().ScoringFolders;
    for (const fs::path& exchange : {s.Export, s.Import})
      for (const std::string& n : ScoringNames(name))
        DeleteStep(exchange, n, name, folder, quiet, failed);
  }
  return found;
}

bool CopyFileTo(const fs::path& source, const fs::path& target) {
  if (source == target) return false;
  fs::path temporary = target;
  temporary += ".copying~";
  std::error_code ec;
  if (!fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec) || ec) {
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

void CopyFilesToNewStem(const fs::path& stem, const fs::path& newStem) {
  ShowWaitingNotice("Copying files");
  const fs::path folder = FolderOf(stem);
  const std::string name = stem.filename().string();
  const fs::path target = newStem.has_parent_path() ? newStem : folder / newStem;
  for (const fs::path& p : CopiedFiles(folder, name, name)) {
    fs::path to = target;
    to += LowerText(p.filename().string().substr(name.size()));
    CopyFileTo(p, to);
  }
  HideWaitingNotice();
}

bool CopyLeagueAs(const fs::path& leagueStem, std::string_view newName,
                  const fs::path& targetFolder, bool limitTo8) {
  const std::string name = SafeLeagueStem(newName);
  const fs::path folder = FolderOf(leagueStem);
  const std::string league = leagueStem.filename().string();
  std::error_code ec;
  const fs::path into =
      !targetFolder.empty() && fs::is_directory(targetFolder, ec) ? targetFolder : folder;

  if (limitTo8 && name.size() > 8) {
    ShowInfo("Your system is limited to filenames of 8 characters or less.");
    if (!Program().DebugMode) return false;
  }
  if (name.empty()) {
    ShowInfo("Please use a filename with 1 or more characters.");
    return false;
  }
  if (!FindPathNoCase(into / (name + ".nxr")).empty()) {
    ShowInfo("The league filename chosen already exists");
    return false;
  }

  // A change left unfinished is put back first: the copy is of the league as it was
  // before that change, or not made.
  if (const fs::path journal = FindPathNoCase(folder / (league + ".jnl")); !journal.empty()) {
    const int recovered = RecoverSaveGuard(journal);
    if (recovered == -99)
      ShowInfo(
          "This league is being changed by another copy of the program right now. Copy it "
          "again when that change is done.");
    if (recovered < 0) return false;
  }

  std::vector<std::pair<fs::path, fs::path>> copies;
  for (const fs::path& p : CopiedFiles(folder, league, league))
    copies.emplace_back(p, into / (name + LowerText(p.filename().string().substr(league.size()))));
  for (const fs::path& p : CopiedFiles(folder, league + "__*", league))
    copies.emplace_back(p, into / (name + p.filename().string().substr(league.size())));

  std::vector<fs::path> made;
  bool ok = !copies.empty();
  for (const auto& [from, to] : copies) {
    if (!CopyNew(from, to)) {
      ok = false;
      break;
    }
    made.push_back(to);
  }
  // Half a league under the new name would pass for a whole one: take it away again.
  if (!ok)
    for (const fs::path& p : made) fs::remove(p, ec);
  return ok;
}

}  // namespace nrx
