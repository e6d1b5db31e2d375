// The league settings file <league>.ini: per-league settings kept outside the rules
// record (award mail-to choices, the web league ID, the scoring-system interface).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nrx {

// The per-league scoring-system interface settings.
struct TLeagueScoringSettings {
  std::string ImportFileName;  // capacity 100
  std::string BowlerMessage;   // capacity 255 each
  std::string FrontDeskMessage;
  std::string MessageFromFrontDesk;
  std::uint8_t AnimationAges = 0;
  std::uint8_t AnimationMood = 0;
  std::uint8_t AnimationSexes = 0;
  std::uint8_t LaneGraphics = 0;
  std::uint8_t FramesEachTimeUp = 1;
  bool PracticeBefore = false;
  bool GameSwitch = true;
  bool StopAfterEachGame = false;
  bool OnAfterPractice = true;
  bool OnWhenMoving = true;
  bool AutoPrintScoresheets = false;
  bool EnableKeyboard = true;
  bool PairMode = true;
  bool AllowDeleteNames = true;
  bool AllowModifyHdcp = true;
  bool AllFramesSameLane = false;
  bool BlrMsgPractice = false;
  bool BlrMsgGame1 = false;
  bool BlrMsgEndGame = false;
  bool BlrMsgEndNight = false;

  bool operator==(const TLeagueScoringSettings&) const = default;
};

// What the report-page upload needs of the open league.
struct TReportUploadSettings {
  std::string LeagueName;
  std::filesystem::path LeagueFolder;
  std::string FileKind;  // "ss"
};

struct TLeagueSettings {
  TLeagueScoringSettings Scoring;
  TReportUploadSettings Upload;
  // Set when the settings file is there but could not be read: it is then never
  // written over, so that what it holds is not lost.
  bool KeepStoredFile = false;
};

TLeagueSettings& LeagueSettings();

// Reads the open league's settings file into LeagueSettings() and the rules record
// (AwardMailTo, YouthAwardMailTo, WebLeagueID; the file's values win). A missing file
// gives the factory values and is created with them. 0, or -1 when the file is there
// but cannot be read (reported; the defaults are used and the file is kept).
int zqRead_League_INIfile();
// Writes every key back in the same order. 0, or -1 when it could not be written
// (reported) or the stored file is being kept.
int zqWrite_League_INIfile();

// Copies the open league into the report-page upload settings.
void SetReportUploadLeague(const std::string& name, const std::filesystem::path& folder);

}  // namespace nrx
