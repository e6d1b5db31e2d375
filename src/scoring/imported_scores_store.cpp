#include "scoring/imported_scores_store.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "compute/bowler_week.h"
#include "compute/league_work.h"
#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "foundation/wait_window.h"
#include "league/files/league_change.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"
#include "scoring/akmicro_format.h"
#include "scoring/amf_boss_format.h"
#include "scoring/import_details.h"
#include "scoring/player_names.h"
#include "scoring/qubica_format.h"
#include "scoring/recap_bridge.h"
#include "scoring/score_import.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/work_teams.h"

namespace nrx {

namespace fs = std::filesystem;

TImportCounters& ImportCounters() {
  static TImportCounters counters;
  return counters;
}

fs::path ImportLogPath() {
  fs::path path = OpenLeague().LeaguePath;
  path += ".LOG";
  return path;
}

namespace {

constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

TWorkTeam& Work() {
  return WorkTeams()[1];
}

std::array<std::int16_t, 13> RosterOrder() {
  std::array<std::int16_t, 13> ids{};
  for (std::size_t s = 1; s <= 12; ++s)
    ids[s] = static_cast<std::int16_t>(std::clamp(Work().RosterIds[s], -32768, 32767));
  return ids;
}

// The team names the lanes send are taken only with "Accept changes to Team Names made
// by bowlers at the lanes"; the storing run sets it.
bool g_acceptTeamNames = false;

// The roster of work team 1 as it now stands, its slots in their present order.
int StoreRoster() {
  return SaveScoringTeam(1, RosterOrder(), true, g_acceptTeamNames);
}

// The order a team is stored back in without "Re-order team rosters": the roster as it
// was loaded, less the bowlers that left it, then those that joined it.
std::array<std::int16_t, 13> LoadedOrder(const std::array<std::int16_t, 13>& loaded) {
  const std::array<std::int16_t, 13> now = RosterOrder();
  auto onRoster = [&now](std::int16_t id) {
    return id > 0 && std::find(now.begin() + 1, now.end(), id) != now.end();
  };
  std::array<std::int16_t, 13> order{};
  std::size_t n = 1;
  for (std::size_t s = 1; s <= 12; ++s)
    if (onRoster(loaded[s])) order[n++] = loaded[s];
  for (std::size_t s = 1; s <= 12; ++s)
    if (now[s] > 0 && std::find(order.begin() + 1, order.begin() + static_cast<long>(n), now[s]) ==
                          order.begin() + static_cast<long>(n))
      order[n++] = now[s];
  return order;
}

int RosterSlotOf(std::int32_t id) {
  for (int s = 1; s <= 12; ++s)
    if (Work().RosterIds[static_cast<std::size_t>(s)] == id) return s;
  return 0;
}

bool GamesBlank(int slot, int game) {
  const TBowlerRec& b = SlotBowler(1, slot);
  for (std::size_t g = 1; g <= 6; ++g)
    if ((game == 0 || static_cast<int>(g) == game) &&
        static_cast<unsigned char>(b.Get(bowler::GameCode[g])) > ' ')
      return false;
  return true;
}

// The first roster slot holding a VACANT entry that has no game this week.
int FirstVacantSlot() {
  for (int s = 1; s <= 12; ++s)
    if (Work().RosterIds[static_cast<std::size_t>(s)] > 0 &&
        UpperCleanText(BlockPlayer(1, s).Get(player::FirstName)) == "VACANT" && GamesBlank(s, 0))
      return s;
  return 0;
}

// The roster moves write the team themselves: the work team is read again, and the
// bowler goes to the line's position.
int MoveToPosition(std::int32_t id, int position) {
  LoadScoringTeam(Work().Number, 1);
  const int at = RosterSlotOf(id);
  if (at == 0) return kPlacedNotFound;
  MovePlayerSlot(position, at);
  StoreRoster();
  return 0;
}

// The code, the score and the name of a line, as the log shows a game.
std::string ScoreText(const TPlayerRec& line) {
  std::string text;
  const char code = line.Get(player::GameCode);
  if (static_cast<unsigned char>(code) >= ' ') text += code;
  return text + std::to_string(line.Get(player::GameScore)) + "   " + line.Get(player::FullName);
}

std::string TailText(const TPlayerRec& line) {
  return "Lane " + std::to_string(line.Get(player::Lane)) + "  game " +
         std::to_string(line.Get(player::GameNumber)) + "  team " +
         std::to_string(line.Get(player::TeamNumber)) + "  " + ScoreText(line);
}

class TImportLog {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void Blank() { lines_.emplace_back(); }
  bool Write(const fs::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines_) out << line << "\r\n";
    return static_cast<bool>(out);
  }

