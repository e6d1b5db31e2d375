// The night's line-up for the scoring system in the program's own interface format:
// per shift a line-up file (or, for diagnostics, a dummy scores file) and the file of
// every league bowler, written into the scoring system's folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "scoring/lane_rotation.h"

namespace nrx {

// Line-up choices that hold only while the program runs.
struct TLineupRunOptions {
  int PinsettersOff = 5;  // "Turn off pinsetters after": 5 minutes after all are finished
  int MonitorsOff = 5;    // "Turn off scoring monitors after"
  bool LeagueModeAfterPractice = true;
  bool ShadowPractice = false;
  bool ShowPracticeTime = false;
  char PracticeUnit = 'M';  // minutes, "F" frames, "B" balls
  // The dummy scores' spread; a test seeds it.
  std::mt19937 Random{std::random_device{}()};
};
TLineupRunOptions& LineupRunOptions();

// The files the line-up export last wrote (each also reported to the import details).
struct TInterfaceFiles {
  std::filesystem::path Current;  // the interface file
  std::string ReplyName;          // the name the scoring system gives its scores file
};
TInterfaceFiles& InterfaceFiles();

// Option bits of the league's scoring option word that the line-up reads.
namespace lineup_option {
inline constexpr std::int32_t AutoStart = 0x2;
inline constexpr std::int32_t SameLane = 0x4;
inline constexpr std::int32_t Strike369 = 0x8;
inline constexpr std::int32_t SplitsAsStrikes = 0x80;
inline constexpr std::int32_t FoulLights = 0x800;
inline constexpr std::int32_t KindMask = 0x7000;
inline constexpr std::int32_t SpeedBowling = 0x1000;
inline constexpr std::int32_t EightPin = 0x2000;
inline constexpr std::int32_t NinePin = 0x4000;
inline constexpr std::int32_t MiddleInitial = 0x10000;
inline constexpr std::int32_t Nicknames = 0x100000;
}  // namespace lineup_option

struct TLineupExport {
  int Shift = 0;  // 0: a league of one shift
  TLaneMovement Movement;
  bool Dummy = false;        // "Diagnostics: Create dummy IMPORT file"
  bool Interactive = false;  // asks before replacing a file
  std::filesystem::path ExportFolder;
  std::int32_t Options = 0;  // the league's scoring option word
};

// Writes the shift's line-up of the open league (its scoring settings loaded) and,
// unless in the dummy mode, the bowler file. Each file is written whole under a
// temporary name and then renamed. False, after "Error:  Export Failed", when the user
// would not replace a file or a file could not be written.
bool WriteGenericExport(const TLineupExport& request);

}  // namespace nrx
