#include "internet/data_export.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/ini_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "foundation/text_files.h"
#include "foundation/text_numbers.h"
#include "internet/export_text.h"
#include "internet/file_dialogs.h"
#include "internet/lane_message.h"
#include "internet/names_file.h"
#include "internet/winlabs_export.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_record.h"
#include "print/styles/style_report.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

std::string ExportTypeExtension(int index) {
  const std::string item =
      kExportFileTypes[index >= 0 && index < static_cast<int>(kExportFileTypes.size())
                           ? static_cast<std::size_t>(index)
                           : 0];
  return item.substr(1, 4);
}

TDataExportSetup DataExportSetup(int tag) {
  TDataExportSetup setup;
  const TIniFile ini(ProgramIniPath());
  setup.Folder = ini.ReadString("Export", "Last Dir", Program().CurrentFolder.string());
  if (tag > 2) setup.Folder = Program().LastOutputFile;
  setup.FileName = OpenLeague().Files.LeagueName;
  const TLeagueRules& r = Rules();
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (tag == 2) setup.FileName = "A" + r.Get(rules::MenLeagueIdCode);
  if (tag == 3) setup.FileName = "W" + r.Get(rules::WomenLeagueIdCode);
  if (tag == 4) setup.FileName = "Y" + r.Get(rules::YouthLeagueIdCode);
  NRX_GCC12_STRING_COPY_END;
  return setup;
}

void RememberExportFolder(const fs::path& folder) {
  TIniFile ini(ProgramIniPath());
  ini.WriteString("Export", "Last Dir", folder.string());
  ini.UpdateFile();
}

char ExportFileNameKey(char key) {
  const auto c = static_cast<unsigned char>(key);
  if (key == ' ') return '_';
  if (std::isalnum(c) || key == '_') return key;
  return 0;
}

bool RunDataExport(int tag, const fs::path& folder, std::string_view fileName, int typeIndex,
                   int format) {
  const fs::path path = folder / (TrimText(fileName) + ExportTypeExtension(typeIndex));
  Program().LastOutputFile = path;
  TListReportState& s = ListReport();
  bool written = false;
  if (tag >= 1) {
    written = ExportListReportToText(1, s.RowCount, s.SuggestedStyle, true, path, format);
  } else if (ConfirmOverwriteFile(path, true) != 0) {
    const int report = s.ReportNumber;
    const int kind = s.ReportKind;
    TReportDef& d = ReportDefs().Defs[static_cast<std::size_t>(std::clamp(report, 0, 31))];
    const std::uint8_t keptFormat = Program().ExportFormat;
    Program().ExportFormat = static_cast<std::uint8_t>(format);
    // The style engine writes export lines only in export mode, of the chosen format.
    StyleReport().ExportKind = format;
    s.Exporting = true;
    PrintLeagueListReport(report, false, false, kind, d.Get(report_def::HeadingKind),
                          d.Get(report_def::Fonts),
                          d.Get(report_def::LegalPaper) != 0 ? 14.0f : 11.0f);
    written = WriteExportTextFile(path, ListReport().ExportLines);
    ListReport().Exporting = false;
    StyleReport().ExportKind = 0;
    Program().ExportFormat = keptFormat;
    if (written)
      ShowInfo("Export file " + path.string() + " successfully made.");
    else
      ShowMajorProblem("The export file could not be written:\r\n" + path.string());
  }
  Program().LastOutputFile = folder;
  return written;
}

namespace {

bool AskExportFile(const char* title, const char* filter, const std::string& proposed,
                   fs::path& path) {
  TFileDialogRequest request;
  request.Title = title;
  request.Filter = filter;
  request.DefaultExtension = "txt";
  request.Folder = Program().CurrentFolder;
  request.FileName = proposed;
  return AskForFile(request, path);
}

}  // namespace

int ExportBowlerNames() {
  fs::path path;
  const std::string stem = OpenLeague().Files.Stem.filename().string();
  if (!AskExportFile("Select Destination Directory", "Names file|*.txt", "Names__" + stem + ".txt",
                     path))
    return -1;
  if (WriteBowlerNamesFile(path) != 0) {
    ShowMajorProblem("The export file could not be written:\r\n" + path.string());
    return -1;
  }
  PlayWave(11, 0);
  ShowInfo("Name/Address data file named:\r\n" + path.string() +
           "\r\nhas been successfully generated.");
  return 0;
}

int ExportWinLabs() {
  fs::path path;
  const std::string stem = OpenLeague().Files.Stem.filename().string();
  if (!AskExportFile("Select WinLabs Destination Directory", "WINLABS file|*.txt",
                     "WinLabs__" + stem + ".txt", path))
    return -1;
  return ExportWinLabsTo(path, Now());
}

void WriteKioskMessage(int minutesBefore, int duration) {
  const TProgramSettings& s = ProgramSettings();
  if (!s.KioskSendLaneAssignments) return;
  if (s.KioskExportEnabled) WriteLaneMessage(LeagueFileName(".TXT"), minutesBefore, duration);
  CloseLeagueFiles();
}

}  // namespace nrx