 private:
  std::vector<std::string> lines_;
};

void LogPlacement(TImportLog& log, int code, const TPlayerRec& line) {
  TImportCounters& c = ImportCounters();
  const std::string name = line.Get(player::FullName);
  const std::string team = std::to_string(line.Get(player::TeamNumber));
  const std::string game = "  Game " + std::to_string(line.Get(player::GameNumber));
  switch (code) {
    case kPlacedOnVacancy:
      log.Add("------> VACANT replaced by " + name + " on team " + team + game);
      break;
    case kPlacedSubstitute:
      log.Add("------> Substitute added: " + name + " on team " + team + game);
      break;
    case kPlacedLoaned:
      log.Add("------> Bowler loaned: " + name + " now on team " + team + game);
      break;
    case kPlacedHasScores:
      log.Add(">>>---> " + name + " has scores entered. Unable to move to team " + team + game);
      break;
    case kPlacedTeamFull:
      log.Add(">>>---> " + name + " Unable to add to team " + team +
              " Team already has 12 players." + game);
      break;
    default:
      return;
  }
  ++c.Warnings;
}

void LogGame(TImportLog& log, int code, const TPlayerRec& line) {
  TImportCounters& c = ImportCounters();
  switch (code) {
    case kGameStored:
      ++c.Stored;
      return;
    case 1:
      log.Add(">>>---> Game number error: " + TailText(line));
      break;
    case 2:
      log.Add(">>>---> Lane number error: " + TailText(line));
      break;
    case kPlacedNotFound:
      log.Add(">>>---> Bowler not found:  " + TailText(line));
      break;
    case kAbsentNotAbsenteeScore:
      log.Add("------> Incorrect ABSENTEE score of " + std::to_string(line.Get(player::GameScore)) +
              "  It should be " + std::to_string(line.Get(player::Average)));
      ++c.Warnings;
      return;
    case kVacantNotVacancyScore:
      log.Add("------> Incorrect VACANT score of " + std::to_string(line.Get(player::GameScore)) +
              "  It should be " + std::to_string(line.Get(player::Average)));
      ++c.Warnings;
      return;
    case kGameUnchanged:
      ++c.Unchanged;
      return;
    case kPlacedNoName:
      return;
    default:
      log.Add(">>>---> Score not entered: Lane " + std::to_string(line.Get(player::Lane)) +
              "  game " + std::to_string(line.Get(player::GameNumber)) + "  " + ScoreText(line));
      break;
  }
  ++c.Errors;
}

void WriteLogHeading(TImportLog& log, const TImportStoreRequest& q, bool erased) {
  const TScoreFileInfo& info = ScoreImport().Info;
  const int month = info.Month >= 1 && info.Month <= 12 ? info.Month : 1;
  const int system = std::clamp(ScoreImport().System, 0, kScoringSystems - 1);
  std::string name = ScoringSystemTable()[static_cast<std::size_t>(system)].Name;
  if (name.size() > 30) name.resize(30);
  log.Add("--- " + name + "--- Diagnostic Log of Scores Import ---");
  log.Blank();
  log.Add(TrimBlanks(info.LeagueName) + "    Week " + std::to_string(info.Week) + "   " +
          std::string(kMonthNames[month - 1]) + " " + std::to_string(info.Day) + ", " +
          std::to_string(info.Year));
  log.Blank();
  log.Add("Items which will require your attention will be flagged:   >>>--->");
  log.Add("These include: New bowlers,  misspelled names,  entering book averages,");
  log.Add("     bowler's sex,  addresses,  sanction card information, etc. ");
  log.Add("If a score is not entered, possible causes are:  name misspelled  or  new bowler");
  log.Blank();
  log.Add(
      "Print this log and take care of all items to insure this league has correct, accurate "
      "results.");
  log.Blank();
  if (q.AveragesFromHandicap)
    log.Add("** Averages will be automatically generated based on handicap **");
  if (erased) {
    log.Add("Any existing scores have been erased prior to importing scores.");
    log.Blank();
  }
}

struct TParsedLine {
  TPlayerRec Rec;
  int Team = 0, Game = 0, Position = 0;
  bool IsTeam = false;  // a team record's line, not a bowler's
};

std::vector<TParsedLine> ParseList(const std::vector<std::string>& list) {
  std::vector<TParsedLine> lines;
  for (std::size_t i = 3; i < list.size(); ++i) {
    TParsedLine p;
    int recordNumber = 0;
    if (!ParseImportLine(list[i], p.Rec, recordNumber)) continue;
    p.Team = p.Rec.Get(player::TeamNumber);
    p.Game = p.Rec.Get(player::GameNumber);
    p.Position = p.Rec.Get(player::Slot);
    p.IsTeam = p.Position == 0 && IsImportTeamLine(list[i]);
    lines.push_back(std::move(p));
  }
  return lines;
}

bool Asked(const TImportStoreRequest& q, int team) {
  return q.OnlyTeam == 0 || team == q.OnlyTeam;
}

// This week's games of the roster of one team taken out, each bowler recomputed.
void EraseTeamWeek(int teamNumber) {
  if (ReadTeamBowlers(1, teamNumber) != 0) return;
  const TTeamRec& t = TeamSides()[1].Team;
  for (int s = 1; s <= 12; ++s) {
    if (t.Get(team::RosterID[s]) <= 0) continue;
    ClearWeekScores(SlotBowler(1, s));
    ProcessBowlerWeek(1, s);
    WriteBowler(1, s);
  }
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
}

int HighestScore() {
  const int most = Rules().Get(rules::MaxScore);
  // As hand entry caps a game.
  return most > 0 ? most : 300;
}

// A bowler line that names a team, game and roster position of the league.
bool FitsLeague(const TParsedLine& p) {
  const int games = std::min<int>(Rules().Get(rules::GamesPerWeek), 6);
  return !p.IsTeam && p.Team >= 1 && p.Team <= Rules().Get(rules::NumTeams) && p.Game >= 1 &&
         p.Game <= games && p.Position >= 1 && p.Position <= 12;
}

bool StoreLines(const TImportStoreRequest& q, TImportLog& log,
                const std::vector<TParsedLine>& lines) {
  const int teams = Rules().Get(rules::NumTeams);
  int current = 0;
  bool loaded = false;
  std::array<std::int16_t, 13> loadedOrder{};
  auto storeCurrent = [&] {
    // With the option on the slots keep the order the storing gave them.
    if (loaded)
      SaveScoringTeam(1, q.ReorderRosters ? RosterOrder() : LoadedOrder(loadedOrder),
                      q.ReorderRosters, q.AcceptTeamNames);
    loaded = false;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TParsedLine& p = lines[i];
    // Of lines for one place only the last is stored.
    if (i + 1 < lines.size() && lines[i + 1].Team == p.Team && lines[i + 1].Game == p.Game &&
        lines[i + 1].Position == p.Position && lines[i + 1].IsTeam == p.IsTeam)
      continue;
    if (p.Team != current && Asked(q, p.Team)) {
      storeCurrent();
      current = p.Team;
      if (p.Team >= 1 && p.Team <= teams) {
        LoadScoringTeam(p.Team, 1);
        loadedOrder = RosterOrder();
        loaded = true;
      }
    }
    if (p.Team <= 0 || !Asked(q, p.Team)) continue;
    TPlayerRec line = p.Rec;
    if (p.IsTeam) {
      const std::string name = TrimBlanks(line.Get(player::FullName));
      if (!loaded || !q.AcceptTeamNames) continue;
      RenameImportedTeam(line);
      // The team's later store keeps the name the lanes sent.
      if (!name.empty()) Work().Name = name.substr(0, 40);
      continue;
    }
    if (!loaded) {
      LogGame(log, kPlacedNotFound, line);
      continue;
    }
    const int score = line.Get(player::GameScore);
    if (score < 0 || score > HighestScore()) {
      LogGame(log, kScoreOutOfRange, line);
      continue;
    }
    const int placed = PlaceImportedBowler(line);
    LogPlacement(log, placed, line);
    if (placed == 0 || placed == kPlacedOnVacancy || placed == kPlacedSubstitute ||
        placed == kPlacedLoaned) {
      LogGame(log, ApplyImportedGame(line, q.AveragesFromHandicap, q.Mode), line);
    } else if (placed < kPlacedHasScores || placed == kPlacedNoName) {
      LogGame(log, placed, line);
    }
  }
  storeCurrent();
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  return WriteLeagueRules() == 0;
}

}  // namespace

