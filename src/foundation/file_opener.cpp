#include "foundation/file_opener.h"

#include "foundation/installed_port.h"

namespace nrx {
namespace {

class NoOpener final : public FileOpenerPort {
 public:
  void Open(const std::filesystem::path&) override {}
  void OpenLink(const std::string&) override {}
};

TInstalledPort<FileOpenerPort, NoOpener> g_port;

}  // namespace

void SetFileOpenerPort(FileOpenerPort* port) {
  g_port.Installed = port;
}

FileOpenerPort& FileOpener() {
  return g_port.Get();
}

void OpenInNotepad(const std::filesystem::path& file) {
  if (file.empty()) return;
  FileOpener().Open(file);
}

void OpenLinkWithDesktop(const std::string& url) {
  if (url.empty()) return;
  FileOpener().OpenLink(url);
}

}  // namespace nrx
