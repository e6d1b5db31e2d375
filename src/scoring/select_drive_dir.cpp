#include "scoring/select_drive_dir.h"

#include <filesystem>
#include <system_error>

#include "foundation/folder_picker.h"
#include "foundation/text_numbers.h"

namespace nrx {

bool SelectDriveDir(std::string_view prompt, std::string& folder) {
  std::filesystem::path start = TrimBlanks(folder);
  std::error_code ec;
  // A folder typed for another computer ("C:\LANES\") is no place to open the tree.
  if (!start.empty() && !std::filesystem::is_directory(start, ec)) start.clear();
  if (!SelectDirectory(prompt, start)) return false;
  folder = start.string();
  return true;
}

}  // namespace nrx
