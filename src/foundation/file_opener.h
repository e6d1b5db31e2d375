// Opening a file in the desktop's own program for it (a text file in the text
// editor, a page in the browser), through the installed FileOpenerPort. The path is
// handed over as one argument: nothing of it is ever read as a command.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

class FileOpenerPort {
 public:
  virtual ~FileOpenerPort() = default;
  // Starts the desktop's program for the file and does not wait for it.
  virtual void Open(const std::filesystem::path& file) = 0;
  // Hands a web or mail address to the desktop's program for it, as one address: the
  // caller has checked that it is one.
  virtual void OpenLink(const std::string& url) = 0;
};

// Installs the port files are opened through (not owned); nullptr restores the
// fallback, which opens nothing.
void SetFileOpenerPort(FileOpenerPort* port);
FileOpenerPort& FileOpener();

// Opens a text file (a log, an export) for the user to read; a blank path opens nothing.
void OpenInNotepad(const std::filesystem::path& file);

// Opens a web or mail address (Windows-1252) in the desktop's browser or mail program; a
// blank address opens nothing.
void OpenLinkWithDesktop(const std::string& url);

}  // namespace nrx
