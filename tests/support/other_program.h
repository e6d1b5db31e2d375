// Another program holding a file through its own read-write open (a forked child, so
// the file lock is a real other process's), until released.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "foundation/record_file.h"

namespace nrx::test {

class OtherProgram {
 public:
  OtherProgram(const std::filesystem::path& path, std::uint16_t recSize) {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      TRecordFile held;
      RecFileInit(held, recSize, path);
      char opened = RecFileOpen(held) == 0 ? '1' : '0';
      (void)!::write(ready[1], &opened, 1);
      char c;
      (void)!::read(release[0], &c, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char opened = '0';
    (void)!::read(ready[0], &opened, 1);
    ::close(ready[0]);
    holding_ = opened == '1';
  }
  ~OtherProgram() { Release(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // True when the child holds the file open.
  bool Holding() const { return holding_; }

  // The child closes the file and ends.
  void Release() {
    if (pid_ <= 0) return;
    (void)!::write(release_, "x", 1);
    ::close(release_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

}  // namespace nrx::test
