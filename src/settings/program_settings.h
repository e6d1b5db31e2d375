// The program settings file: "nrx2004.ini" in the program folder. The values other
// subsystems read live with them: Program() (phone format, expertise level, hints,
// sounds, window colour, the new-league defaults), FontGraphics() ("Default Fonts",
// "Initial Fonts") and ReportDefs() ("Black Ink Only"); the rest here, in one struct.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nrx {

// One command the user put on My Menu: the page (1-9) and button (1-13) it stands on.
struct TMyMenuItem {
  int Page = 0;
  int Button = 0;
  bool operator==(const TMyMenuItem&) const = default;
};

// My Menu is one page: at most as many commands as a page has buttons.
inline constexpr std::size_t kMyMenuCapacity = 13;

// The drive letters kiosks are reached on, from M.
inline constexpr char kFirstKioskDrive = 'M';
inline constexpr std::size_t kKioskDriveCount = 6;

struct TProgramSettings {
  // "Program Default"
  bool TimeStamp = true;                      // "Time Stamp": date and page line of footers
  std::filesystem::path LastBackupDirectory;  // "Last Backup Directory"
  std::string DateTimeFormat = "t  dddd  mmm dd,yyyy";  // "Date/Time Format", at most 25
  std::filesystem::path ClipArtFolder;                  // "Clip Art Folder"
  bool CopyClipArt = false;     // "Copy Clip Art": copy pictures there without asking
  bool StartInMyMenu = false;   // "Start In My Menu": an opened league shows page 10, not 2
  bool BackupReminder = false;  // "Backup Reminder": remind to back up a league on closing
  // "My Menu": "page:button" pairs separated by commas, in the order of the page
  std::vector<TMyMenuItem> MyMenu;
  // Not stored: the sanction records print alphabetically (else by team) this session.
  bool SanctionRecordsAlpha = false;

  // "Kiosk"
  bool KioskExportEnabled = false;       // "Export_Enabled"
  int KioskMinutesBefore = 20;           // "Minutes_Before"
  int KioskDuration = 30;                // "Duration"
  bool KioskSendLaneAssignments = true;  // "Send Lane Assignments"
  // "Drive_M" to "Drive_R": the folder (a mounted share) each kiosk drive letter stands
  // for; empty, no kiosk on that letter.
  std::vector<std::filesystem::path> KioskDrives =
      std::vector<std::filesystem::path>(kKioskDriveCount);

  // "Printing Options"
  bool EnableTextEffects = true;  // "Enable Text Effects"
  bool A4Paper = false;           // "A4 paper"
  int LabelType = 0;              // "Label Type": record number of the form last chosen
  int CardType = 0;               // "Card Type"
  int CouponType = 0;             // "Coupon Type"
  std::string CouponMessage = "Three Free Games of Bowling";  // "Coupon Message", at most 60
  bool CouponExpires = false;                                 // "Coupon Expires"
  std::string CouponExpDate = "00/00/00";                     // "Coupon ExpDate", at most 8

  // "File Open": the league open screen's list
  int SortColumn = 2;           // "Sort_By"
  bool SortDescending = false;  // "Sort_Order"
  int WhatToShow = 1;           // "What_To_Show"

  // "Last File": the league open screen's folders
  std::filesystem::path LastFolder;      // "Last Directory"
  std::filesystem::path SpecificFolder;  // "Specific_Directory"
  int FolderChoice = 0;                  // "Which_Directory": 0 default, 1 last, 2 specific

  bool operator==(const TProgramSettings&) const = default;
};

TProgramSettings& ProgramSettings();

// The program settings file: the executable's name with the extension "ini", in the
// program folder.
std::filesystem::path ProgramIniPath();

// Reads the program settings file into Program() and ProgramSettings(); a missing file
// or key gives the default. Texts are cut to their capacities. Run after ProgramInit:
// the folder defaults come from the program paths.
void ReadProgramSettings();

// Gives the kiosk drive letters the folders the settings map them to (ReadProgramSettings
// does it too).
void ApplyKioskDrives();

// Writes every value back, keeping the file's other sections and its comments.
// 0 on success, -1 when the file could not be written.
int WriteProgramSettings();

}  // namespace nrx
