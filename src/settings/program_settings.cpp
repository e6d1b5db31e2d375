#include "settings/program_settings.h"

#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/drive_checks.h"
#include "foundation/font_set_file.h"
#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/records/report_defs.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// A flag byte: stored as a Boolean, 1 in memory for yes.
struct FlagByte {
  std::uint8_t* value;
};
// A number the league open screen parses as a short integer (a scan that stops at the
// first character it does not take), stored as decimal text.
struct ShortIntText {
  int* value;
};
struct Text {
  std::string* value;
  std::size_t cap;
};

// The My Menu list, stored as one text.
struct MenuList {
  std::vector<TMyMenuItem>* value;
};

using Target =
    std::variant<bool*, int*, std::uint8_t*, FlagByte, ShortIntText, Text, fs::path*, MenuList>;

struct Binding {
  const char* section;
  const char* key;
  Target target;
};

// Where the settings live: the values other subsystems read stay with them.
struct Places {
  TProgramGlobals& g;
  TProgramSettings& s;
  TFontGraphicsState& fonts;
  TReportDefTable& reports;
};

// Every key of the file, bound to its place in memory; read and write walk the same
// list, so the two can never disagree.
std::vector<Binding> Bindings(const Places& p) {
  TProgramGlobals& g = p.g;
  TProgramSettings& s = p.s;
  s.KioskDrives.resize(kKioskDriveCount);  // one key a letter
  TProgramGlobals::TLeagueDefaults& d = g.LeagueDefaults;
  static constexpr char kDefault[] = "Program Default";
  static constexpr char kGlobals[] = "Program Globals";
  static constexpr char kCenter[] = "Bowling Center";
  static constexpr char kKiosk[] = "Kiosk";
  static constexpr char kPrinting[] = "Printing Options";
  static constexpr char kFileOpen[] = "File Open";
  static constexpr char kLastFile[] = "Last File";
  return {
      {kDefault, "Phone Format", Text{&g.PhoneMask, 25}},
      {kDefault, "Default Area Code", Text{&g.DefaultAreaCode, 3}},
      {kDefault, "Print Area Code", FlagByte{&g.PrintAreaCode}},
      {kDefault, "Default Fonts", &p.fonts.UseDefaultFonts},
      {kDefault, "Initial Fonts", &p.fonts.InitialFonts},
      {kDefault, "Time Stamp", &s.TimeStamp},
      {kDefault, "Last Backup Directory", &s.LastBackupDirectory},
      {kDefault, "Default Bowling Type", &d.BowlingType},
      {kDefault, "Default Recap Type", &d.RecapType},
      {kDefault, "Default Recap Settings", &d.RecapSettings},
      {kDefault, "Default to Black", &d.DefaultToBlack},
      {kDefault, "Black Ink Only", FlagByte{&p.reports.DefaultBlackInkOnly}},
      {kDefault, "ID Numbers Without Dashes", &d.UndashedIds},
      {kDefault, "Date/Time Format", Text{&s.DateTimeFormat, 25}},
      {kDefault, "Clip Art Folder", &s.ClipArtFolder},
      {kDefault, "Copy Clip Art", &s.CopyClipArt},
      {kDefault, "Start In My Menu", &s.StartInMyMenu},
      {kDefault, "Backup Reminder", &s.BackupReminder},
      {kDefault, "My Menu", MenuList{&s.MyMenu}},
      {kGlobals, "How_Smart_U_R", &g.ExpertiseLevel},
      {kGlobals, "Hints", &g.HintsOn},
      {kGlobals, "Sound", &g.SoundsOff},
      {kGlobals, "Window Color", &g.WindowColor},
      {kCenter, "Lane Certification", Text{&d.LaneCertification, 10}},
      {kKiosk, "Export_Enabled", &s.KioskExportEnabled},
      {kKiosk, "Minutes_Before", &s.KioskMinutesBefore},
      {kKiosk, "Duration", &s.KioskDuration},
      {kKiosk, "Send Lane Assignments", &s.KioskSendLaneAssignments},
      {kKiosk, "Drive_M", &s.KioskDrives[0]},
      {kKiosk, "Drive_N", &s.KioskDrives[1]},
      {kKiosk, "Drive_O", &s.KioskDrives[2]},
      {kKiosk, "Drive_P", &s.KioskDrives[3]},
      {kKiosk, "Drive_Q", &s.KioskDrives[4]},
      {kKiosk, "Drive_R", &s.KioskDrives[5]},
      {kPrinting, "Enable Text Effects", &s.EnableTextEffects},
      {kPrinting, "Never Do Color", &d.NeverDoColor},
      {kPrinting, "A4 paper", &s.A4Paper},
      {kPrinting, "Label Type", &s.LabelType},
      {kPrinting, "Card Type", &s.CardType},
      {kPrinting, "Coupon Type", &s.CouponType},
      {kPrinting, "Coupon Message", Text{&s.CouponMessage, 60}},
      {kPrinting, "Coupon Expires", &s.CouponExpires},
      {kPrinting, "Coupon ExpDate", Text{&s.CouponExpDate, 8}},
      {kFileOpen, "Sort_By", ShortIntText{&s.SortColumn}},
      {kFileOpen, "Sort_Order", &s.SortDescending},
      {kFileOpen, "What_To_Show", ShortIntText{&s.WhatToShow}},
      {kLastFile, "Last Directory", &s.LastFolder},
      {kLastFile, "Specific_Directory", &s.SpecificFolder},
      {kLastFile, "Which_Directory", &s.FolderChoice},
  };
}

