#include "foundation/program_folders.h"

#include <filesystem>
#include <system_error>

#include "foundation/program_globals.h"

namespace nrx {

namespace fs = std::filesystem;

void CreateProgramFolders() {
  TProgramGlobals& g = Program();
  static const char* const kFolders[] = {"media",
                                         "graphics",
                                         "system_files",
                                         "temp",
                                         "Prog_Files",
                                         "Leagues",
                                         "Tournaments",
                                         "Web_Temp",
                                         "Backup",
                                         "Help",
                                         "Manual",
                                         "Templates",
                                         "Templates/Brackets",
                                         "Templates/Finance",
                                         "Templates/Standing_Sheets",
                                         "Templates/Rules"};
  for (const char* name : kFolders) {
    std::error_code ec;
    fs::path p = g.ProgramFolder / name;
    if (!fs::exists(p, ec)) fs::create_directory(p, ec);  // one level; failures pass
  }
  g.SystemFolder = g.ProgramFolder / "system_files";
  g.ManualFolder = g.ProgramFolder / "Manual";
  g.TemplatesFolder = g.ProgramFolder / "Templates";
  g.BracketTemplatesFolder = g.TemplatesFolder / "Brackets";
  g.StandingSheetTemplatesFolder = g.TemplatesFolder / "Standing_Sheets";
  g.FinanceTemplatesFolder = g.TemplatesFolder / "Finance";
  g.RulesTemplatesFolder = g.TemplatesFolder / "Rules";
  g.MediaFolder = g.ProgramFolder / "media";
  g.GraphicsFolder = g.ProgramFolder / "graphics";
  g.LeagueFolder = g.ProgramFolder / "Leagues";
  g.ProgramFileStem = g.SystemFolder / "nrx2k4";
  g.CrossReferenceFile = g.SystemFolder / "Cross_References.txt";
  g.FontSetFolder = g.SystemFolder;
  g.StyleFolder = g.SystemFolder;
}

bool InitSystemFileNames() {
  TProgramGlobals& g = Program();
  g.LabelFormFile = g.SystemFolder / "nrx2k4.frm";
  g.ReportDefinitionFile = g.SystemFolder / "nrx2k4.rpt";
  g.BracketFile = g.SystemFolder / "nrx2k4.brx";
  g.HelpFile = g.ProgramFolder / "help" / "help.hlp";
  g.FaqHelpFile = g.ProgramFolder / "help" / "faq.hlp";
  g.BracketHelpFile = g.ProgramFolder / "help" / "bracketmodule.hlp";
  return true;
}

void CopyDeliveredFiles(const fs::path& deliveredFolder) {
  const fs::path& programFolder = Program().ProgramFolder;
  std::error_code ec;
  if (deliveredFolder.empty() || fs::equivalent(deliveredFolder, programFolder, ec)) return;
  static const char* const kDelivered[] = {"nrx2k4.abc", "nrx2k4.sx0", "system_files/nrx2k4.def"};
  for (const char* name : kDelivered) {
    const fs::path from = deliveredFolder / name;
    const fs::path to = programFolder / name;
    if (fs::exists(to, ec) || !fs::is_regular_file(from, ec)) continue;
    // Copied under another name first, so that a broken copy is never taken for the file.
    fs::path partial = to;
    partial += ".part";
    fs::create_directories(to.parent_path(), ec);
    if (fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec))
      fs::rename(partial, to, ec);
    if (ec) fs::remove(partial, ec);
  }
}

std::string GetProductTitle() {
  return "NRX-2004";
}
std::string GetProductShortName() {
  return "NRX2004b";
}
std::string GetProductCode() {
  return "NRXX2004";
}
int GetVersionNumber() {
  return 227;
}
std::string GetVersionText() {
  return "227";
}
std::string GetTagBitmapName() {
  return "n2k4_tag.BMP";
}
std::string GetSplashBitmapName() {
  return "nrx-2004i-small-8.bmp";
}

}  // namespace nrx
