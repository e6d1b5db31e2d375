#include "scoring/scoring_settings.h"

#include <algorithm>
#include <system_error>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/ini_file.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

using S = TScoringSettings;

enum class Kind {
  Flag,      // one character, fixed default
  Bool,      // fixed default
  Number,    // fixed default
  Byte,      // 0..255, the value held is the default
  Text,      // fixed default, capacity
  HeldText,  // the value held is the default
  Written,   // written, never read
};

struct TKey {
  const char* Section;
  const char* Key;
  Kind How;
  std::string S::*TextField = nullptr;
  bool S::*BoolField = nullptr;
  int S::*NumberField = nullptr;
  const char* TextDefault = "";
  int NumberDefault = 0;
  std::size_t Capacity = 0;
};

TKey Flag(const char* section, const char* key, std::string S::*f, const char* def) {
  return {section, key, Kind::Flag, f, nullptr, nullptr, def, 0, 1};
}
TKey Bool(const char* section, const char* key, bool S::*f, bool def) {
  return {section, key, Kind::Bool, nullptr, f, nullptr, "", def ? 1 : 0, 0};
}
TKey Number(const char* section, const char* key, int S::*f, int def, Kind how = Kind::Number) {
  return {section, key, how, nullptr, nullptr, f, "", def, 0};
}
TKey Text(const char* section, const char* key, std::string S::*f, const char* def,
          std::size_t capacity, Kind how = Kind::Text) {
  return {section, key, how, f, nullptr, nullptr, def, 0, capacity};
}

// Every key in the order the file is written. The spellings are the ones the center's
// software reads, misspellings included.
const std::vector<TKey>& Keys() {
  static const std::vector<TKey> keys = {
      Number("Forms", "DebugFormLeft", &S::DebugFormLeft, 0),
      Number("Forms", "DebugFormTop", &S::DebugFormTop, 0),
      Flag("Lanes", "Foul_Lights", &S::Foul_Lights, "N"),
      Flag("Lanes", "Auto_Start", &S::Auto_Start, "N"),
      Flag("Lanes", "Auto_After", &S::Auto_After, "N"),
      Flag("Lanes", "Practice", &S::Practice, "N"),
      Flag("Lanes", "Bumpers", &S::Bumpers, "N"),
      Bool("Lanes", "Shadow Practice", &S::Shadow_Practice, false),
      Bool("Play", "MultipleTeams", &S::MultipleTeams, false),
      Flag("Play", "SameLane", &S::SameLane, "N"),
      Flag("Play", "Speed_Bowling", &S::Speed_Bowling, "N"),
      Flag("Play", "AmerEuro", &S::AmerEuro, "N"),
      Flag("Play", "Movelanes", &S::Movelanes, "N"),
      Flag("Play", "Xpin_No_Tap", &S::Xpin_No_Tap, "1"),
      Flag("Play", "Splits", &S::Splits, "0"),
      Flag("Play", "Auto_Strike", &S::Auto_Strike, "1"),
      Bool("Play", "Split_Doubles", &S::Split_Doubles, false),
      Bool("Play", "No Hegative HDCP", &S::No_Hegative_HDCP, false),
      Bool("Front_Desk", "Exciter Control", &S::Exciter_Control, false),
      Bool("Front_Desk", "Boiwler Message", &S::Boiwler_Message, false),
      Bool("Front_Desk", "Front Desk Message", &S::Front_Desk_Message, false),
      Bool("Front_Desk", "Inhouse Advertising", &S::Inhouse_Advertising, false),
      Flag("Consoles", "EditInfo", &S::EditInfo, "Y"),
      Flag("Consoles", "DeleteOK", &S::DeleteOK, "Y"),
      Number("Consoles", "Name_Format", &S::Name_Format, 4),
      Number("Consoles", "First_Length", &S::First_Length, 0, Kind::Byte),
      Number("Consoles", "Last_Length", &S::Last_Length, 0, Kind::Byte),
      Flag("Consoles", "Middle_Initial", &S::Middle_Initial, "N"),
      Number("Consoles", "Max_Players", &S::Max_Players, 5),
      Flag("Consoles", "Req_Players", &S::Req_Players, "N"),
      Bool("Consoles", "Empty_as_Vacant", &S::Empty_as_Vacant, true),
      Bool("Consoles", "Allow Add/Delete", &S::Allow_Add_Delete, true),
      Bool("Features", "Extra Players", &S::Extra_Players, false),
      Bool("Front_Desk", "Limit_8_char", &S::Limit_8_char, false),
      Flag("Front_Desk", "Auto_Print", &S::Auto_Print, "N"),
      Bool("Front_Desk", "Auto_Delete_Export", &S::Auto_Delete_Export, false),
      Bool("Front_Desk", "IgnoreZero", &S::IgnoreZero, true),
      Flag("Front_Desk", "Score_Sheet", &S::Score_Sheet, "Y"),
      Text("Features", "Scoring_Version", &S::Scoring_Version, "3", 10),
      Text("Features", "Scoring_System", &S::Scoring_System, "", 30),
      Number("Features", "Practice Time", &S::Practice_Time, 0, Kind::Written),
      Text("Features", "Practice Type", &S::Practice_Type, "", 3, Kind::Written),
      Text("Directories", "Export_Directory", &S::Export_Directory, "", 0, Kind::HeldText),
      Text("Directories", "Import_Directory", &S::Import_Directory, "", 0, Kind::HeldText),
      Text("Directories", "Front_Desk_Name", &S::Front_Desk_Name, "", 0, Kind::HeldText),
      Text("Directories", "Shared_Name", &S::Shared_Name, "", 0),
  };
  return keys;
}

