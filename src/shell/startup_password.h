// The start-up password: asked before the main window when one is set. It is kept in
// a file of its own in the program folder ("nrx2004.pwd"), readable only by its owner,
// never in the program settings file.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

struct TStartupPassword {
  std::string Password;  // at most 8 characters; empty: none set
  std::string Hint;      // at most 30
};

std::filesystem::path StartupPasswordPath();

// 0 with the password (empty when no file is there); -1 when the file is there but
// cannot be read.
int ReadStartupPassword(TStartupPassword& out);

// Writes the file with owner-only access, or removes it when the password is empty;
// 0 on success, -1 on failure (nothing reported).
int WriteStartupPassword(const TStartupPassword& value);

// True when the program may go on: no password set, or the password (or the master
// password) given. A file that cannot be read is reported and refuses.
bool StartupPasswordAccepted();

// Changes, sets or removes the start-up password through the password dialog and
// stores it; a failed write is reported.
void ChangeStartupPassword();

}  // namespace nrx
