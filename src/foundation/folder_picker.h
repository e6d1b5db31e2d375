// Asking the user for a folder, through the installed FolderPickerPort (the program's
// folder picker, or a script in tests), and the few text rules the picker and the
// file lists of the folder windows follow.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// One showing of the folder picker.
struct TFolderPickRequest {
  std::string Caption;           // Windows-1252
  std::filesystem::path Folder;  // where the tree opens; never empty
  std::string PreviousLabel;     // the folder as the "previous" label shows it
};

class FolderPickerPort {
 public:
  virtual ~FolderPickerPort() = default;
  // True and the folder selected in the tree when the user confirms.
  virtual bool Pick(const TFolderPickRequest& request, std::filesystem::path& chosen) = 0;
};

// Installs the port (not owned); nullptr restores the fallback, which always cancels.
void SetFolderPickerPort(FolderPickerPort* port);
FolderPickerPort& FolderPicker();

// Lets the user choose a folder, starting at `folder` (ProgramFolder when empty). On
// confirming, `folder` becomes the chosen folder with exactly one trailing separator
// and the result is true; on cancelling it is left as it was.
bool SelectDirectory(std::string_view caption, std::filesystem::path& folder);

// The folder with exactly one trailing separator ("/" stays "/").
std::filesystem::path WithOneTrailingSeparator(const std::filesystem::path& folder);
// The folder text without its trailing separators ("/" and "\" alike), a root kept.
std::string WithoutTrailingSeparator(std::string_view folder);

// The names of the files (not folders) of `folder` matching any pattern of the mask,
// without regard to case, in name order. Patterns are separated by ";" (a "," is taken
// as a separator too); an empty mask matches every file.
std::vector<std::string> FilesMatchingMask(const std::filesystem::path& folder,
                                           std::string_view mask);

}  // namespace nrx
