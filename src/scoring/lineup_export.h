// The night's line-up for the scoring system in the program's own interface format:
// per shift a line-up file (or, for diagnostics, a dummy scores file) and the file of
// every league bowler, written into the scoring system's folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "scoring/lane_rotation.h"
#include "scoring/player_record.h"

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
// temporary name and then renamed. False when the user would not replace a file or a
// file could not be written; the caller says "Error:  Export Failed" (with the shift
// when it exports several), so that a failure is reported once.
bool WriteGenericExport(const TLineupExport& request);

// The scoring systems whose line-ups have formats of their own.
inline constexpr int kQubicaScoring = 3;
inline constexpr int kAKMicroScoring = 4;
inline constexpr int kAMFBossScoring = 8;

// The shift's line-up by the selected scoring system's writer: Qubica, AK-Micro L.C.S.
// and AMF BOSS their own, every other system the program's own format. False when
// nothing usable was written; as above, the caller reports it.
bool WriteLineupExport(const TLineupExport& request);

// ---- Shared by the writers of every format.

// The lane positions of a shift (entry 1 for a league of one shift), cut to the
// center's lanes, and the date and time the shift starts.
struct TLineupShift {
  int First = 1, Count = 0;
  TDateTime Start = 0;
};
TLineupShift LineupShift(int shift);
// The night of the line-up week at the league's start time.
TDateTime LineupNight();
// The lane of a lane position, capped at the center's lanes.
int LineupLane(int position);
// "?", "M", "W", "B", "G" for sex classes 0 to 4.
char LineupSexLetter(std::uint8_t sexClass);
// The team at lane position `position` of the line-up week into work team 1; its lanes
// game by game as the lane record lists them.
std::vector<int> LoadLineupTeam(int position, const TLaneMovement& movement);
// How many of a team's bowlers each lane position sends ("Max_Players", "Extra
// Players", "MultipleTeams").
int LineupPlayersToSend();
// The handicap rules record (" 2", or "12" in a scores file).
std::string LineupRulesRecord(bool dummy);
// The " 3 0" record of the shift's lanes and one " 3" record a game with the teams of
// its lane positions as they move.
std::vector<std::string> LineupLaneAssignments(const TLineupExport& q, const TLineupShift& shift);
// Every bowler of the league's alphabetical list, filled as the line-up sends bowlers.
void ForEachListedPlayer(bool nicknames, const std::function<void(const TPlayerRec&)>& visit);
// A first name "VACANT" or "BOWLER" (any case, trimmed).
bool IsPlaceholderName(const TPlayerRec& p);
// Bowler files leave out placeholders, quitters ("Q", "X") and bowlers without a name.
bool LeftOutOfBowlerFile(const TPlayerRec& p);
// The lines, each ended by CR LF.
std::string LineupText(const std::vector<std::string>& lines);
// The whole file under a temporary name, then renamed into place.
bool WriteLineupFile(const std::filesystem::path& path, const std::string& bytes);
// The divider, the reply name and the file, for the import details.
void ShowLineupFiles(const std::string& reply, const std::filesystem::path& path);

}  // namespace nrx
