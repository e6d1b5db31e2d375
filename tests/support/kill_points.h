// Runs a change in a child process that is killed (SIGKILL) right after its n-th file
// write, for n = 1, 2, ... until a child gets to the end of the change, so a test can
// look at what every possible crash leaves behind.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "foundation/save_guard.h"

namespace nrx::test {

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

}  // namespace nrx::test
