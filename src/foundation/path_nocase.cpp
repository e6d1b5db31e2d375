#include "foundation/path_nocase.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace nrx {

namespace fs = std::filesystem;

namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

fs::path FindPathNoCase(const fs::path& path) {
  std::error_code ec;
  if (path.empty()) return {};
  if (fs::exists(path, ec)) return path;
  fs::path found;
  for (const fs::path& part : path) {
    fs::path next = found / part;
    bool root = part == path.root_name() || part == path.root_directory();
    if (root || part == "." || part == ".." || fs::exists(next, ec)) {
      found = next;
      continue;
    }
    fs::path match;
    fs::directory_iterator it(found.empty() ? fs::path(".") : found, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      if (SameNoCase(it->path().filename().string(), part.string())) {
        match = found / it->path().filename();
        break;
      }
    }
    if (match.empty()) return {};
    found = match;
  }
  return fs::exists(found, ec) ? found : fs::path();
}

}  // namespace nrx
