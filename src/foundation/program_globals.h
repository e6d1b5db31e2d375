// Program-wide values: the program's folders and system files, and the settings and
// switches that the helpers of every subsystem read. One struct, one accessor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nrx {

struct TProgramGlobals {
  // The folder of the program itself, and the folder of the league being worked with.
  std::filesystem::path ProgramFolder;
  std::filesystem::path CurrentFolder;

  // Set by CreateProgramFolders.
  std::filesystem::path SystemFolder;
  std::filesystem::path ManualFolder;
  std::filesystem::path TemplatesFolder;
  std::filesystem::path BracketTemplatesFolder;
  std::filesystem::path StandingSheetTemplatesFolder;
  std::filesystem::path FinanceTemplatesFolder;
  std::filesystem::path RulesTemplatesFolder;
  std::filesystem::path MediaFolder;
  std::filesystem::path GraphicsFolder;
  std::filesystem::path LeagueFolder;
  std::filesystem::path ProgramFileStem;
  std::filesystem::path CrossReferenceFile;
  std::filesystem::path FontSetFolder;
  std::filesystem::path StyleFolder;

  // Set by InitSystemFileNames.
  std::filesystem::path LabelFormFile;
  std::filesystem::path ReportDefinitionFile;
  std::filesystem::path BracketFile;
  std::filesystem::path HelpFile;
  std::filesystem::path FaqHelpFile;
  std::filesystem::path BracketHelpFile;

  // The open league's path stem while a league is open, else SystemFolder + "nrx2k4".
  std::filesystem::path FontGraphicsStem;

  // The caption of the program's windows and of the message dialog.
  std::string ApplicationTitle = "NRX-2004 ";

  // The short date format ProgramInit forces: "mm/dd/yyyy" or "dd/mm/yyyy".
  std::string ShortDateFormat = "mm/dd/yyyy";

  // The file format of the data export in progress; 0 when none.
  std::uint8_t ExportFormat = 0;
  // The last file a backup or an export wrote; empty when the last one made none.
  std::filesystem::path LastOutputFile;

  // Phone formatting ("Program Default" section of the program settings).
  std::string PhoneMask = "\\(999\\)999\\-9999;0;_";
  std::string DefaultAreaCode;
  // A new bowler's city, state and ZIP code (program owner record; 20, 10, 10 characters).
  struct TNewBowlerAddress {
    std::string City, State, Zip;
  } NewBowlerAddress;
  std::uint8_t PrintAreaCode = 0;

  // 1 novice, 2 somewhat experienced, 3 expert ("How_Smart_U_R").
  std::int32_t ExpertiseLevel = 1;
  bool HintsOn = true;
  bool SoundsOff = false;
  bool DebugMode = false;         // command-line ENABLEDEBUG
  bool NoPrinter = false;         // command-line NOPRINTER
  bool ScoreTest = false;         // command-line SCORETEST
  bool BracketsDefined = false;   // a bracket set of the open league is enabled
  int DialogIconSet = 0;          // 0 or 1, drawn at random at start and on each league open
  double ScreenScale = 1.0;       // the screen's pixels per inch / 96, set at start
  std::int32_t WindowColor = -1;  // the program's window colour, 0x00BBGGRR; -1 the desktop's

  // The master password that opens any password dialog, from the settings the program
  // installs beside itself (never shown, logged or written elsewhere).
  std::string MasterPassword;
  // The technician's password of the scoring setup lock and the folder of the scoring
  // settings file (empty: SystemFolder), from the same installed settings.
  std::string ScoringSetupPassword;
  // The two passwords of the bracket shuffle's debug mode (either opens it).
  std::string BracketDebugPassword, BracketDebugPassword2;
  std::filesystem::path ScoringSettingsFolder;

  // The center's number of lanes (program owner record); no lane lookup returns more.
  std::int16_t CenterLanes = 0;

  // Program and scoring settings that a new league's rules copy and the league helpers
  // read; set by the program settings reader.
  struct TLeagueDefaults {
    std::uint8_t BowlingType = 1;               // "Default Bowling Type"
    std::string LaneCertification = "unknown";  // "Lane Certification", capacity 10
    std::uint8_t RecapType = 0;                 // "Default Recap Type"
    std::uint8_t RecapSettings = 0;             // "Default Recap Settings"
    bool DefaultToBlack = false;                // "Default to Black"
    bool NeverDoColor = false;                  // "Never Do Color"
    bool UndashedIds = false;                   // ID numbers printed without dashes
    std::uint8_t ScoringSystem = 0;             // the selected scoring system, 0 off
    std::uint8_t ScoringOptionByte = 0;         // copied into rules byte 5266
    bool ScoringFlag17 = false;                 // copied into bit 17 of rules 5267
    std::filesystem::path ScoringSettingsFile;  // the automatic scoring settings
  } LeagueDefaults;

  // The scoring system's exchange folders (scoring settings), where a league's line-up
  // and score files are kept under names made from the league's; empty when not set.
  struct TScoringFolders {
    std::filesystem::path Export, Import;
  } ScoringFolders;
  // "Limit_8_char" of the scoring settings: league file names of at most 8 characters.
  bool Limit8CharNames = false;
};

TProgramGlobals& Program();

}  // namespace nrx
