// Asking the user for a file to write or to read, through the installed FileDialogPort
// (the program's file dialog, or a script in tests).
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

struct TFileDialogRequest {
  bool Save = true;              // a file to write; false: an existing file to read
  std::string Title;             // Windows-1252
  std::string Filter;            // "Description|*.ext;*.ext2"
  std::string DefaultExtension;  // added to a typed name without one
  std::filesystem::path Folder;  // where the dialog opens
  std::string FileName;          // proposed (save)
};

class FileDialogPort {
 public:
  virtual ~FileDialogPort() = default;
  // True and the chosen file when the user confirms.
  virtual bool Run(const TFileDialogRequest& request, std::filesystem::path& chosen) = 0;
};

// Installs the port (not owned); nullptr restores the fallback, which always cancels.
void SetFileDialogPort(FileDialogPort* port);
FileDialogPort& FileDialogs();

// The dialog run; a chosen name without extension gets the default one.
bool AskForFile(const TFileDialogRequest& request, std::filesystem::path& chosen);

}  // namespace nrx
