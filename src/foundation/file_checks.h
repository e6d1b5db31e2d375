// Questions about folders and files: does a folder exist, is a file read-only, when
// was it changed, how big is a group of files, and which files a wildcard pattern
// names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace nrx {

// The entries of a folder (files and folders alike) whose names match the pattern's
// last part, "*" any run of characters and "?" any one, without regard to case as on
// the systems league files come from; a final ".*" also takes names without a dot.
// Sorted by name; empty when the folder is missing.
std::vector<std::filesystem::path> ListMatchingFiles(const std::filesystem::path& pattern);
// Whether `name` matches the wildcard `pattern` in the way of ListMatchingFiles.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// One trailing separator is ignored; a bare drive "X:" counts as a folder; otherwise
// true when the path names an existing folder.
bool PathIsDirectory(const std::filesystem::path& path);

// True when the folder exists; otherwise explains that the scoring system's exchange
// folder is missing and gives false.
bool CheckExportDir(const std::filesystem::path& folder);

// True, after warning that data will be lost, when the file exists and cannot be
// written; false otherwise (also for a missing file).
bool ReadOnlyWarning(const std::filesystem::path& path);

// The file's last change as a date-time value (local time); 0 when it is missing.
double GetFileDateTime(const std::filesystem::path& path);

// The total size in bytes of the entries matching the pattern (folders count 0).
std::int64_t GetFilesSize(const std::filesystem::path& pattern);

}  // namespace nrx
