// Opening a file in the desktop's own program for it (a text file in the text
// editor, a page in the browser), through the installed FileOpenerPort. The path is
// handed over as one argument: nothing of it is ever read as a command.
#pragma once

#include <filesystem>

namespace nrx {

class FileOpenerPort {
 public:
  virtual ~FileOpenerPort() = default;
  // Starts the desktop's program for the file and does not wait for it.
  virtual void Open(const std::filesystem::path& file) = 0;
};

// Installs the port files are opened through (not owned); nullptr restores the
// fallback, which opens nothing.
void SetFileOpenerPort(FileOpenerPort* port);
FileOpenerPort& FileOpener();

// Opens a text file (a log, an export) for the user to read; a blank path opens nothing.
void OpenInNotepad(const std::filesystem::path& file);

}  // namespace nrx
