// The score import: the shift's scores file found, copied beside the league and read in
// the selected scoring system's format; each bowler identified by ID or by name and
// listed as one line of the import data list, which is saved beside the league for the
// score sheets and for importing again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/imported_player.h"
#include "scoring/player_record.h"
#include "scoring/score_file_info.h"

namespace nrx {

// Scoring systems with readers of their own; every other system speaks the program's
// own format.
inline constexpr int kQubicaSystem = 3;
inline constexpr int kAKMicroSystem = 4;
inline constexpr int kAMFBossSystem = 8;

// What one import learned, kept until the next import starts.
struct TScoreImportState {
  int System = 0;
  std::filesystem::path CurrentFile;  // the scores file read
  std::filesystem::path CopyName;     // the league's copy of it
  std::filesystem::path ListedFrom;   // the file the import data list was read from
  std::string Stem;
  std::filesystem::path SavedDataName;  // the import data list saved for the score sheets
  std::string FrontDeskMessage;
  int ScoresRead = 0;
  bool ScoresFound = false;
  TBadIdRange BadIds;
  TScoreFileInfo Info;
  // Names tied to bowlers while reading this file (name, TAB, ID, TAB, full name).
  std::vector<std::string> FoundCrossReferences;
  // AMF BOSS: the front desk's files merged into the copy.
  std::vector<std::filesystem::path> MergedSources;
};
TScoreImportState& ScoreImport();

struct TScoresFileRequest {
  int Shift = 0;                 // 0 for a league of one shift
  bool MayDeleteSource = false;  // the front desk's file may go once copied
  bool IgnoreIds = false;        // "Ignore ID numbers: base import on name returned from lanes"
  bool UseNicknames = false;     // "Send Nicknames to the lanes"
  std::filesystem::path SpecialFile;  // empty for the shift's own scores file
  // AMF BOSS: the event code of the files to merge; empty for the league's own, the code
  // its line-up went out under.
  std::string EventCode;
};

// The request of shift `shift` as the open league's scoring options make it: IDs ignored
// with "Ignore ID numbers" (always for AMF BOSS), nicknames as the line-up sends them.
TScoresFileRequest LeagueScoresFileRequest(int shift);

// Finds, copies and reads the shift's scores file into the import data list
// (ImportDetails().ImportData) and saves the list beside the league. True when a file
// was found and read, also for a saved list loaded as it is.
bool ReadScoresFile(const TScoresFileRequest& request);

// "Is the event finished so the scores file may be DELETED ..." - true on Yes.
bool AskDeleteScoresFile();

// The first line of an interface file into `info`; false when it is no kind known.
bool ReadInterfaceFileHeader(const std::filesystem::path& path, TScoreFileInfo& info);
// The header fields of a first line (the program's own, AK-Micro's, or a saved list).
bool ParseInterfaceFileHeader(std::string_view line, TScoreFileInfo& info);

// The file names of an import. `copy` is the league's copy of a scores file; the saved
// list puts "__wk" and the week in three digits before its last four characters.
std::filesystem::path SavedImportDataName(const std::filesystem::path& copy, int week);

// The 24-character score sheet field of a player record: current ball, current frame in
// two digits, then 21 ball characters.
std::string ScoreSheetField(const TPlayerRec& rec);
// The ball word and pin count of one ball character of a score sheet field.
void ScoreSheetBall(char c, std::int32_t& word, std::uint8_t& count);

// One record line of the import data list: the bowler's, or its team's (position 0).
std::string ImportBowlerLine(const TPlayerRec& rec, int recordNumber);
struct TScoreTeamLine;
std::string ImportTeamLine(const TScoreTeamLine& team, int lane, int recordNumber);

// A record line of the list back into a player record (team, game, position as `Slot`,
// lane, ID, status, code, score, name, handicap, average, bumpers, the score sheet's
// frames). False for a header line or a line too short to be a record.
bool ParseImportLine(std::string_view line, TPlayerRec& rec, int& recordNumber);
// Whether a line of the list is whole: a header line ("*"), or a record of all its 14
// fields.
bool IsWholeImportLine(std::string_view line);
// Whether a record line of the list is a team's (its status and code "*"), not a bowler's.
bool IsImportTeamLine(std::string_view line);

// Puts the players of team `team`, game `game` of a saved list into record 1 of the work
// team of their position. False when the file does not exist.
bool ReadScoreSheets(const std::filesystem::path& savedList, int team, int game);

}  // namespace nrx
