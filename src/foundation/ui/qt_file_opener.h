// Files open in the program the desktop associates with them.
#pragma once

#include "foundation/file_opener.h"

namespace nrx {

class QtFileOpener final : public FileOpenerPort {
 public:
  void Open(const std::filesystem::path& file) override;
  void OpenLink(const std::string& url) override;
};

}  // namespace nrx