int SetSlotBowler(TPlayerRec& rec, int slot, int team) {
  if (team > 0) {
    const int code = MovePlayerToTeam(rec, team);
    if (code >= 0 && code < 10) {
      rec.Set(player::TeamNumber, static_cast<std::int16_t>(team));
      rec.Set(player::Slot, static_cast<std::uint8_t>(slot));
    }
    return code;
  }
  return RemovePlayerFromTeam(rec);
}

int PlaceImportedBowler(TPlayerRec& line) {
  const int game = line.Get(player::GameNumber);
  const int games = std::min<int>(Rules().Get(rules::GamesPerWeek), 6);
  if (game < 1 || game > games) return kPlacedGameError;
  const int position = line.Get(player::Slot);
  if (position < 1 || position > 12) return kPlacedNotFound;
  const int teamNumber = Work().Number;
  const std::int32_t id = line.Get(player::BowlerId);

  if (id > 0) {
    const int at = RosterSlotOf(id);
    if (at == position) return 0;
    if (at > 0) {
      MovePlayerSlot(position, at);
      StoreRoster();
      return 0;
    }
    if (id > 32767) return kPlacedNotFound;
    const auto id16 = static_cast<std::int16_t>(id);
    const int check = CheckBowlerForTeam(id16, teamNumber);
    if (check != 0) return check;
    TPlayerRec rec;
    if (const int vacant = FirstVacantSlot(); vacant > 0) {
      TPlayerRec& entry = BlockPlayer(1, vacant);
      entry.Set(player::TeamNumber, static_cast<std::int16_t>(teamNumber));
      SetSlotBowler(entry, vacant, 0);
      if (!FillPlayerFromBowlerId(id16, rec, false)) return kPlacedNotFound;
      const int code = SetSlotBowler(rec, vacant, teamNumber);
      if (code < 0 || code >= 10) return code < 0 ? kPlacedNotFound : code;
      const int moved = MoveToPosition(id, position);
      return moved != 0 ? moved : kPlacedOnVacancy;
    }
    // A full roster without a vacancy: no other bowler's game is touched.
    if (RosterSlotOf(0) == 0) return kPlacedTeamFull;
    if (!FillPlayerFromBowlerId(id16, rec, false)) return kPlacedNotFound;
    const int code = SetSlotBowler(rec, RosterSlotOf(0), teamNumber);
    if (code < 0 || code >= 10) return code < 0 ? kPlacedNotFound : code;
    const int moved = MoveToPosition(id, position);
    return moved != 0 ? moved : code;
  }

  const std::string name = line.Get(player::FullName);
  if (!IsNonBlank(name)) return kPlacedNoName;
  TPlayerRec& scratch = BlockPlayer(1, 0);
  const TPlayerRec team = scratch;  // record 0 is the team line; given back after
  ParsePersonName(name, scratch);
  const TPlayerRec parsed = scratch;
  scratch = team;
  const std::string first = UpperCleanText(parsed.Get(player::FirstName));
  const std::string last = UpperCleanText(parsed.Get(player::LastName));
  for (int s = 1; s <= 12; ++s) {
    const TPlayerRec& p = BlockPlayer(1, s);
    if (Work().RosterIds[static_cast<std::size_t>(s)] <= 0 ||
        UpperCleanText(p.Get(player::FirstName)) != first ||
        UpperCleanText(p.Get(player::LastName)) != last || !GamesBlank(s, game))
      continue;
    // Named from the lanes earlier in this run: its later games need no new line.
    const bool earlier = !GamesBlank(s, 0);
    CopyPlayerNameToBowler(1, s);
    MovePlayerSlot(position, s);
    StoreRoster();
    return earlier ? 0 : kPlacedOnVacancy;
  }
  const int vacant = FirstVacantSlot();
  if (vacant == 0) return kPlacedNotFound;
  TPlayerRec& p = BlockPlayer(1, vacant);
  for (const TextAt f : {player::FirstName, player::LastName, player::MiddleInitial,
                         player::Nickname, player::Suffix, player::Title, player::FullName})
    p.Set(f, parsed.Get(f));
  SlotBowler(1, vacant).Set(bowler::IsVacancyRecord, std::uint8_t{0});
  CopyPlayerNameToBowler(1, vacant);
  MovePlayerSlot(position, vacant);
  StoreRoster();
  return kPlacedOnVacancy;
}

