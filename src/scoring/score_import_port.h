// What the screens of the scoring interface need of the score import engine: reading an
// interface file's header. The program installs the engine once at start; a test
// installs its own.
#pragma once

#include <filesystem>

#include "scoring/score_file_info.h"

namespace nrx {

class TScoreImportPort {
 public:
  virtual ~TScoreImportPort() = default;
  // The first line of an interface file into `info`; false when it is no kind known or
  // cannot be read.
  virtual bool ReadInterfaceFileHeader(const std::filesystem::path& path, TScoreFileInfo& info) = 0;
};

// nullptr uninstalls.
void SetScoreImportPort(TScoreImportPort* port);
// The installed engine; std::logic_error when none is installed.
TScoreImportPort& ScoreImportEngine();

}  // namespace nrx
