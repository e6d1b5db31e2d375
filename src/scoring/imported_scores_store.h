// Storing the night's imported games: the import data list walked team by team, each
// bowler put into the right roster slot of work team 1 (a vacancy replaced, a
// substitute added, a bowler loaned) and its game written, with a log beside the league
// of what needs the secretary's attention; then the league's copy of the scores file
// marked as processed.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/dates.h"
#include "scoring/player_record.h"

namespace nrx {

// What PlaceImportedBowler did besides finding the bowler on the roster (0).
inline constexpr int kPlacedGameError = 1;
inline constexpr int kPlacedNotFound = 3;
inline constexpr int kPlacedOnVacancy = 7;
inline constexpr int kPlacedSubstitute = 8;
inline constexpr int kPlacedLoaned = 9;
inline constexpr int kPlacedHasScores = 10;
inline constexpr int kPlacedTeamFull = 11;
inline constexpr int kPlacedNoName = 99;
// A game outside 0 up to the league's highest score: not stored.
inline constexpr int kScoreOutOfRange = 12;

struct TImportStoreRequest {
  int Shift = 1;                      // 1 for a league of one shift
  bool AveragesFromHandicap = false;  // "Create averages based on HDCP imported"
  int Mode = 1;                       // 0 replaces the week's scores (see ApplyImportedGame)
  int OnlyTeam = 0;                   // 0 for every team
  bool ReorderRosters = false;        // "Re-order team rosters to match bowlers at the lanes"
  bool AcceptTeamNames = false;       // "Accept changes to Team Names made by bowlers at the lanes"
};

// The import's counters, kept until the next storing run.
struct TImportCounters {
  int Stored = 0, Unchanged = 0, Warnings = 0, Errors = 0;
};
TImportCounters& ImportCounters();

// The league's ".LOG" of the storing run.
std::filesystem::path ImportLogPath();

// Stores the import data list (ImportDetails().ImportData) in one league change: all of
// it, or nothing when the change cannot be made lasting. The week is then recomputed.
// False when the list holds no records, or the change failed. A list none of whose
// bowler lines names a team, game and roster position of the league is refused with a
// message naming its file, before anything is erased.
bool StoreImportedScores(const TImportStoreRequest& request);

// Puts the bowler of score line `line` (team, game, position as its slot, ID, name)
// into work team 1 at the line's position: a code above.
int PlaceImportedBowler(TPlayerRec& line);

// With a team, puts the record's bowler on it at `slot` (below 10 the record takes the
// team and slot); without (team 0), takes the bowler off its team and clears the record.
// The code of the league's roster move.
int SetSlotBowler(TPlayerRec& rec, int slot, int team);

// Marks the league's copy of the current import's scores file as processed, in the way
// of the scoring system's format. A file that cannot be read or written is left alone;
// false then, or when the format has no mark.
bool MarkScoresFileProcessed();

// The marks of the formats, on the first record of a file in memory: false when the
// record is too short for the mark. `now` is the time the file is processed.
bool MarkOwnFormatProcessed(std::string& record, TDateTime now);

}  // namespace nrx
