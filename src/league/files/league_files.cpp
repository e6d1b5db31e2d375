#include "league/files/league_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/league_settings.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// True, after the warning, when the file is there and cannot be written: no write
// permission for anyone (as a read-only attribute), or none for us.
bool ReadOnlyWarning(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if ((st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0) return false;
  ShowDialog(
      "Data cannot be saved and will be lost."
      "\r\n" +
          path.string() +
          "\r\n"
          "is on a CD or is a Read-Only file. You must correct this in order for this "
          "program to run properly.",
      kKindMajorProblem, kBtnOk);
  return true;
}

// The league name for file masks: trimmed, without asterisks and extension.
std::string MaskName() {
  std::string name = TrimBlanks(OpenLeague().Files.LeagueName);
  name.erase(std::remove(name.begin(), name.end(), '*'), name.end());
  if (std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

bool NoLeagueOpen() {
  // Asked at every store of a record: looked at in place, without a copy of the name.
  std::string_view name = OpenLeague().Files.LeagueName;
  const std::size_t begin = name.find_first_not_of(' ');
  if (begin == std::string_view::npos) return true;
  name = name.substr(begin, name.find_last_not_of(' ') - begin + 1);
  return UpperCaseEquals(name, "NOTHING");
}

fs::path LeagueFileName(const std::string& extension) {
  return fs::path(OpenLeague().Files.Stem.string() + extension);
}

int PrepareLeagueFiles(const fs::path& folder, const std::string& name) {
  TLeagueFileSet& f = OpenLeague().Files;
  f.LeagueName = name;
  f.Folder = folder;
  f.Stem = folder / name;
  RecFileInit(f.Rules, kRulesRecSize, LeagueFileName(".nxr"));
  RecFileInit(f.Teams, kTeamRecSize, LeagueFileName(".nxt"));
  RecFileInit(f.Bowlers, kBowlerRecSize, LeagueFileName(".nxb"));
  RecFileInit(f.Weeks, kWeekRecSizeOld, LeagueFileName(".nxl"));
  RecFileInit(f.PreBowl, kPreBowlRecSize, LeagueFileName(".nxp"));

  f.SettingsFile = LeagueFileName(".ini");
  zqRead_League_INIfile();

  for (const char* ext : {".nxr", ".nxt", ".nxb", ".nxl", ".nxp"}) {
    if (ReadOnlyWarning(LeagueFileName(ext))) {
      ShowInfo("Unable to open league due to read-only files or the league is on aCD");
      return -99;
    }
  }

  f.MemoFile = LeagueFileName(".str");
  OpenLeagueMemoFile(f.MemoFile);
  Program().CrossReferenceFile = LeagueFileName(".xrf");
  return 0;
}

void ResetLeagueFileNames() {
  CloseLeagueMemoFile();
  Program().CrossReferenceFile = Program().ProgramFolder / "Cross_References.txt";
}

bool zqDataOpened(fs::path& folder, std::string& masks) {
  if (NoLeagueOpen()) {
    folder.clear();
    masks.clear();
    return false;
  }
  folder = OpenLeague().Files.Stem.parent_path();
  const std::string name = MaskName();
  masks = name + ".*;" + name + "__" +
          ScoringSystemShortName(Program().LeagueDefaults.ScoringSystem) + ".S*";
  return true;
}

std::string ScoringSystemShortName(int system) {
  static const char* const kNames[] = {
      "OFF",    "LumenoDesk", "XII Strike", "Qubica",    "AKMicro",   "Viking",
      "Mendes", "Steltronic", "AMFBOSS",    "Brunswick", "Classic",   "Conquerer",
      "Vector", "Vantage",    "",           "Joystick",  "VectorPlus"};
  if (system < 0 || system >= static_cast<int>(std::size(kNames))) return {};
  return kNames[system];
}

}  // namespace nrx