// The defaults that depend on where the program lives.
void SetFolderDefaults(TProgramSettings& s) {
  const TProgramGlobals& g = Program();
  s.LastBackupDirectory = g.ProgramFolder.empty() ? fs::path() : g.ProgramFolder / "Backup";
  s.LastFolder = g.LeagueFolder;
  s.SpecificFolder = g.LeagueFolder;
}

std::string Cut(std::string text, std::size_t cap) {
  if (text.size() > cap) text.resize(cap);
  return text;
}

std::string FormatMenuList(const std::vector<TMyMenuItem>& items) {
  std::string text;
  for (const TMyMenuItem& item : items) {
    if (!text.empty()) text += ',';
    text += std::to_string(item.Page) + ':' + std::to_string(item.Button);
  }
  return text;
}

// A hand-edited list may hold anything: entries that name no page button, repeats and
// entries past the page's capacity are dropped.
std::vector<TMyMenuItem> ParseMenuList(std::string_view text) {
  std::vector<TMyMenuItem> items;
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    std::string_view entry = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view page = entry.substr(0, colon), button = entry.substr(colon + 1);
    auto number = [](std::string_view digits) {
      while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
      while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
      if (digits.empty() || digits.size() > 2) return -1;
      int n = 0;
      for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
      }
      return n;
    };
    TMyMenuItem item{number(page), number(button)};
    if (item.Page < 1 || item.Page > 9 || item.Button < 1 ||
        item.Button > static_cast<int>(kMyMenuCapacity))
      continue;
    bool repeated = false;
    for (const TMyMenuItem& i : items) repeated = repeated || i == item;
    if (!repeated && items.size() < kMyMenuCapacity) items.push_back(item);
  }
  return items;
}

void Read(const TIniFile& ini, const Binding& b, const Target& def) {
  std::visit(
      [&](auto target) {
        using T = decltype(target);
        const T& d = std::get<T>(def);
        if constexpr (std::is_same_v<T, bool*>) {
          *target = ini.ReadBool(b.section, b.key, *d);
        } else if constexpr (std::is_same_v<T, int*>) {
          *target = ini.ReadInteger(b.section, b.key, *d);
        } else if constexpr (std::is_same_v<T, std::uint8_t*>) {
          *target = static_cast<std::uint8_t>(ini.ReadInteger(b.section, b.key, *d));
        } else if constexpr (std::is_same_v<T, FlagByte>) {
          *target.value = ini.ReadBool(b.section, b.key, *d.value == 1) ? 1 : 0;
        } else if constexpr (std::is_same_v<T, ShortIntText>) {
          *target.value = StrToShortInt(ini.ReadString(b.section, b.key, std::to_string(*d.value)));
        } else if constexpr (std::is_same_v<T, Text>) {
          *target.value = Cut(ini.ReadString(b.section, b.key, *d.value), target.cap);
        } else if constexpr (std::is_same_v<T, MenuList>) {
          *target.value = ParseMenuList(ini.ReadString(b.section, b.key, FormatMenuList(*d.value)));
        } else {
          *target = fs::path(ini.ReadString(b.section, b.key, d->string()));
        }
      },
      b.target);
}

void Write(TIniFile& ini, const Binding& b) {
  std::visit(
      [&](auto target) {
        using T = decltype(target);
        if constexpr (std::is_same_v<T, bool*>) {
          ini.WriteBool(b.section, b.key, *target);
        } else if constexpr (std::is_same_v<T, int*> || std::is_same_v<T, std::uint8_t*>) {
          ini.WriteInteger(b.section, b.key, *target);
        } else if constexpr (std::is_same_v<T, FlagByte>) {
          ini.WriteBool(b.section, b.key, *target.value == 1);
        } else if constexpr (std::is_same_v<T, ShortIntText>) {
          ini.WriteInteger(b.section, b.key, *target.value);
        } else if constexpr (std::is_same_v<T, Text>) {
          ini.WriteString(b.section, b.key, Cut(*target.value, target.cap));
        } else if constexpr (std::is_same_v<T, MenuList>) {
          ini.WriteString(b.section, b.key, FormatMenuList(*target.value));
        } else {
          ini.WriteString(b.section, b.key, target->string());
        }
      },
      b.target);
}

}  // namespace

TProgramSettings& ProgramSettings() {
  static TProgramSettings settings;
  return settings;
}

fs::path ProgramIniPath() {
  return Program().ProgramFolder / "nrx2004.ini";
}

void ReadProgramSettings() {
  TProgramGlobals globalDefaults;
  TProgramSettings defaults;
  SetFolderDefaults(defaults);
  TFontGraphicsState fontDefaults;
  TReportDefTable reportDefaults;
  const std::vector<Binding> from =
      Bindings({globalDefaults, defaults, fontDefaults, reportDefaults});
  const std::vector<Binding> to =
      Bindings({Program(), ProgramSettings(), FontGraphics(), ReportDefs()});
  const TIniFile ini(ProgramIniPath());
  for (std::size_t i = 0; i < to.size(); ++i) Read(ini, to[i], from[i].target);
  ApplyKioskDrives();
}

void ApplyKioskDrives() {
  const TProgramSettings& s = ProgramSettings();
  for (std::size_t i = 0; i < kKioskDriveCount; ++i)
    SetDriveRoot(static_cast<char>(kFirstKioskDrive + i),
                 i < s.KioskDrives.size() ? s.KioskDrives[i] : std::filesystem::path());
}

int WriteProgramSettings() {
  TIniFile ini(ProgramIniPath());
  for (const Binding& b : Bindings({Program(), ProgramSettings(), FontGraphics(), ReportDefs()}))
    Write(ini, b);
  return ini.UpdateFile();
}

}  // namespace nrx
