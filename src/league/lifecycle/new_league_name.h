// The rules of the new league name dialog: the file stem a typed name becomes, the
// name proposed for a new league and the test that no league is kept under it yet.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

// 8 characters when the scoring interface asks for short names (its setting, or a
// scoring system that cannot take long names: 2, 3, 4, 7); 30 otherwise.
int NewLeagueNameLimit(int scoringSystem, bool limit8Setting);

// What the name box keeps of the typed text: only characters safe in a file name
// (a blank becomes "_"), at most `limit` of them.
std::string FilterTypedLeagueName(std::string_view typed, int limit);

// The stem a name stands for: trimmed, without its extension, safe characters only.
std::string NewLeagueStem(std::string_view name);

// "NRX_n" for the first n (1..9999) with no rules file "NRX_n.nxr" in either folder;
// empty when every one is taken.
std::string ProposeNewLeagueName(const std::filesystem::path& programFolder,
                                 const std::filesystem::path& leagueFolder);

enum NewLeagueNameCheck : int {
  kNewNameFree = 0,
  kNewNameEmpty,  // nothing is left of the name: the dialog closes as cancelled
  kNewNameTaken,  // a league is kept under it already (the user was told)
};
// Whether a new league can be kept in `folder` under `name`.
NewLeagueNameCheck CheckNewLeagueName(const std::filesystem::path& folder, std::string_view name);

}  // namespace nrx
