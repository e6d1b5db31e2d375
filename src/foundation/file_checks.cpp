#include "foundation/file_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/win1252.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Match(std::string_view p, std::string_view n) {
  // Iterative matching with one point to come back to after the last "*".
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || Lower(p[pi]) == Lower(n[ni]))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

std::string Path8(const fs::path& p) {
  return Utf8ToWin1252(p.string());
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (Match(pattern, name)) return true;
  // "NAME.*" also names the file NAME itself.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    return Match(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

std::vector<fs::path> ListMatchingFiles(const fs::path& pattern) {
  std::vector<fs::path> found;
  const fs::path folder = pattern.has_parent_path() ? pattern.parent_path() : fs::path(".");
  const std::string mask = pattern.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (WildcardMatch(mask, name))
      found.push_back(pattern.has_parent_path() ? it->path() : fs::path(name));
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool PathIsDirectory(const fs::path& path) {
  std::string text = path.string();
  if (!text.empty() && (text.back() == '\\' || text.back() == '/') && text.size() > 1)
    text.pop_back();
  if (text.size() == 2 && text[1] == ':' &&
      ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')))
    return true;
  std::error_code ec;
  return fs::is_directory(fs::path(text), ec);
}

bool CheckExportDir(const fs::path& folder) {
  if (PathIsDirectory(folder)) return true;
  // The folder is shown as the settings hold it: on this system its case matters.
  ShowDialog("The Import/Export directory " + Path8(folder) +
                 " does not exist or the drive is not valid.\r\n"
                 "Either your network has failed, someone erased the directory, or the wrong "
                 "directory was selected in:   Automatic Scoring Setup",
             kKindSevereProblem, kBtnOk);
  return false;
}

bool ReadOnlyWarning(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // Read-only for everyone (the read-only attribute), or not writable by us.
  if ((st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0) return false;
  ShowDialog("Data cannot be saved and will be lost.\r\n" + Path8(path) +
                 "\r\nis on a CD or is a Read-Only file. You must correct this in order for this "
                 "program to run properly.",
             kKindMajorProblem, kBtnOk);
  return true;
}

double GetFileDateTime(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  std::tm tm{};
  const std::time_t t = st.st_mtime;
  if (::localtime_r(&t, &tm) == nullptr) return 0;
  const double day = DateToDayNumber(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                                     static_cast<unsigned>(tm.tm_mday));
  return day + (tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec) / 86400.0;
}

std::int64_t GetFilesSize(const fs::path& pattern) {
  std::int64_t total = 0;
  for (const fs::path& p : ListMatchingFiles(pattern)) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) continue;
    const auto size = fs::file_size(p, ec);
    if (!ec) total += static_cast<std::int64_t>(size);
  }
  return total;
}

}  // namespace nrx
