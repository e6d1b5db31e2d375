#include "foundation/font_set_file.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

using namespace font_graphics;

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

// Reads record 0 of a set file into `set` when the file is there; a damaged file is
// reported and `set` keeps what it held. True when read.
template <class Rec>
bool ReadRecordZero(const std::filesystem::path& path, Rec& set) {
  if (!Exists(path)) return false;
  TRecordFile file;
  RecFileInit(file, sizeof(Rec), path);
  if (RecFileOpen(file) != 0) return false;
  Rec read;
  const int status = RecFileRead(file, read.data(), 0, 1);
  RecFileClose(file);
  if (status != 0) {
    ReportDamagedFile(path);
    return false;
  }
  set = read;
  return true;
}

// The font set name comes from a stored record: only a plain file name is used, so it
// cannot lead out of the font set folder.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string::npos;
}

void LoadNamedFontSet(TFontGraphicsSet& set) {
  const std::string name = TrimText(set.Get(FontSetName));
  if (!IsPlainFileName(name)) return;
  TFontGraphicsState& g = FontGraphics();
  if (!ReadRecordZero(Program().FontSetFolder / (name + ".fnt"), g.CurrentFontSet)) return;
  set.Set(StyleTable, g.CurrentFontSet.Get(font_set::FontEntries));
}

void Apply(const TFontGraphicsSet& set) {
  FontSets().ApplyFontSet(set.Get(StyleTable));
}

FontSetPort* gFontSetPort = nullptr;

}  // namespace

TFontGraphicsState& FontGraphics() {
  static TFontGraphicsState state;
  return state;
}

void InstallFontSetPort(FontSetPort* port) {
  gFontSetPort = port;
}

FontSetPort& FontSets() {
  if (!gFontSetPort) throw std::logic_error("font sets used before the print library is set up");
  return *gFontSetPort;
}

bool LoadFontSetFile(const std::string& nameIn) {
  TFontGraphicsState& g = FontGraphics();
  std::string name = TrimText(nameIn);
  if (name.size() < 4 || LowerCaseText(name.substr(name.size() - 4)) != ".fnt") name += ".fnt";
  bool found = false;
  if (IsPlainFileName(TrimText(nameIn))) {
    for (const std::filesystem::path& folder :
         {Program().LeagueFolder, Program().SystemFolder, Program().FontSetFolder}) {
      if (folder.empty() || !Exists(folder / name)) continue;
      found = ReadRecordZero(folder / name, g.CurrentFontSet);
      if (found) {
        g.CurrentFontSetFile = name;
        break;
      }
    }
  }
  if (!found) {
    g.CurrentFontSet.Clear();
    g.CurrentFontSet.Set(font_set::FontEntries, FontSets().FactoryStyleTable());
  }
  FontSets().ApplyFontSet(g.CurrentFontSet.Get(font_set::FontEntries));
  return found;
}

std::filesystem::path ClassSetPath(const std::filesystem::path& stem, int reportClass) {
  if (stem.empty()) return {};  // never a file of the working folder
  char ext[8];
  std::snprintf(ext, sizeof ext, ".R%02d", ((reportClass % 100) + 100) % 100);
  std::filesystem::path p = stem;
  p += ext;
  return p;
}

std::filesystem::path ProgramSetPath(int n) {
  return Program().SystemFolder / ("nrx2k4.RX" + std::to_string(n));
}

void ResetFontGraphicsSet(TFontGraphicsSet& set, int reportClass) {
  set.Clear();
  set.Set(StyleTable, FontSets().FactoryStyleTable());
  set.Set(ReportClass, static_cast<std::uint8_t>(reportClass));
  set.Set(CompactHeading, std::uint8_t{1});
}

bool LoadFontGraphicsSet(int reportClass) {
  TFontGraphicsState& g = FontGraphics();
  const std::filesystem::path path =
      reportClass == 0 ? ProgramSetPath(0) : ClassSetPath(Program().FontGraphicsStem, reportClass);
  ResetFontGraphicsSet(g.LeagueSet, kFactoryClass);
  if (reportClass < 0) return false;
  bool fromFile = false;
  if (Exists(path)) {
    // A set file that is there but cannot be used keeps the factory styles in memory
    // and stays as it is on disk.
    fromFile = ReadRecordZero(path, g.LeagueSet);
  } else {
    ResetFontGraphicsSet(g.LeagueSet, reportClass);
    if (reportClass > 0 && !g.InitialFonts) LoadFontGraphicsSet(0);
    SaveFontGraphicsSet(reportClass, Program().FontGraphicsStem);
  }
  g.CurrentSetClass = reportClass;
  return fromFile;
}

bool SelectFontGraphicsSet(int reportClass, bool keepOwn) {
  TFontGraphicsState& g = FontGraphics();
  g.CurrentClass = reportClass;
  const bool fromFile = LoadFontGraphicsSet(reportClass);
  if (!keepOwn) {
    const std::uint8_t source = g.LeagueSet.Get(FontSource);
    if (source == 1)
      ResetFontGraphicsSet(g.LeagueSet, kFactoryClass);
    else if (source == 2 || g.UseDefaultFonts)
      LoadFontGraphicsSet(0);
    else if (g.LeagueSet.Get(UseClassOne) != 0)
      LoadFontGraphicsSet(1);
  }
  Apply(g.LeagueSet);
  return fromFile;
}

void LoadFontGraphicsSets(int leagueClass, int programSetNumber) {
  TFontGraphicsState& g = FontGraphics();
  ResetFontGraphicsSet(g.LeagueSet, kFactoryClass);
  ResetFontGraphicsSet(g.ProgramSet, kFactoryClass);
  if (programSetNumber >= 0) ReadRecordZero(ProgramSetPath(programSetNumber), g.ProgramSet);
  if (leagueClass >= 0) {
    const std::filesystem::path& stem = Program().FontGraphicsStem;
    if (!ReadRecordZero(ClassSetPath(stem, leagueClass), g.LeagueSet) && leagueClass >= 40 &&
        leagueClass <= 42)
      ReadRecordZero(ClassSetPath(stem, 1), g.LeagueSet);
  }
  LoadNamedFontSet(g.LeagueSet);
  LoadNamedFontSet(g.ProgramSet);
  Apply(g.LeagueSet.Get(UseProgramStyles) != 0 ? g.ProgramSet : g.LeagueSet);
  g.LeagueSet.Set(LastLoaded, static_cast<std::int16_t>(leagueClass));
  g.ProgramSet.Set(LastLoaded, static_cast<std::int16_t>(programSetNumber));
}

bool SaveFontGraphicsSet(int reportClass, const std::filesystem::path& stem) {
  TFontGraphicsState& g = FontGraphics();
  if (reportClass < 0) reportClass = g.CurrentSetClass;
  std::filesystem::path path;
  if (reportClass == 0) {
    path = ProgramSetPath(0);
  } else if (stem.empty()) {
    ShowInfo("Writing report " + std::to_string(reportClass) + " with blank filename.");
    return false;
  } else {
    path = ClassSetPath(stem, reportClass);
  }
  TRecordFile file;
  RecFileInit(file, sizeof(TFontGraphicsSet), path);
  if (OpenOrCreateMissing(file) != 0) return false;
  int status = RecFileWrite(file, g.LeagueSet.data(), 0, 1);
  if (RecFileClose(file) != 0) status = -1;
  return status == 0;
}

}  // namespace nrx
