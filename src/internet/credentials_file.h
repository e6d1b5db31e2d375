// Passwords of the internet settings, kept out of the settings files: each settings
// file has a credentials file beside it (same name, extension ".credentials") that only
// its owner may read (mode 0600), written whole through a temporary file and a rename.
#pragma once

#include <filesystem>

namespace nrx {

std::filesystem::path CredentialsPathFor(const std::filesystem::path& iniPath);

// Makes the file owner-only, creating it empty when missing, so that no copy of its
// contents is ever readable by others. 0, or -1 when that failed.
int PrepareCredentialsFile(const std::filesystem::path& path);

// A credentials file, whatever the case of its name: the passwords in it never leave
// this computer, and a copy of it is readable by its owner alone.
bool IsCredentialsFile(const std::filesystem::path& file);

}  // namespace nrx
