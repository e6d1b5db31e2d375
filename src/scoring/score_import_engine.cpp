#include "scoring/score_import_engine.h"

#include "scoring/import_options.h"
#include "scoring/imported_scores_store.h"
#include "scoring/recap_data.h"
#include "scoring/score_import.h"
#include "scoring/score_import_run.h"

namespace nrx {

bool TScoreImportEngine::ReadScoresFile(const TScoresFileRead& request) {
  TScoresFileRequest q;
  q.Shift = request.Shift;
  // Only a finished night's file may go from the front desk once copied.
  q.MayDeleteSource = request.Finished;
  q.IgnoreIds = request.IgnoreIds;
  q.UseNicknames = request.Nicknames;
  q.SpecialFile = request.SpecialFile;
  return nrx::ReadScoresFile(q);
}

TScoresFileFound TScoreImportEngine::LastScoresFile() {
  const TScoreImportState& s = ScoreImport();
  TScoresFileFound found;
  found.Info = s.Info;
  found.ScoresFound = s.ScoresFound;
  found.ScoresRead = s.ScoresRead;
  found.FrontDeskMessage = s.FrontDeskMessage;
  return found;
}

bool TScoreImportEngine::StoreImportedScores(int shift, bool makeAverages, int mode,
                                             int teamNumber) {
  TImportStoreRequest q;
  q.Shift = shift > 0 ? shift : 1;
  q.AveragesFromHandicap = makeAverages;
  q.Mode = mode;
  q.OnlyTeam = teamNumber;
  // The scoring screen keeps its switches in the working option word.
  q.ReorderRosters = (RecapData().OptionWord & import_option::ReorderRosters) != 0;
  q.AcceptTeamNames = ImportRunOptions().TeamNameChanges;
  return nrx::StoreImportedScores(q);
}

TImportCounts TScoreImportEngine::LastImportCounts() {
  const TImportCounters& c = ImportCounters();
  return {c.Stored, c.Unchanged, c.Errors, c.Warnings};
}

void TScoreImportEngine::MarkScoresFileProcessed() {
  // The status read next finds the mark in the file itself.
  nrx::MarkScoresFileProcessed();
}

bool TScoreImportEngine::ReadScoreSheets(int week, const std::filesystem::path& specialFile,
                                         int team, int game) {
  const std::filesystem::path& copy = ScoreImport().CopyName;
  // Before any scores file was looked for there is no saved list to name.
  if (specialFile.empty() && copy.empty()) return false;
  const std::filesystem::path file =
      specialFile.empty() ? SavedImportDataName(copy, week) : specialFile;
  return nrx::ReadScoreSheets(file, team, game);
}

bool TScoreImportEngine::ReadInterfaceFileHeader(const std::filesystem::path& path,
                                                 TScoreFileInfo& info) {
  return nrx::ReadInterfaceFileHeader(path, info);
}

}  // namespace nrx
