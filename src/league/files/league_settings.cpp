#include "league/files/league_settings.h"

#include <fstream>
#include <string_view>
#include <system_error>
#include <variant>

#include "foundation/damaged_file.h"
#include "foundation/ini_file.h"
#include "foundation/message_dialog.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// A key held in a text of the settings, cut to its capacity.
struct TextKey {
  std::string TLeagueScoringSettings::*holder;
  std::size_t cap;
};
struct ByteKey {
  std::uint8_t TLeagueScoringSettings::*holder;
  int def;
};
struct BoolKey {
  bool TLeagueScoringSettings::*holder;
  bool def;
};
// Keys held in the rules record.
struct RulesByteKey {
  At<std::uint8_t> field;
  int def;
};
struct RulesTextKey {
  TextAt field;
};

struct Key {
  const char* section;
  const char* key;
  std::variant<TextKey, ByteKey, BoolKey, RulesByteKey, RulesTextKey> holder;
};

using S = TLeagueScoringSettings;
constexpr const char* kScoring = "Automatic Scoring";

// Read and written in this order.
const Key kKeys[] = {
    {"Import File", "Filename", TextKey{&S::ImportFileName, 100}},
    {"Award Reports", "WIBC_MailTo", RulesByteKey{rules::AwardMailTo, 0}},
    {"Award Reports", "YABA_MailTo", RulesByteKey{rules::YouthAwardMailTo, 5}},
    {"Upload Standg", "League ID", RulesTextKey{rules::WebLeagueID}},
    {kScoring, "Bowler Message", TextKey{&S::BowlerMessage, 255}},
    {kScoring, "Front Desk Message", TextKey{&S::FrontDeskMessage, 255}},
    {kScoring, "Message From Front Desk", TextKey{&S::MessageFromFrontDesk, 255}},
    {kScoring, "Animation Ages", ByteKey{&S::AnimationAges, 0}},
    {kScoring, "Animation Mood", ByteKey{&S::AnimationMood, 0}},
    {kScoring, "Animation Sexes", ByteKey{&S::AnimationSexes, 0}},
    {kScoring, "Lane Graphics", ByteKey{&S::LaneGraphics, 0}},
    {kScoring, "Frames Each Time Up", ByteKey{&S::FramesEachTimeUp, 1}},
    {kScoring, "Practice Before", BoolKey{&S::PracticeBefore, false}},
    {kScoring, "Game Switch", BoolKey{&S::GameSwitch, true}},
    {kScoring, "StopAfterEachGame", BoolKey{&S::StopAfterEachGame, false}},
    {kScoring, "ON after Practice", BoolKey{&S::OnAfterPractice, true}},
    {kScoring, "ON when Moving", BoolKey{&S::OnWhenMoving, true}},
    {kScoring, "Auto Print Scoresheets", BoolKey{&S::AutoPrintScoresheets, false}},
    {kScoring, "Enable Keyboard", BoolKey{&S::EnableKeyboard, true}},
    {kScoring, "Pair Mode", BoolKey{&S::PairMode, true}},
    {kScoring, "Allow Delete Names", BoolKey{&S::AllowDeleteNames, true}},
    {kScoring, "Allow Modify HDCP", BoolKey{&S::AllowModifyHdcp, true}},
    {kScoring, "All Frames Same Lane", BoolKey{&S::AllFramesSameLane, false}},
    {kScoring, "BlrMsg Practice", BoolKey{&S::BlrMsgPractice, false}},
    {kScoring, "BlrMsg Game 1", BoolKey{&S::BlrMsgGame1, false}},
    {kScoring, "Blrmag End Game", BoolKey{&S::BlrMsgEndGame, false}},
    {kScoring, "BlrMag End Night", BoolKey{&S::BlrMsgEndNight, false}},
};

template <class... F>
struct Visit : F... {
  using F::operator()...;
};
template <class... F>
Visit(F...) -> Visit<F...>;

void ReadKeys(const TIniFile& ini, TLeagueScoringSettings& s, TLeagueRules& r) {
  for (const Key& k : kKeys) {
    std::visit(
        Visit{
            [&](const TextKey& t) {
              std::string v = ini.ReadString(k.section, k.key, "");
              if (v.size() > t.cap) v.resize(t.cap);
              s.*t.holder = v;
            },
            [&](const ByteKey& b) {
              s.*b.holder = static_cast<std::uint8_t>(ini.ReadInteger(k.section, k.key, b.def));
            },
            [&](const BoolKey& b) { s.*b.holder = ini.ReadBool(k.section, k.key, b.def); },
            [&](const RulesByteKey& b) {
              r.Set(b.field, static_cast<std::uint8_t>(ini.ReadInteger(k.section, k.key, b.def)));
            },
            [&](const RulesTextKey& t) { r.Set(t.field, ini.ReadString(k.section, k.key, "")); },
        },
        k.holder);
  }
}

void WriteKeys(TIniFile& ini, const TLeagueScoringSettings& s, const TLeagueRules& r) {
  for (const Key& k : kKeys) {
    std::visit(
        Visit{
            [&](const TextKey& t) { ini.WriteString(k.section, k.key, s.*t.holder); },
            [&](const ByteKey& b) { ini.WriteInteger(k.section, k.key, s.*b.holder); },
            [&](const BoolKey& b) { ini.WriteBool(k.section, k.key, s.*b.holder); },
            [&](const RulesByteKey& b) { ini.WriteInteger(k.section, k.key, r.Get(b.field)); },
            [&](const RulesTextKey& t) { ini.WriteString(k.section, k.key, r.Get(t.field)); },
        },
        k.holder);
  }
}

// There, but not a file we can read.
bool Unreadable(const fs::path& path) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return false;
  if (!fs::is_regular_file(st)) return true;
  std::ifstream in(path, std::ios::binary);
  return !in;
}

int Write(const fs::path& path) {
  TIniFile ini(path);
  WriteKeys(ini, LeagueSettings().Scoring, OpenLeague().Rules);
  return ini.UpdateFile();
}

}  // namespace

TLeagueSettings& LeagueSettings() {
  return OpenLeague().Settings;
}

int zqRead_League_INIfile() {
  TLeagueSettings& settings = LeagueSettings();
  const fs::path& path = OpenLeague().Files.SettingsFile;
  settings.KeepStoredFile = false;
  std::error_code ec;
  const bool missing = !fs::exists(path, ec) && !ec;
  if (Unreadable(path) || ec) {
    // The rules record keeps its own copies of the file's three values.
    settings.KeepStoredFile = true;
    settings.Scoring = TLeagueScoringSettings{};
    ReportDamagedFile(path);
    return -1;
  }
  TIniFile ini(path);
  ReadKeys(ini, settings.Scoring, OpenLeague().Rules);
  // A league folder that cannot be written to is reported by the read-only check of
  // the file set, so a failed create stays quiet here.
  if (missing) Write(path);
  return 0;
}

int zqWrite_League_INIfile() {
  const fs::path& path = OpenLeague().Files.SettingsFile;
  if (LeagueSettings().KeepStoredFile) return -1;
  if (Write(path) != 0) {
    ShowInfo(
        "Unable to save the league settings file"
        "\r\n" +
        path.string());
    return -1;
  }
  return 0;
}

void SetReportUploadLeague(const std::string& name, const fs::path& folder) {
  TReportUploadSettings& u = LeagueSettings().Upload;
  u.LeagueName = name;
  u.LeagueFolder = folder;
  u.FileKind = "ss";
}

}  // namespace nrx
