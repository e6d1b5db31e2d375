#include "league/lifecycle/new_league_name.h"

#include <cctype>

#include "foundation/file_groups.h"
#include "foundation/file_names.h"
#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/win1252.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

bool RulesFileExists(const fs::path& folder, const std::string& stem) {
  return !FindPathNoCase(folder / Win1252ToUtf8(stem + ".nxr")).empty();
}

}  // namespace

int NewLeagueNameLimit(int scoringSystem, bool limit8Setting) {
  const bool shortNames = limit8Setting || scoringSystem == 2 || scoringSystem == 3 ||
                          scoringSystem == 4 || scoringSystem == 7;
  return shortNames ? 8 : 30;
}

std::string FilterTypedLeagueName(std::string_view typed, int limit) {
  std::string name = SafeLeagueStem(typed);
  if (limit >= 0 && name.size() > static_cast<std::size_t>(limit))
    name.resize(static_cast<std::size_t>(limit));
  return name;
}

std::string NewLeagueStem(std::string_view name) {
  return SafeLeagueStem(StripFileExt(name));
}

std::string ProposeNewLeagueName(const fs::path& programFolder, const fs::path& leagueFolder) {
  for (int n = 1; n <= 9999; ++n) {
    const std::string name = "NRX_" + std::to_string(n);
    if (!RulesFileExists(programFolder, name) && !RulesFileExists(leagueFolder, name)) return name;
  }
  return {};
}

NewLeagueNameCheck CheckNewLeagueName(const fs::path& folder, std::string_view name) {
  const std::string stem = NewLeagueStem(name);
  if (stem.empty()) return kNewNameEmpty;
  if (RulesFileExists(folder, stem)) {
    std::string upper = stem;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ShowInfo("The file \"" + upper + "\" already exists. Enter a different file name.");
    return kNewNameTaken;
  }
  return kNewNameFree;
}

}  // namespace nrx
