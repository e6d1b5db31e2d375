#include "foundation/folder_picker.h"

#include <algorithm>
#include <system_error>

#include "foundation/file_checks.h"
#include "foundation/program_globals.h"

namespace nrx {
namespace {

class CancellingPicker final : public FolderPickerPort {
 public:
  bool Pick(const TFolderPickRequest&, std::filesystem::path&) override { return false; }
};

CancellingPicker fallbackPicker;
FolderPickerPort* installedPicker = nullptr;

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

std::vector<std::string> SplitMask(std::string_view mask) {
  std::vector<std::string> patterns;
  std::string current;
  for (char c : mask) {
    if (c == ';' || c == ',') {
      if (!current.empty()) patterns.push_back(current);
      current.clear();
    } else if (c != ' ' || !current.empty()) {
      current += c;
    }
  }
  while (!current.empty() && current.back() == ' ') current.pop_back();
  if (!current.empty()) patterns.push_back(current);
  return patterns;
}

}  // namespace

void SetFolderPickerPort(FolderPickerPort* port) {
  installedPicker = port;
}

FolderPickerPort& FolderPicker() {
  return installedPicker ? *installedPicker : fallbackPicker;
}

std::filesystem::path WithOneTrailingSeparator(const std::filesystem::path& folder) {
  std::string text = folder.string();
  const std::string bare = WithoutTrailingSeparator(text);
  if (!bare.empty() && IsSeparator(bare.back())) return bare;  // a root
  return std::filesystem::path(bare + "/");
}

std::string WithoutTrailingSeparator(std::string_view folder) {
  std::string text(folder);
  while (text.size() > 1 && IsSeparator(text.back())) {
    // "C:\" is a drive's root and keeps its separator.
    if (text.size() == 3 && text[1] == ':') break;
    text.pop_back();
  }
  return text;
}

bool SelectDirectory(std::string_view caption, std::filesystem::path& folder) {
  TFolderPickRequest request;
  request.Caption = std::string(caption);
  request.Folder = folder.empty() ? Program().ProgramFolder : folder;
  request.PreviousLabel = WithoutTrailingSeparator(request.Folder.string());
  std::filesystem::path chosen;
  if (!FolderPicker().Pick(request, chosen) || chosen.empty()) return false;
  folder = WithOneTrailingSeparator(chosen);
  return true;
}

std::vector<std::string> FilesMatchingMask(const std::filesystem::path& folder,
                                           std::string_view mask) {
  const std::vector<std::string> patterns = SplitMask(mask);
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) continue;
    const std::string name = it->path().filename().string();
    const bool matches =
        patterns.empty() || std::any_of(patterns.begin(), patterns.end(),
                                        [&](const auto& p) { return WildcardMatch(p, name); });
    if (matches) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace nrx
