#include "foundation/file_opener.h"

namespace nrx {
namespace {

class NoOpener final : public FileOpenerPort {
 public:
  void Open(const std::filesystem::path&) override {}
  void OpenLink(const std::string&) override {}
};

FileOpenerPort* g_port = nullptr;

}  // namespace

void SetFileOpenerPort(FileOpenerPort* port) {
  g_port = port;
}

FileOpenerPort& FileOpener() {
  static NoOpener none;
  return g_port ? *g_port : none;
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
