// The scripted file opener: opens nothing and records each file and each link it was
// asked to open.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/file_opener.h"

namespace nrx::test {

class ScriptedFileOpener final : public FileOpenerPort {
 public:
  ScriptedFileOpener() { SetFileOpenerPort(this); }
  ~ScriptedFileOpener() override { SetFileOpenerPort(nullptr); }
  ScriptedFileOpener(const ScriptedFileOpener&) = delete;
  ScriptedFileOpener& operator=(const ScriptedFileOpener&) = delete;

  void Open(const std::filesystem::path& file) override { opened.push_back(file); }
  void OpenLink(const std::string& url) override { links.push_back(url); }
  std::vector<std::filesystem::path> opened;
  std::vector<std::string> links;
};

}  // namespace nrx::test