constexpr const char* kVersionSection = "INI Version";

std::string Cut(std::string text, std::size_t capacity) {
  if (capacity != 0 && text.size() > capacity) text.resize(capacity);
  return text;
}

void ReadKey(const TIniFile& ini, const TKey& k, S& s) {
  switch (k.How) {
    case Kind::Flag:
      s.*k.TextField = Cut(ini.ReadString(k.Section, k.Key, k.TextDefault), 1);
      break;
    case Kind::Bool:
      // "Allow Add/Delete" is written to "Consoles"; files of older versions kept it
      // in "Features" only.
      if (std::string_view(k.Key) == "Allow Add/Delete" && !ini.ValueExists(k.Section, k.Key))
        s.*k.BoolField = ini.ReadBool("Features", k.Key, k.NumberDefault != 0);
      else
        s.*k.BoolField = ini.ReadBool(k.Section, k.Key, k.NumberDefault != 0);
      break;
    case Kind::Number:
      s.*k.NumberField = ini.ReadInteger(k.Section, k.Key, k.NumberDefault);
      break;
    case Kind::Byte: {
      const int v = ini.ReadInteger(k.Section, k.Key, s.*k.NumberField);
      if (v >= 0 && v <= 255) s.*k.NumberField = v;
      break;
    }
    case Kind::Text:
      s.*k.TextField = Cut(ini.ReadString(k.Section, k.Key, k.TextDefault), k.Capacity);
      break;
    case Kind::HeldText:
      s.*k.TextField = ini.ReadString(k.Section, k.Key, s.*k.TextField);
      break;
    case Kind::Written:
      break;
  }
}

void WriteKey(TIniFile& ini, const TKey& k, const S& s) {
  if (k.BoolField != nullptr)
    ini.WriteBool(k.Section, k.Key, s.*k.BoolField);
  else if (k.NumberField != nullptr)
    ini.WriteInteger(k.Section, k.Key, s.*k.NumberField);
  else
    ini.WriteString(k.Section, k.Key, s.*k.TextField);
}

// Numbers read from a hand-edited file stay within what the screens and exports use.
void KeepInRange(S& s) {
  if (s.Name_Format < 0 || s.Name_Format > 4) s.Name_Format = 4;
  s.Max_Players = std::clamp(s.Max_Players, 0, 255);
}

std::string ProgramFolderText() {
  std::string folder = Program().ProgramFolder.string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// Each system's exchange folders lie under the program folder, one sub-folder a
// system, named as the system's own software names it; the lanes' side reaches them
// through a share of that folder.
std::string Under(const std::string& sub) {
  return ProgramFolderText() + sub + "/";
}

// The defaults are ours to make; a folder the user typed is only ever checked.
void MakeDefaultFolders(const S& s) {
  if (Program().ProgramFolder.empty()) return;
  std::error_code ec;
  for (const std::string* folder : {&s.Export_Directory, &s.Import_Directory})
    fs::create_directories(fs::path(*folder), ec);
}

void YSet(S& s) {
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  s.Movelanes = s.SameLane = s.DeleteOK = s.EditInfo = s.Bumpers = "Y";
  s.Xpin_No_Tap = "1";
  NRX_GCC12_STRING_COPY_END;
}

void Folders(S& s, const std::string& both) {
  s.Import_Directory = s.Export_Directory = both;
}

void Lengths(S& s, int first, int last, int format) {
  s.First_Length = first;
  s.Last_Length = last;
  s.Name_Format = format;
}

}  // namespace

TScoringSettings& ScoringSettings() {
  static TScoringSettings settings;
  return settings;
}

