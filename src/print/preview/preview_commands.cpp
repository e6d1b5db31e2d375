#include "print/preview/preview_commands.h"

#include <stdexcept>

namespace nrx {

namespace {
PreviewCommandsPort* installed = nullptr;
}  // namespace

void InstallPreviewCommands(PreviewCommandsPort* port) {
  installed = port;
}

PreviewCommandsPort& PreviewCommands() {
  if (installed == nullptr)
    throw std::logic_error("the preview's report commands are not installed");
  return *installed;
}

}  // namespace nrx
