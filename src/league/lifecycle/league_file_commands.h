// The commands of the league open screen that work on league files as a whole:
// deleting listed leagues, copying one under a new name, and searching a folder tree
// or a whole drive for leagues. Each works on the screen's list; the screen refreshes
// its listing afterwards.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "league/lifecycle/league_list.h"

namespace nrx {

// The open screen's list as the file commands see it.
struct TLeagueFileView {
  TLeagueList& List;
  TLeagueListState& State;
  std::vector<std::filesystem::path>& SearchResult;
};

// The busy flag of the screen keeps one command at a time: true (after the busy sound)
// when a command is running; otherwise the flag is set and false.
bool LeagueCommandBusy(bool& busy);

// Asks, checks the league's password and deletes the files of the entry at the visible
// position (its own files only), then takes it off the list. False only when the user
// answered No; a refused password keeps the files and gives true.
bool DeleteListedLeague(TLeagueFileView view, int visible);
// Deletes the entries whose flag is set (one per visible position, kept in step with
// the list); with `multiSelect` off only the first selected one. A league whose
// password is refused is asked about again until it is given or the answer is No.
void DeleteSelectedLeagues(TLeagueFileView view, std::vector<bool>& selected, bool multiSelect);

// Backs up each entry whose flag is set (one per visible position) as of its own current
// week, through the league events: to a place the user chooses, or for an e-mail
// quietly (LastOutputFile names the last archive). The number of archives made.
int BackupSelectedLeagues(TLeagueFileView view, const std::vector<bool>& selected, bool forEmail);

// The name a copy of the league is offered under.
std::string ProposedCopyName(const std::string& stem, bool limitTo8);
// Shows the new league name dialog with the proposed name; true and the typed name
// on OK.
using TAskCopyName = std::function<bool(std::string& name)>;
// Asks, then copies the entry at the visible position under a name the user gives,
// into LeagueFolder (or beside the league when that is missing). True when copied.
bool CopyListedLeague(TLeagueFileView view, int visible, bool limitTo8, const TAskCopyName& ask);

// Lets pending window messages run, so the search window's Cancel button works.
using TMessagePump = std::function<void()>;

// Adds every file matching the mask under the folder and its sub-folders to `list`.
// A folder reached again (through a symbolic link) is not searched twice; folders
// that cannot be read are passed over.
void SearchFolderTree(std::vector<std::filesystem::path>& list, const std::filesystem::path& folder,
                      const std::string& mask, int& foldersSearched, const TMessagePump& pump);
// The search with its status window; `list` is emptied first.
void SearchLeagueFiles(std::vector<std::filesystem::path>& list, const std::filesystem::path& start,
                       const std::string& mask, bool& cancelled, int& filesFound,
                       int& foldersSearched, const TMessagePump& pump);
// Searches for rules files ("*.nxr", or "*.lg9" for previous-version leagues) and
// gives them sorted; a cancelled search gives what was found so far.
std::vector<std::filesystem::path> SearchForLeagues(const std::filesystem::path& start,
                                                    bool previousVersion, const TMessagePump& pump);
// The root of the folder's drive: where "Search Current Drive" starts.
std::filesystem::path DriveRoot(const std::filesystem::path& folder);

}  // namespace nrx
