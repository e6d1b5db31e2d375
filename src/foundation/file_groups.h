// Deleting and copying the group of files that belong to one league (or to one kind of
// league file): every file of the league's folder whose name starts with the league's
// file stem, and its exchange files in the scoring system's folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

// The file stem a typed league name becomes: letters, digits, "_" and "-" stay, a blank
// becomes "_", anything else is dropped, so that the name can never reach another
// folder or file.
std::string SafeLeagueStem(std::string_view name);

// Deletes one file. True on failure, after telling the user unless `quiet`; a missing
// file is no failure.
bool DeleteFileChecked(const std::filesystem::path& path, bool quiet);

// Deletes the entries named `stem` + ".*" in the stem's folder (the stem's name may hold
// wildcards) and, with `alsoScoringFolders`, the league's exchange files in the scoring
// export and import folders: the name, the name padded with "_" to 8 characters, and
// its first 7 characters followed by 1 to 9. Files that belong to another league of the
// stem's folder (their name without extension has a rules file ".nxr" there) are left
// alone. Stops at the first file that cannot be deleted (`failed` is then true).
// Returns the number of the league's entries found in the stem's own folder.
int DeleteFileGroup(const std::filesystem::path& stem, bool alsoScoringFolders, bool quiet,
                    bool& failed);

// Copies the file over the target unless both are the same name; true when copied.
// The target is replaced in one step, so a failed copy leaves the old target.
bool CopyFileTo(const std::filesystem::path& source, const std::filesystem::path& target);

// Copies every file stem + ".*" but the journal of a change under way to the new stem (in
// the stem's folder when it names no folder) with the rest of its name in lower case.
// Platform errors are not reported.
void CopyFilesToNewStem(const std::filesystem::path& stem, const std::filesystem::path& newStem);

// Copies a league's files (stem.* and stem__*, never its journal stem.jnl) under a new
// name, into `targetFolder` when that is given and exists, else beside the league. A
// change the league's last program left unfinished is put back first; when it cannot
// be (the journal is damaged, or another program is making that change) nothing is
// copied. The name is made safe first (SafeLeagueStem). Refuses, with a message, an empty name, a
// name longer than 8 characters when `limitTo8` (debug mode goes on after the message) and a name
// whose rules file exists. No copy overwrites a file. True only when every file was copied;
// otherwise the copies made are removed again.
bool CopyLeagueAs(const std::filesystem::path& leagueStem, std::string_view newName,
                  const std::filesystem::path& targetFolder, bool limitTo8);

}  // namespace nrx