const std::array<TScoringSystem, kScoringSystems>& ScoringSystemTable() {
  static const std::array<TScoringSystem, kScoringSystems> table = [] {
    static constexpr const char* kNames[kScoringSystems] = {"Automatic Scoring is OFF",
                                                            "Lumeno Desk",
                                                            "Twelve-Strike Scoring",
                                                            "Qubica Automatic Scoring",
                                                            "AK-Micro L.C.S. System",
                                                            "Viking 2001",
                                                            "Mendes",
                                                            "Steltronic",
                                                            "AMF BOSS System",
                                                            "Brunswick CenterMaster",
                                                            "Brunswick Classic",
                                                            "Conqueror by Qubica",
                                                            "Vector Mgmt System (Brunswick)",
                                                            "Vantage Scoring",
                                                            "",
                                                            "Joystick Scoring",
                                                            "Vector Plus (Brunswick)"};
    std::array<TScoringSystem, kScoringSystems> rows;
    for (int i = 0; i < kScoringSystems; ++i)
      rows[static_cast<std::size_t>(i)] = {kNames[i], ScoringSystemShortName(i)};
    return rows;
  }();
  return table;
}

fs::path ScoringIniPath() {
  const fs::path folder = Program().ScoringSettingsFolder.empty() ? Program().SystemFolder
                                                                  : Program().ScoringSettingsFolder;
  const fs::path path = folder / "automatic_scoring.ini";
  const fs::path found = FindPathNoCase(path);
  return found.empty() ? path : found;
}

void PublishScoringSettings() {
  const S& s = ScoringSettings();
  TProgramGlobals& g = Program();
  // With the interface off there are no exchange files to look after.
  const bool on = g.LeagueDefaults.ScoringSystem != 0;
  g.ScoringFolders.Export = on ? fs::path(s.Export_Directory) : fs::path();
  g.ScoringFolders.Import = on ? fs::path(s.Import_Directory) : fs::path();
  g.Limit8CharNames = s.Limit_8_char;
  // A new league starts with the practice time and the add/delete switch set here.
  g.LeagueDefaults.ScoringOptionByte = static_cast<std::uint8_t>(s.Practice_Time & 0xFF);
  g.LeagueDefaults.ScoringFlag17 = s.Allow_Add_Delete;
}

void ReadScoringIni(const fs::path& path) {
  SetScoringDefaults();
  std::error_code ec;
  const bool existed = fs::exists(path, ec);
  int version = 0;
  {
    const TIniFile ini(path);
    S& s = ScoringSettings();
    for (const TKey& k : Keys()) ReadKey(ini, k, s);
    KeepInRange(s);
    version = ini.ReadInteger(kVersionSection, "Version", 0);
  }
  Program().LeagueDefaults.ScoringSettingsFile = path;
  PublishScoringSettings();
  if (existed && version == 0) WriteScoringIni(path);
}

int WriteScoringIni(const fs::path& path) {
  TIniFile ini(path);
  const S& s = ScoringSettings();
  for (const TKey& k : Keys()) WriteKey(ini, k, s);
  ini.WriteInteger(kVersionSection, "Version", 1);
  Program().LeagueDefaults.ScoringSettingsFile = path;
  PublishScoringSettings();
  return ini.UpdateFile();
}

