// The import side of the automatic scoring screen without a screen: what the scores
// file waiting for the league says (the status the screen shows and blinks), importing
// it into the current week through the score import engine, and the summary after.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scoring/score_import_port.h"

namespace nrx {

// The import choices that hold while the program runs.
struct TImportRunOptions {
  int Mode = 0;  // 0 remove scores first, 1 overwrite, 2 ask, 3 keep existing scores
  bool TeamNameChanges = false;
  std::filesystem::path SpecialFile;  // picked for the special import
};
TImportRunOptions& ImportRunOptions();

inline constexpr const char* kImportModes[4] = {
    "Remove scores before importing new scores",
    "Don't erase scores; Overwrite any existings scores", "Ask before overwriting existing scores",
    "Keep existing scores; import only new scores"};

enum class TStatusInk { Plain, Red, Black };

struct TImportStatus {
  std::string Found = "No import file found";
  std::string Status;
  TStatusInk Ink = TStatusInk::Plain;
  bool Blink = false;
  bool ImportEnabled = false;
  bool ShowImportPage = false;  // scores are waiting
  std::string FrontDeskMessage;
};

// Reads the scores file of import shift `shift` without storing and says what it holds;
// the file's week is kept for the import that may follow.
TImportStatus ReadImportStatus(int shift, bool ignoreIds, bool nicknames);

// The blink of the waiting status: lime turns green for 150 ms, green black for 600 ms,
// anything else lime for 300 ms.
enum class TBlinkInk { Lime, Green, Black, Other };
struct TBlinkStep {
  TBlinkInk Next;
  int Milliseconds;
};
TBlinkStep NextBlink(TBlinkInk now);

// The report after an import without errors or warnings, by interface revision.
std::vector<std::string> ImportSummaryLines(int revision, int scoresRead, const TImportCounts& c);

// The choice of a team to import alone: "All teams, all lanes", then one line for each
// team line of the import data list `importData` whose team or lane differs from the
// team line before it: team number and lane, each right-aligned in four characters, a
// blank and the team name.
std::vector<std::string> ImportTeamChoices(const std::vector<std::string>& importData);
// The team number at the front of a choice; 0 (every team) for the first line.
int ImportChoiceTeam(const std::string& choice);

// Whether an import may make averages from the handicaps the lanes used: in the league's
// first week (later weeks have averages of their own), or in debug mode.
bool MayMakeAveragesFromHandicap();

// Imports the scores file (`fileName` empty: the selected system's own) into the current
// week. 6 when scores were stored, 1 when the file is of another week (0 in debug
// mode), 0 otherwise; `logged` tells whether the storing logged errors or warnings.
// `makeAverages` holds only where MayMakeAveragesFromHandicap allows it.
int ImportScores(bool interactive, bool finished, const std::filesystem::path& fileName,
                 int shiftIndex, bool makeAverages, int mode, bool ignoreIds, int teamNumber,
                 bool& logged);

}  // namespace nrx
