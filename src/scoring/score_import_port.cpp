#include "scoring/score_import_port.h"

#include <stdexcept>

namespace nrx {

namespace {
TScoreImportPort* gEngine = nullptr;
}  // namespace

void SetScoreImportPort(TScoreImportPort* port) {
  gEngine = port;
}

TScoreImportPort& ScoreImportEngine() {
  if (gEngine == nullptr) throw std::logic_error("ScoreImportEngine: no score import installed");
  return *gEngine;
}

bool ScoreImportEngineInstalled() {
  return gEngine != nullptr;
}

}  // namespace nrx
