// The program's score import engine behind the scoring screens' port: the scores file
// read by the selected system's reader, its games stored into the league's week, the
// league's copy marked processed, and the score sheets read from the saved import list.
#pragma once

#include "scoring/score_import_port.h"

namespace nrx {

class TScoreImportEngine final : public TScoreImportPort {
 public:
  bool ReadScoresFile(const TScoresFileRead& request) override;
  TScoresFileFound LastScoresFile() override;
  bool StoreImportedScores(int shift, bool makeAverages, int mode, int teamNumber) override;
  TImportCounts LastImportCounts() override;
  void MarkScoresFileProcessed() override;
  bool ReadScoreSheets(int week, const std::filesystem::path& specialFile, int team,
                       int game) override;
  bool ReadInterfaceFileHeader(const std::filesystem::path& path, TScoreFileInfo& info) override;
};

}  // namespace nrx
