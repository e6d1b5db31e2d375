// What the score import learns of one interface file: its kind, the league and night
// it was written for, the lanes and games it covers and whether it was processed.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dates.h"

namespace nrx {

struct TScoreFileInfo {
  std::int16_t RecordType = 0;  // 1 or 11, as the first line gives it
  std::string Kind;             // "Export", "Scores", "AK Micro", "AMF" or "Pre-Processed"
  std::string LeagueName;       // at most kScoreFileLeagueName characters
  std::int16_t LaneCount = 0, BowlersPerTeam = 0, Games = 0;
  std::int16_t InterfaceVersion = 0;
  std::int16_t Week = 0, FirstLane = 0, LastLane = 0;
  std::int16_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
  TDateTime Night = 0;
  bool AutomaticStart = false, PinsetterShutOff = false, AutoPrint = false;
  char PracticeUnit = 'M';
  std::uint8_t PracticeAmount = 10;
  std::uint8_t GameKind = 0;  // 0, 8 or 9
  bool Processed = false;
  TDateTime ProcessedAt = 0;
};

inline constexpr std::size_t kScoreFileLeagueName = 42;

// Empties `info`, with its practice defaults (minutes, 10).
inline void ClearScoreImportRec(TScoreFileInfo& info) {
  info = TScoreFileInfo{};
}

}  // namespace nrx
