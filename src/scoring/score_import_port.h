// What the screens of the scoring interface need of the score import engine: reading an
// interface file's header, reading a scores file, storing its scores and marking the
// file processed. The program installs the engine once at start; a test installs its
// own.
#pragma once

#include <filesystem>
#include <string>

#include "scoring/score_file_info.h"

namespace nrx {

struct TScoresFileRead {
  int Shift = 0;  // 0 for a league of one shift
  bool Finished = false;
  bool IgnoreIds = false;
  bool Nicknames = false;
  int Mode = 0;                       // the import mode, 0 to 3
  std::filesystem::path SpecialFile;  // empty for the selected system's own scores file
};

// What the last reading of a scores file found.
struct TScoresFileFound {
  TScoreFileInfo Info;
  bool ScoresFound = false;
  int ScoresRead = 0;
  std::string FrontDeskMessage;
};

// What the last storing did.
struct TImportCounts {
  int Stored = 0;
  int PreviouslySaved = 0;
  int Errors = 0;
  int Warnings = 0;
};

class TScoreImportPort {
 public:
  virtual ~TScoreImportPort() = default;
  // Reads the scores file into the import data without storing anything; false when
  // there is none or it cannot be read.
  virtual bool ReadScoresFile(const TScoresFileRead& request) = 0;
  virtual TScoresFileFound LastScoresFile() = 0;
  // Stores the scores read into the league's week; false when storing failed.
  virtual bool StoreImportedScores(int shift, bool makeAverages, int mode, int teamNumber) = 0;
  virtual TImportCounts LastImportCounts() = 0;
  virtual void MarkScoresFileProcessed() = 0;
  // Puts the players of team `team`, game `game` into record 1 of blocks 1 to 8 of the
  // player table, read from `specialFile` or, when that is empty, from the import data
  // saved for `week`. False when there is no such file.
  virtual bool ReadScoreSheets(int week, const std::filesystem::path& specialFile, int team,
                               int game) = 0;
  // The first line of an interface file into `info`; false when it is no kind known or
  // cannot be read.
  virtual bool ReadInterfaceFileHeader(const std::filesystem::path& path, TScoreFileInfo& info) = 0;
};

// nullptr uninstalls.
void SetScoreImportPort(TScoreImportPort* port);
// The installed engine; std::logic_error when none is installed.
TScoreImportPort& ScoreImportEngine();
// Whether one is installed: the import page offers nothing to import without it.
bool ScoreImportEngineInstalled();

}  // namespace nrx
