#include "shell/startup_password.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPasswordLength = 8;
constexpr std::size_t kHintLength = 30;

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

fs::path StartupPasswordPath() {
  return Program().ProgramFolder / "nrx2004.pwd";
}

int ReadStartupPassword(TStartupPassword& out) {
  out = {};
  const fs::path path = StartupPasswordPath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return ec ? -1 : 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Password=", 0) == 0) out.Password = line.substr(9, kPasswordLength);
    if (line.rfind("Hint=", 0) == 0) out.Hint = line.substr(5, kHintLength);
  }
  return in.bad() ? -1 : 0;
}

int WriteStartupPassword(const TStartupPassword& value) {
  const fs::path path = StartupPasswordPath();
  std::error_code ec;
  if (value.Password.empty()) {
    fs::remove(path, ec);
    return ec ? -1 : 0;
  }
  // Created owner-only from the first byte, then renamed over the old file.
  fs::path temp = path;
  temp += ".tmp";
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return -1;
  auto clean = [](std::string text, std::size_t cap) {
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    if (text.size() > cap) text.resize(cap);
    return text;
  };
  const std::string text = "Password=" + clean(value.Password, kPasswordLength) +
                           "\nHint=" + clean(value.Hint, kHintLength) + "\n";
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return -1;
  }
  return 0;
}

bool StartupPasswordAccepted() {
  TStartupPassword stored;
  if (ReadStartupPassword(stored) != 0) {
    ShowDialog("The start-up password file " + StartupPasswordPath().string() +
                   " cannot be read, so the program cannot start.",
               kKindMajorProblem, kBtnOk);
    return false;
  }
  // A password of blanks counts as none, as for a league.
  if (stored.Password.find_first_not_of(' ') == std::string::npos) return true;
  int r = AskPassword8(stored.Password, Program().MasterPassword, stored.Hint);
  return r == kPasswordMatched || r == kPasswordSecondMatched;
}

void ChangeStartupPassword() {
  TStartupPassword stored;
  if (ReadStartupPassword(stored) != 0) {
    ShowDialog("The start-up password file " + StartupPasswordPath().string() + " cannot be read.",
               kKindMajorProblem, kBtnOk);
    return;
  }
  TStartupPassword changed = stored;
  ChangePassword(changed.Password, kPasswordLength, changed.Hint, kHintLength);
  if (changed.Password == stored.Password && changed.Hint == stored.Hint) return;
  if (WriteStartupPassword(changed) != 0)
    ShowDialog("The start-up password could not be saved in " + StartupPasswordPath().string(),
               kKindMajorProblem, kBtnOk);
}

}  // namespace nrx
