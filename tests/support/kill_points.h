// Runs a change in a child process that is killed (SIGKILL) right after its n-th file
// write, for n = 1, 2, ... until a child gets to the end of the change, so a test can
// look at what every possible crash leaves behind.
#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/save_guard.h"
#include "support/temp_folder.h"

namespace nrx::test {

// A program that kills a change at every one of its writes keeps its temporary folders in
// memory, where a flush costs nothing: on a busy machine's disk the thousands of flushes
// of such a test take minutes.
inline const bool kKillPointsInMemory = TemporaryFoldersInMemory();

// Runs `change()` (0 on success) in a child killed right after its n-th file write.
// 1 when it was killed, 0 when it got to the end of the change first, -1 when it
// failed or crashed.
template <class Change>
int RunKilledAfter(int n, Change change) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    SetKillAfterWrites(n);
    const int rc = change();
    ::_exit(rc == 0 ? 0 : 3);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return 1;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
  ADD_FAILURE() << "the change failed or crashed in the child (status " << status << ")";
  return -1;
}

// Runs `check()` (a result of 0 to 99) in a child process, so that nothing it changes in
// memory is left afterwards; an expectation that fails there is printed as it fails.
// Returns the check's result, or -1 when an expectation failed or the child crashed.
inline int FailedParts() {
  const ::testing::TestResult* result =
      ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int i = 0; i < result->total_part_count(); ++i)
    failed += result->GetTestPartResult(i).failed();
  return failed;
}

template <class Check>
int RunInChild(Check check) {
  std::fflush(stdout);
  std::fflush(stderr);
  const int failedBefore = FailedParts();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int rc = check();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(FailedParts() > failedBefore || rc < 0 || rc > 99 ? 100 : rc);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFEXITED(status) && WEXITSTATUS(status) < 100) return WEXITSTATUS(status);
  ADD_FAILURE() << "the check failed in the child (status " << status << ")";
  return -1;
}

// The files this program holds open in `folder`: a test that runs every change and
// check in children from one opened state needs none there, since a child would
// write through a handle to a file the next run replaces.
inline std::vector<std::string> OpenFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> open;
  std::error_code ec;
  const std::string prefix = folder.string() + "/";
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const std::filesystem::path target = std::filesystem::read_symlink(e.path(), ec);
    if (!ec && target.string().rfind(prefix, 0) == 0) open.push_back(target.string());
  }
  return open;
}

// Before each run `reset()` lays the files out afresh; after each kill `check(n)`
// looks at the files. Returns the number of kills, -1 when a child failed.
template <class Reset, class Change, class Check>
int ForEachKillPoint(Reset reset, Change change, Check check, int limit = 20000) {
  for (int n = 1; n <= limit; ++n) {
    reset();
    const int rc = RunKilledAfter(n, change);
    if (rc < 0) return -1;
    if (rc == 0) return n - 1;
    check(n);
    if (::testing::Test::HasFatalFailure()) return -1;
  }
  ADD_FAILURE() << "the change never finished within " << limit << " writes";
  return -1;
}

// While one lives, no file of this process may grow past `bytes`, as on a disk that is
// full: a write beyond fails (ENOSPC's kind of failure, EFBIG) instead of raising a signal.
// Meant for a child process (RunInChild).
class TFullDisk {
 public:
  explicit TFullDisk(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit full{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~TFullDisk() { ::setrlimit(RLIMIT_FSIZE, &before_); }
  TFullDisk(const TFullDisk&) = delete;
  TFullDisk& operator=(const TFullDisk&) = delete;

 private:
  rlimit before_{};
};

// For every journal flush among the first `writes` file writes of `change()` that
// rewrites the journal's count: `reset()` lays the files out afresh, and a child runs the
// change until that count write, which a crash cuts short after each number of
// `tornBytes` in turn; `check(n)` then looks at the files. Returns the number of torn
// writes, -1 when a child failed.
template <class Reset, class Change, class Check>
int ForEachTornJournalCount(Reset reset, Change change, Check check, int writes,
                            std::vector<int> tornBytes = {0, 1, 4, 7}) {
  int torn = 0;
  for (int n = 1; n <= writes; ++n) {
    for (int bytes : tornBytes) {
      reset();
      const int rc = RunKilledAfter(0, [&] {
        SetTearJournalCountAt(n, bytes);
        return change();
      });
      if (rc < 0) return -1;
      if (rc == 0) break;  // the n-th write rewrites no count
      ++torn;
      check(n);
      if (::testing::Test::HasFatalFailure()) return -1;
    }
  }
  return torn;
}

}  // namespace nrx::test
