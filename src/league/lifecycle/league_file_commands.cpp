#include "league/lifecycle/league_file_commands.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "foundation/file_checks.h"
#include "foundation/file_groups.h"
#include "foundation/file_names.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "foundation/wait_window.h"
#include "foundation/win1252.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLineBreak = "\r\n";

std::string EntryStem(const TLeagueListEntry& entry) {
  return StripFileExt(entry.Field(kListFile));
}

// Makes the entry's folder current (its own folder in a search) and gives its stem.
std::string EnterEntry(TLeagueFileView view, int visible) {
  const TLeagueListEntry& entry = view.List.Visible(visible, view.State.SortDescending);
  Program().CurrentFolder = EntryFolder(entry, view.State, view.SearchResult);
  return EntryStem(entry);
}

void RemoveVisible(TLeagueFileView view, int visible) {
  const int stored = view.List.StoredIndex(visible, view.State.SortDescending);
  TLeagueList rest;
  for (int i = 0; i < view.List.Count(); ++i)
    if (i != stored) rest.Add(view.List.Stored(i));
  view.List = std::move(rest);
}

std::string StatusFolders(int folders) {
  return "Folders Searched: " + std::to_string(folders);
}
std::string StatusFiles(std::size_t files) {
  return "Files Found: " + std::to_string(files);
}

// Pseudo file systems of the running system hold no leagues, and /proc alone would
// make a drive search endless.
bool IsSystemPseudoFolder(const fs::path& canonical) {
  return canonical == "/proc" || canonical == "/sys";
}

void SearchFolder(std::vector<fs::path>& list, const fs::path& folder, const std::string& mask,
                  int& foldersSearched, const TMessagePump& pump, std::set<fs::path>& searched) {
  std::error_code ec;
  const fs::path canonical = fs::canonical(folder, ec);
  if (ec || IsSystemPseudoFolder(canonical) || !searched.insert(canonical).second) return;
  ++foldersSearched;

  std::vector<fs::path> files, folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    const std::string name = it->path().filename().string();
    if (it->is_directory(typeError))
      folders.push_back(it->path());
    else if (WildcardMatch(mask, name))
      files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& f : files) {
    if (StatusCancelled()) return;
    list.push_back(f);
    UpdateSearchStatus(StatusFolders(foldersSearched), StatusFiles(list.size()));
  }
  for (const fs::path& f : folders) {
    if (StatusCancelled()) return;
    SearchFolder(list, f, mask, foldersSearched, pump, searched);
  }
  if (foldersSearched % 16 == 0) {
    if (pump) pump();
    UpdateSearchStatus(StatusFolders(foldersSearched), StatusFiles(list.size()));
  }
}

}  // namespace

bool LeagueCommandBusy(bool& busy) {
  if (busy) {
    PlayWave(13, 10);
    return true;
  }
  busy = true;
  return false;
}

int BackupSelectedLeagues(TLeagueFileView view, const std::vector<bool>& selected, bool forEmail) {
  int made = 0;
  for (int v = 0; v < static_cast<int>(selected.size()) && v < view.List.Count(); ++v) {
    if (!selected[static_cast<std::size_t>(v)]) continue;
    const std::string stem = EnterEntry(view, v);
    const fs::path folder = Program().CurrentFolder;
    // The archive carries the league's own week.
    bool isPrevious = false;
    std::string title;
    LeagueHeaderInfo(stem, isPrevious, title);
    const int week = Rules().Get(rules::CurrentWeek);
    Program().CurrentFolder = folder;
    if (LeagueBackupPort().BackupLeague(folder, stem, week, forEmail) == 0) ++made;
  }
  return made;
}

bool DeleteListedLeague(TLeagueFileView view, int visible) {
  if (visible < 0) return true;
  std::string stem = EnterEntry(view, visible);
  PlayWave(4, 1);
  bool isPrevious = false;
  std::string title;
  LeagueHeaderInfo(stem, isPrevious, title);
  const std::string question = std::string("Are you sure that you want to delete the league") +
                               kLineBreak + "called: \"" + title + "\"";
  if (ShowDialogHelp(question, kKindQuestion, kBtnYes | kBtnNo, "hDelete_Leagues") != kResultYes)
    return false;

  // The header read may have changed the current folder; read the entry again.
  stem = EnterEntry(view, visible);
  if (VerifyLeaguePassword(stem, true) != 0) return true;

  const fs::path base = Program().CurrentFolder / stem;
  bool failedOwn = false, failedSuffixed = false;
  DeleteFileGroup(base, true, false, failedOwn);
  DeleteFileGroup(Program().CurrentFolder / (stem + "__*"), true, false, failedSuffixed);
  RemoveVisible(view, visible);
  PlayWave(9, 1);
  if (failedOwn || failedSuffixed)
    ShowInfo(stem +
             "  was not entirely deleted. There were problems deleting some of the files. Some "
             "files are still there.");
  else
    ShowInfo(stem + "  has been deleted!");
  return true;
}

