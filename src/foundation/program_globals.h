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

  // Phone formatting ("Program Default" section of the program settings).
  std::string PhoneMask = "\\(999\\)999\\-9999;0;_";
  std::string DefaultAreaCode;
  std::uint8_t PrintAreaCode = 0;

  // 1 novice, 2 somewhat experienced, 3 expert ("How_Smart_U_R").
  std::int32_t ExpertiseLevel = 1;
  bool HintsOn = true;
  bool SoundsOff = false;
  bool DebugMode = false;    // command-line ENABLEDEBUG
  bool NoPrinter = false;    // command-line NOPRINTER
  bool ScoreTest = false;    // command-line SCORETEST
  int DialogIconSet = 0;     // 0 or 1, drawn at random at start and on each league open

  // The master password that opens any password dialog, from the settings the program
  // installs beside itself (never shown, logged or written elsewhere).
  std::string MasterPassword;

  // Raised by the record files when another computer holds a league file.
  std::uint8_t LeagueLocked = 0;
};

TProgramGlobals& Program();

}  // namespace nrx