void SetScoringDefaults() {
  S& s = ScoringSettings();
  const int system = Program().LeagueDefaults.ScoringSystem;
  const std::string programFolder = ProgramFolderText();
  if (system == 0) Folders(s, programFolder);
  s.Extra_Players = s.Shadow_Practice = false;
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  s.SameLane = s.DeleteOK = s.EditInfo = s.Xpin_No_Tap = s.Score_Sheet = s.Bumpers = s.Movelanes =
      "N";
  NRX_GCC12_STRING_COPY_END;
  switch (system) {
    case 1:
      Folders(s, Under("secy"));
      Lengths(s, 15, 0, 0);
      break;
    case 2:
      Folders(s, Under("Central"));
      Lengths(s, 26, 0, 1);
      s.Limit_8_char = true;
      s.Max_Players = 6;
      s.Score_Sheet = s.Movelanes = "N";
      s.Extra_Players = false;
      break;
    case 3:
      Folders(s, Under("secy"));
      Lengths(s, 15, 0, 0);
      s.Scoring_Version = "3";
      s.Limit_8_char = true;
      s.Max_Players = 6;
      YSet(s);
      s.Score_Sheet = "N";
      break;
    case 4:
      Folders(s, Under("usr/lcs/nrx"));
      Lengths(s, 15, 0, 0);
      s.Scoring_Version = "4";
      s.Limit_8_char = true;
      s.Max_Players = 6;
      YSet(s);
      s.Bumpers = "N";
      s.Score_Sheet = "Y";
      break;
    case 5:
      Folders(s, Under("viking2001/league"));
      Lengths(s, 30, 0, 2);
      s.Scoring_Version = "3";
      s.Max_Players = 8;
      s.Movelanes = "Y";
      s.Xpin_No_Tap = "1";
      s.Score_Sheet = "P";
      break;
    case 6:
      s.Import_Directory = Under("mendesex");
      s.Export_Directory = Under("mendesim");
      Lengths(s, 15, 15, 3);
      s.Scoring_Version = "3";
      break;
    case 7:
      Folders(s, Under("tcpserv/temp"));
      Lengths(s, 15, 15, 3);
      s.Limit_8_char = true;
      break;
    case 8:
      s.Import_Directory = Under("output");
      s.Export_Directory = Under("input");
      Lengths(s, 30, 0, 2);
      s.Scoring_Version = "3";
      s.Max_Players = 8;
      s.Xpin_No_Tap = "N";
      s.Score_Sheet = "Y";
      break;
    case 9:
      Folders(s, Under("connectivity/orv"));
      Lengths(s, 15, 15, 3);
      s.Scoring_Version = "4";
      break;
    case 10:
    case 12: {
      const std::string product = system == 10 ? "Gameware" : "Brunswick";
      Folders(s, Under(product + "/League"));
      Lengths(s, 26, 0, 1);
      if (system == 12) s.Scoring_Version = "4";
      s.Max_Players = 6;
      YSet(s);
      s.Score_Sheet = "P";
      s.Extra_Players = true;
      s.Front_Desk_Name = Under(product);
      break;
    }
    case 11: {
      Folders(s, Under("secy"));
      Lengths(s, 21, 0, 0);
      const int version = StrToShortInt(TrimBlanks(s.Scoring_Version));
      s.Scoring_Version = std::to_string(version == 3 || version == 4 ? version : 3);
      s.Limit_8_char = true;
      s.Max_Players = 6;
      YSet(s);
      s.Score_Sheet = "N";
      break;
    }
    case 13:
      Folders(s, Under("comscore/orv"));
      Lengths(s, 15, 15, 3);
      s.Score_Sheet = "N";
      break;
    case 15:
      Folders(s, Under("joystick/leagues"));
      Lengths(s, 15, 15, 3);
      s.Scoring_Version = "4";
      break;
    case 16:
      Folders(s, Under("cm2/connectivity/orv"));
      Lengths(s, 15, 15, 3);
      s.Scoring_Version = "4";
      s.Max_Players = 6;
      YSet(s);
      s.Score_Sheet = "P";
      break;
    default:
      Folders(s, programFolder);
      Lengths(s, 15, 15, 3);
      break;
  }
  MakeDefaultFolders(s);
  PublishScoringSettings();
}

void SelectScoringSystem(int system) {
  Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(system);
  // The number is kept in the owner record, which the next start reads.
  if (!Program().ProgramFolder.empty()) {
    OwnerRecord().Set(owner::ScoringSystem, static_cast<std::uint8_t>(system));
    SaveOwnerRecord();
  }
  if (system >= 0 && system < kScoringSystems)
    ScoringSettings().Scoring_System = ScoringSystemTable()[static_cast<std::size_t>(system)].Name;
  SetScoringDefaults();
}

void ApplyScoringOptionFlags() {
  const S& s = ScoringSettings();
  TLeagueRules& r = OpenLeague().Rules;
  struct TGate {
    const std::string& value;
    bool offWhenZero;  // else: off unless "Y"
    std::uint32_t bits;
  };
  const TGate gates[] = {
      {s.Auto_Strike, true, 0x8},       {s.Splits, true, 0x80},
      {s.Speed_Bowling, false, 0x1000}, {s.Xpin_No_Tap, true, 0x6000},
      {s.Foul_Lights, false, 0x800},    {s.Auto_Print, false, 0x100},
      {s.Auto_Start, false, 0x2},       {s.SameLane, false, 0x4},
  };
  auto flags = static_cast<std::uint32_t>(r.Get(rules::LeagueFlags7));
  for (const TGate& g : gates)
    if (g.offWhenZero ? g.value == "0" : g.value != "Y") flags &= ~g.bits;
  r.Set(rules::LeagueFlags7, static_cast<std::int32_t>(flags));
  if (s.Practice != "Y") r.Set(rules::ScoringOptionByte, std::uint8_t{0});
}

}  // namespace nrx
