// The data export: a report's rows written to a text file in one of the report engine's
// export formats, the file and folder chosen in the "Data Export" dialog; and the
// names, WinLABS and lane-monitor files written as commands of their own.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

// The dialog's file types, in order; the extension is characters 2 to 5 of the item.
inline constexpr std::array<const char*, 7> kExportFileTypes = {
    "*.TXT - text file",
    "*.DAT - text file",
    "*.DOC - text file",
    "*.AVG - Final Average Reports",
    "*.SAN - Sanction Application",
    "*.LYR - Last Year's Roster",
    "*.SSA - Suplemental Sanction Application",
};
// ".TXT" for item 0; ".TXT" for an index outside the list.
std::string ExportTypeExtension(int index);

// What the dialog shows when it opens for a caller of kind `tag` (0 a list report run
// from the reports screen, 1 and above the style-driven reports, 2 to 4 the ABC, WIBC
// and YABA final average reports).
struct TDataExportSetup {
  std::filesystem::path Folder;  // "Last Dir" of the "Export" section; LastOutputFile above 2
  std::string FileName;          // the league's file name; letter + code for tags 2 to 4
};
TDataExportSetup DataExportSetup(int tag);
// Remembers the folder in "Last Dir".
void RememberExportFolder(const std::filesystem::path& folder);

// A key typed into the file name: letters, digits and "_" are kept, a blank becomes
// "_", anything else gives 0 (dropped).
char ExportFileNameKey(char key);

// The Export button: the rows of the running report written to folder + the trimmed
// name + the type's extension in format 1 to 6. Tag 0 runs the current list report again
// in export mode and announces the file; other tags write the collected rows. True when
// written; LastOutputFile is the folder afterwards.
bool RunDataExport(int tag, const std::filesystem::path& folder, std::string_view fileName,
                   int typeIndex, int format);

// The names and addresses file, after a save dialog in the league folder. 0 written, -1
// not (cancelled or failed).
int ExportBowlerNames();
// The WinLABS file, after a save dialog in the league folder. 0 exported, -1 not.
int ExportWinLabs();

// The kiosk step of the lane-monitor message: with "Send Lane Assignments" and kiosk
// export on, the message file <league>.TXT beside the league's files; with "Send Lane
// Assignments" on, the league's record files closed so that they are packed whole.
// The report engine is left as it was.
void WriteKioskMessage(int minutesBefore, int duration);

}  // namespace nrx
