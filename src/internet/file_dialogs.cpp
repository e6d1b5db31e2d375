#include "internet/file_dialogs.h"

namespace nrx {

namespace {

class TNoFileDialogs final : public FileDialogPort {
 public:
  bool Run(const TFileDialogRequest&, std::filesystem::path&) override { return false; }
};

TNoFileDialogs fallback;
FileDialogPort* installed = nullptr;

}  // namespace

void SetFileDialogPort(FileDialogPort* port) {
  installed = port;
}

FileDialogPort& FileDialogs() {
  return installed ? *installed : fallback;
}

bool AskForFile(const TFileDialogRequest& request, std::filesystem::path& chosen) {
  std::filesystem::path picked;
  if (!FileDialogs().Run(request, picked) || picked.empty()) return false;
  if (!picked.has_extension() && !request.DefaultExtension.empty())
    picked += "." + request.DefaultExtension;
  chosen = picked;
  return true;
}

}  // namespace nrx