bool StoreImportedScores(const TImportStoreRequest& q) {
  const std::vector<std::string>& list = ImportDetails().ImportData;
  if (list.size() <= 3) return false;
  ShowInterfaceFileInDetails(ImportLogPath().string());
  ImportCounters() = TImportCounters{};
  const std::vector<TParsedLine> lines = ParseList(list);
  if (std::none_of(lines.begin(), lines.end(), FitsLeague)) {
    const TScoreImportState& s = ScoreImport();
    const fs::path& file = !s.ListedFrom.empty() ? s.ListedFrom : s.CopyName;
    ShowDialog("The file\r\n" + file.string() +
                   "\r\nholds no scores for the teams, games and positions of this league. "
                   "Nothing was imported.",
               kKindSevereProblem, kBtnOk);
    return false;
  }
  g_acceptTeamNames = q.AcceptTeamNames;
  // The week's games are erased only for what the file will store.
  const bool erase = q.Mode == 0 && (q.Shift == 0 || q.Shift == 1) &&
                     std::any_of(lines.begin(), lines.end(), [&q](const TParsedLine& p) {
                       return p.Position > 0 && p.Team > 0 && Asked(q, p.Team);
                     });
  TImportLog log;
  WriteLogHeading(log, q, erase);
  ShowWaitingMessage(true, "Reading and Processing Scores");
  TLeagueChange change;
  if (erase) {
    if (q.OnlyTeam == 0)
      EraseThisWeeksScores(true);
    else
      EraseTeamWeek(q.OnlyTeam);
  }
  const bool stored = StoreLines(q, log, lines);
  const int rc = change.Finish(stored ? 0 : -1);
  HideWaiting();
  log.Write(ImportLogPath());
  if (rc != 0) return false;
  RecomputeLeagueIfChanged();
  return true;
}

