// The score import engine in tests: answers as the test sets it and records each call,
// so that the screens of the scoring interface run without the engine. Headers are read
// from files of one line "league|day number|first lane|kind"; anything else is refused.
// Header-only and free of GoogleTest.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scoring/player_record.h"
#include "scoring/score_import_port.h"

namespace nrx::test {

class ScriptedScoreImport final : public TScoreImportPort {
 public:
  ScriptedScoreImport() { SetScoreImportPort(this); }
  ~ScriptedScoreImport() override { SetScoreImportPort(nullptr); }
  ScriptedScoreImport(const ScriptedScoreImport&) = delete;
  ScriptedScoreImport& operator=(const ScriptedScoreImport&) = delete;

  bool ReadInterfaceFileHeader(const std::filesystem::path& path, TScoreFileInfo& info) override {
    std::ifstream in(path);
    std::string name, day, lane, kind;
    if (!std::getline(in, name, '|') || !std::getline(in, day, '|') ||
        !std::getline(in, lane, '|') || !std::getline(in, kind))
      return false;
    info.LeagueName = name;
    info.Night = std::stoi(day) + 0.75;
    info.FirstLane = static_cast<std::int16_t>(std::stoi(lane));
    info.LastLane = static_cast<std::int16_t>(info.FirstLane + 7);
    info.Kind = kind;
    return true;
  }

  bool ReadScoresFile(const TScoresFileRead& request) override {
    reads.push_back(request);
    return fileThere;
  }
  TScoresFileFound LastScoresFile() override { return found; }
  bool StoreImportedScores(int shift, bool makeAverages, int mode, int teamNumber) override {
    stores.push_back(shift);
    storeRequests.push_back({shift, makeAverages, mode, teamNumber});
    return storeWorks;
  }
  TImportCounts LastImportCounts() override { return counts; }
  void MarkScoresFileProcessed() override {
    ++marks;
    found.Info.Processed = true;
    found.Info.ProcessedAt = processedAt;
  }

  bool ReadScoreSheets(int week, const std::filesystem::path&, int team, int game) override {
    sheetReads.push_back({week, team, game});
    if (!sheetsThere) return false;
    for (std::size_t b = 0; b < sheetPlayers.size() && b < 8; ++b)
      BlockPlayer(static_cast<int>(b) + 1, 1) = sheetPlayers[b];
    return true;
  }

  // What the engine answers.
  bool sheetsThere = false;
  std::vector<TPlayerRec> sheetPlayers;
  bool fileThere = false;
  bool storeWorks = true;
  TScoresFileFound found;
  TImportCounts counts;
  double processedAt = 0;
  // What it was asked.
  std::vector<TScoresFileRead> reads;
  std::vector<int> stores;  // the shift of each storing
  struct TStore {
    int Shift;
    bool MakeAverages;
    int Mode, Team;
  };
  std::vector<TStore> storeRequests;
  int marks = 0;
  struct TSheetRead {
    int Week, Team, Game;
  };
  std::vector<TSheetRead> sheetReads;
};

}  // namespace nrx::test
