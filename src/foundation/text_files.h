// The program-wide text files of exports and imports: the export file the export
// code writes lines to, and the import file read by the merge and the import code.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace nrx {

struct TTextFiles {
  std::ofstream Export;  // open from CreateExportTextFile (or a merge) to CloseExportTextFile
  std::ifstream Import;
};

TTextFiles& TextFiles();

// Error numbers of WaitForFileAccess, as the platform's open would give them.
inline constexpr int kAccessDenied = 5;
inline constexpr int kSharingViolation = 32;
inline constexpr int kFileNotFound = 2;

// Opens the import file for reading, retrying while it is refused or another program
// is writing it (holds its write lock). After `timeoutSeconds` (counted again after each
// Retry) the user chooses Retry or Cancel. 0 when open, else the last error.
int WaitForFileAccess(const std::filesystem::path& path, double timeoutSeconds);

// Asks before a file that exists is replaced (unless `ask` is off): 1 to go on, 0 when
// the user said no.
int ConfirmOverwriteFile(const std::filesystem::path& path, bool ask);
// The same question, then the export file is created (emptied) at the path: 1 when it is
// open, 0 when refused or it could not be created.
int CreateExportTextFile(const std::filesystem::path& path, bool ask);
// Writes one line (CR LF after it) to the export file.
void WriteExportLine(std::string_view line);
void CloseExportTextFile();

// Writes the lines of every file matching the pattern, in name order and each to its
// end, into a new text file at `output`; with `deleteSources` each file merged is then
// deleted. A file another program keeps busy is waited for (5 seconds, then the user
// decides). Returns the number of files matched; 0 writes nothing.
int MergeTextFiles(const std::filesystem::path& pattern, const std::filesystem::path& output,
                   bool deleteSources);

}  // namespace nrx
