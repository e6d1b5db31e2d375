#include "internet/credentials_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/text_case.h"

namespace nrx {

namespace fs = std::filesystem;

fs::path CredentialsPathFor(const fs::path& iniPath) {
  fs::path p = iniPath;
  p.replace_extension(".credentials");
  return p;
}

bool IsCredentialsFile(const fs::path& file) {
  return UpperCaseText(file.extension().string()) == ".CREDENTIALS";
}

int PrepareCredentialsFile(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  bool ok = ::fchmod(fd, 0600) == 0;
  if (::close(fd) != 0) ok = false;
  return ok ? 0 : -1;
}

}  // namespace nrx
