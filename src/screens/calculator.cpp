#include "screens/calculator.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "foundation/message_dialog.h"

namespace nrx {

namespace fs = std::filesystem;

fs::path FindCalculator(std::string_view searchPath) {
  static constexpr const char* kPrograms[] = {
      "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc",
  };
  for (const char* program : kPrograms) {
    std::string_view rest = searchPath;
    while (true) {
      std::size_t colon = rest.find(':');
      std::string_view folder = rest.substr(0, colon);
      // An empty entry means the working folder; a calculator is never taken from there.
      if (!folder.empty()) {
        fs::path candidate = fs::path(folder) / program;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
          return candidate;
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return {};
}

bool StartCalculator() {
  const char* path = std::getenv("PATH");
  fs::path program = FindCalculator(path ? path : "");
  if (program.empty()) {
    ShowInfo("No calculator program was found on this computer.");
    return false;
  }
  // Started by its path with no arguments and no shell. Two forks, so that the
  // calculator belongs to no one here and leaves no zombie when it ends.
  const std::string file = program.string();
  char* const argv[] = {const_cast<char*>(file.c_str()), nullptr};
  pid_t child = ::fork();
  if (child < 0) {
    ShowInfo("The calculator program could not be started.");
    return false;
  }
  if (child == 0) {
    ::setsid();
    if (::fork() == 0) {
      ::execv(file.c_str(), argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace nrx