bool MarkOwnFormatProcessed(std::string& record, TDateTime now) {
  // The mark's columns belong to the header line.
  if (record.substr(0, 100).find_first_of("\r\n") != std::string::npos || record.size() < 100)
    return false;
  std::int32_t day = DayNumberOf(now);
  std::int16_t year = 0, month = 0, date = 0;
  DecodeDateParts(day, year, month, date);
  const int minutes =
      std::clamp(static_cast<int>(std::lround((now - std::floor(now)) * 1440.0)), 0, 24 * 60 - 1);
  record[89] = 'Y';
  const std::string fields = IntToField2(year - 1980) + IntToField2(month) + IntToField2(date) +
                             IntToField2(minutes / 60) + IntToField2(minutes % 60);
  record.replace(90, 10, fields);
  return true;
}

namespace {

using TMarkFormat = bool (*)(std::string& record, TDateTime now);
struct TFormatMark {
  int System;
  std::size_t RecordSize;
  TMarkFormat Mark;  // none: the format's files are not marked here
};
// Qubica, AK-Micro and AMF BOSS get their marks from their own formats.
constexpr TFormatMark kFormatMarks[] = {
    {kQubicaSystem, 32, [](std::string& text, TDateTime) { return MarkQubicaFileProcessed(text); }},
    {kAKMicroSystem, 192, &MarkAKMicroFileProcessed},
    {kAMFBossSystem, 255,
     [](std::string& text, TDateTime) { return MarkAMFBossFileProcessed(text); }},
};
constexpr TFormatMark kOwnFormatMark{0, 255, &MarkOwnFormatProcessed};

}  // namespace

namespace {

bool MarkFile(const fs::path& path, const TFormatMark& format) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) return false;
  std::string record(format.RecordSize, '\0');
  file.read(record.data(), static_cast<std::streamsize>(record.size()));
  record.resize(static_cast<std::size_t>(file.gcount()));
  if (record.empty() || !format.Mark(record, Now())) return false;
  file.clear();
  file.seekp(0);
  file.write(record.data(), static_cast<std::streamsize>(record.size()));
  file.flush();
  return static_cast<bool>(file);
}

}  // namespace

bool MarkScoresFileProcessed() {
  const TScoreImportState& s = ScoreImport();
  TFormatMark format = kOwnFormatMark;
  for (const TFormatMark& m : kFormatMarks)
    if (m.System == s.System) format = m;
  if (format.Mark == nullptr || s.CopyName.empty()) return false;
  if (!MarkFile(s.CopyName, format)) return false;
  // A front desk's file the user kept is copied over the league's copy at the next
  // reading: it carries the mark too, or the night would be offered again.
  std::error_code ec;
  if (s.System != kAMFBossSystem && !s.CurrentFile.empty() && fs::exists(s.CurrentFile, ec) &&
      !fs::equivalent(s.CurrentFile, s.CopyName, ec))
    MarkFile(s.CurrentFile, format);
  return true;
}

}  // namespace nrx