void DeleteSelectedLeagues(TLeagueFileView view, std::vector<bool>& selected, bool multiSelect) {
  selected.resize(static_cast<std::size_t>(view.List.Count()), false);
  if (!multiSelect) {
    const auto first = std::find(selected.begin(), selected.end(), true);
    if (first != selected.end())
      DeleteListedLeague(view, static_cast<int>(first - selected.begin()));
    return;
  }
  std::size_t i = 0;
  while (i < selected.size() && static_cast<int>(i) < view.List.Count()) {
    if (!selected[i]) {
      ++i;
      continue;
    }
    const int before = view.List.Count();
    if (!DeleteListedLeague(view, static_cast<int>(i))) {
      ++i;
    } else if (view.List.Count() < before) {
      // The next entry moves to this position.
      selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::string ProposedCopyName(const std::string& stem, bool limitTo8) {
  return limitTo8 ? stem.substr(0, 8) : "Copy_of_" + stem;
}

bool CopyListedLeague(TLeagueFileView view, int visible, bool limitTo8, const TAskCopyName& ask) {
  const std::string question =
      std::string("This will COPY the league and RENAME the COPY to a different file name.") +
      kLineBreak + kLineBreak + "  >>>---> Do you wish to continue?";
  if (ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) != kResultYes) return false;
  if (visible < 0) return false;
  const std::string stem = EnterEntry(view, visible);
  const fs::path source = Program().CurrentFolder / stem;
  std::string name = ProposedCopyName(stem, limitTo8);
  if (!ask || !ask(name)) return false;

  ShowWaitingMessage(true, "Copying League Files...");
  const bool copied = CopyLeagueAs(source, name, Program().LeagueFolder, limitTo8);
  HideWaiting();
  if (copied)
    ShowInfo("League copied to \"" + SafeLeagueStem(name) + "\"!" + kLineBreak +
             "You should verify that the copy of the league is valid before you ever delete the "
             "original league.");
  return copied;
}

void SearchFolderTree(std::vector<fs::path>& list, const fs::path& folder, const std::string& mask,
                      int& foldersSearched, const TMessagePump& pump) {
  std::set<fs::path> searched;
  SearchFolder(list, folder, mask, foldersSearched, pump, searched);
}

void SearchLeagueFiles(std::vector<fs::path>& list, const fs::path& start, const std::string& mask,
                       bool& cancelled, int& filesFound, int& foldersSearched,
                       const TMessagePump& pump) {
  list.clear();
  foldersSearched = 0;
  OpenSearchStatusWindow(StatusFolders(0), StatusFiles(0));
  SearchFolderTree(list, start, mask, foldersSearched, pump);
  cancelled = StatusCancelled();
  filesFound = static_cast<int>(list.size());
  UpdateSearchStatus(StatusFolders(foldersSearched), StatusFiles(list.size()));
}

std::vector<fs::path> SearchForLeagues(const fs::path& start, bool previousVersion,
                                       const TMessagePump& pump) {
  std::vector<fs::path> found;
  bool cancelled = false;
  int files = 0, folders = 0;
  SearchLeagueFiles(found, start, previousVersion ? "*.lg9" : "*.nxr", cancelled, files, folders,
                    pump);
  CloseStatusWindow();
  if (cancelled) ShowInfo("User Canceled search");
  std::sort(found.begin(), found.end());
  return found;
}

fs::path DriveRoot(const fs::path& folder) {
  const std::string text = folder.string();
  // A folder written the Windows way keeps its drive: "C:\".
  if (text.size() >= 2 && text[1] == ':') return fs::path(text.substr(0, 2) + "\\");
  const fs::path root = folder.root_path();
  return root.empty() ? fs::path("/") : root;
}

}  // namespace nrx
