#include "league/lifecycle/new_league_cleanup.h"

#include <cctype>
#include <system_error>

namespace nrx {

namespace fs = std::filesystem;

namespace {

bool IsFileOfLeague(const std::string& name, const std::string& stem) {
  if (stem.empty() || name.size() <= stem.size() + 1 || name[stem.size()] != '.') return false;
  for (std::size_t i = 0; i < stem.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) !=
        std::tolower(static_cast<unsigned char>(stem[i])))
      return false;
  // "NIGHT.B.nxr" is a file of league "NIGHT.B", not of "NIGHT".
  return name.find('.', stem.size() + 1) == std::string::npos;
}

}  // namespace

std::set<std::string> LeagueFilesPresent(const fs::path& folder, const std::string& stem) {
  std::set<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsFileOfLeague(name, stem)) names.insert(name);
  }
  return names;
}

int RemoveLeagueFilesMadeSince(const fs::path& folder, const std::string& stem,
                               const std::set<std::string>& before) {
  int removed = 0;
  for (const std::string& name : LeagueFilesPresent(folder, stem)) {
    if (before.count(name) != 0) continue;
    std::error_code ec;
    const fs::path file = folder / name;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) continue;
    if (fs::remove(file, ec)) ++removed;
  }
  return removed;
}

}  // namespace nrx
