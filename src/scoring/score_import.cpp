#include "scoring/score_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <system_error>
#include <tuple>

#include "foundation/damaged_file.h"
#include "foundation/dates.h"
#include "foundation/file_checks.h"
#include "foundation/file_groups.h"
#include "foundation/line_reader.h"
#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/text_fields.h"
#include "foundation/text_files.h"
#include "foundation/text_numbers.h"
#include "foundation/wait_window.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "scoring/akmicro_format.h"
#include "scoring/amf_boss_format.h"
#include "scoring/import_details.h"
#include "scoring/import_options.h"
#include "scoring/interface_format.h"
#include "scoring/lineup_export.h"
#include "scoring/player_names.h"
#include "scoring/qubica_format.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace fs = std::filesystem;

TScoreImportState& ScoreImport() {
  static TScoreImportState state;
  return state;
}

namespace {

// A scores file is outside input: lines are cut and their number bounded.
constexpr std::size_t kLongestLine = 1024;
constexpr std::size_t kMostLines = 200000;
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

// A saved import data list: false when it is cut (a record line without all its fields,
// or a last line without its end: the program ends every line it writes).
bool ReadSavedList(const fs::path& path, std::vector<std::string>& lines) {
  lines.clear();
  TLineReader in(path, kLongestLine);
  if (!in.IsOpen()) return false;
  std::string line;
  while (in.Next(line)) {
    if (lines.size() == kMostLines) return false;
    if (!IsWholeImportLine(line)) return false;
    lines.push_back(line);
  }
  return !lines.empty() && in.LastLineEnded();
}

// Written whole under a temporary name and renamed into place.
bool WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  if (!SyncFileToDisk(temporary)) {  // on disk before it takes the old list's place
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, path, ec);
  return !ec;
}

std::int16_t I16(std::int32_t v) {
  return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

std::string ThreeDigits(std::int32_t v) {
  std::string t = std::to_string(std::clamp(v, 0, 999));
  return std::string(3 - t.size(), '0') + t;
}

std::string TwoWide(std::int32_t v) {
  std::string t = std::to_string(v);
  return t.size() < 2 ? " " + t : t;
}

char Letter(char c) {
  return static_cast<unsigned char>(c) < ' ' ? ' ' : c;
}

std::string MonthName(int month) {
  return month >= 1 && month <= 12 ? std::string(kMonthNames[month - 1]) : std::string();
}

TDateTime JoinNight(int year, int month, int day, int hour, int minute) {
  if (!IsValidDate(I16(day), I16(month), I16(year))) return 0;
  return DateToDayNumber(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
         (std::clamp(hour, 0, 23) * 60 + std::clamp(minute, 0, 59)) / 1440.0;
}

// The processing date of five two-character fields from `pos`: none without a year,
// month and day; a date that is no date reads as now.
TDateTime ProcessingTime(std::string_view line, std::size_t pos) {
  const int y = FieldNumber(line, pos, 2), m = FieldNumber(line, pos + 2, 2),
            d = FieldNumber(line, pos + 4, 2);
  if (y == 0 || m == 0 || d == 0) return 0;
  const TDateTime at =
      JoinNight(y + 1980, m, d, FieldNumber(line, pos + 6, 2), FieldNumber(line, pos + 8, 2));
  return at == 0 ? Now() : at;
}

bool YesAt(std::string_view line, std::size_t pos) {
  return pos >= 1 && pos <= line.size() && line[pos - 1] == 'Y';
}

char CharAt(std::string_view line, std::size_t pos, char none) {
  return pos >= 1 && pos <= line.size() ? line[pos - 1] : none;
}

void ParseAKMicroHeader(std::string_view line, TScoreFileInfo& info) {
  info.Kind = "AK Micro";
  info.LeagueName = FieldText(line, 13, 42);
  info.LaneCount = I16(FieldNumber(line, 67, 3));
  info.BowlersPerTeam = I16(FieldNumber(line, 70, 1));
  info.Games = I16(FieldNumber(line, 71, 1));
  info.Week = I16(FieldNumber(line, 72, 2));
  // The header holds the year in two digits: this century.
  info.Year = I16(2000 + FieldNumber(line, 76, 2));
  info.Month = I16(FieldNumber(line, 78, 2));
  info.Day = I16(FieldNumber(line, 80, 2));
  info.Hour = I16(FieldNumber(line, 82, 2));
  info.Minute = I16(FieldNumber(line, 84, 2));
  info.GameKind = static_cast<std::uint8_t>(std::clamp(FieldNumber(line, 105, 1), 0, 9));
  info.AutomaticStart = YesAt(line, 89);
  info.PinsetterShutOff = YesAt(line, 92);
  info.AutoPrint = YesAt(line, 93);
  info.Processed = YesAt(line, 94);
  if (info.Processed) info.ProcessedAt = ProcessingTime(line, 160);
  info.PracticeAmount = static_cast<std::uint8_t>(std::clamp(FieldNumber(line, 95, 2), 0, 99));
  info.PracticeUnit = CharAt(line, 97, 'M');
}

void ParseOwnHeader(std::string_view line, TScoreFileInfo& info) {
  info.Kind = info.RecordType == 1 ? "Export" : "Scores";
  info.LeagueName = FieldText(line, 24, 42);
  info.FirstLane = I16(FieldNumber(line, 101, 3));
  info.LastLane = I16(FieldNumber(line, 104, 3));
  info.LaneCount = I16(FieldNumber(line, 107, 3));
  info.BowlersPerTeam = I16(FieldNumber(line, 110, 1));
  info.Games = I16(FieldNumber(line, 111, 2));
  info.Week = I16(FieldNumber(line, 113, 4));
  info.Year = I16(FieldNumber(line, 121, 4));
  info.Month = I16(FieldNumber(line, 125, 2));
  info.Day = I16(FieldNumber(line, 127, 2));
  info.Hour = I16(FieldNumber(line, 129, 2));
  info.Minute = I16(FieldNumber(line, 131, 2));
  info.PracticeAmount = static_cast<std::uint8_t>(std::clamp(FieldNumber(line, 137, 2), 0, 99));
  info.PracticeUnit = CharAt(line, 139, 'M');
  info.AutomaticStart = YesAt(line, 141);
  info.PinsetterShutOff = YesAt(line, 144);
  info.AutoPrint = YesAt(line, 145);
  info.GameKind = static_cast<std::uint8_t>(std::clamp(FieldNumber(line, 161, 1), 0, 9));
  info.Processed = YesAt(line, 90);
  if (info.Processed) info.ProcessedAt = ProcessingTime(line, 91);
}

// The league's own values where a format's header does not carry them.
void TakeLeagueValues(TScoreFileInfo& info) {
  const TLeagueRules& r = Rules();
  info.LeagueName = TrimBlanks(r.Get(rules::LeagueName));
  info.LaneCount = I16(r.Get(rules::NumTeams));
  info.BowlersPerTeam = I16(r.Get(rules::BowlersPerTeam));
  info.Games = I16(r.Get(rules::GamesPerWeek));
  info.Week = r.Get(rules::CurrentWeek);
}

void TakeWeekDate(TScoreFileInfo& info, bool dateToo) {
  const TDateTime night = GetWeekDate(info.Week);
  if (dateToo && night > 0) {
    std::int32_t day = DayNumberOf(night);
    DecodeDateParts(day, info.Year, info.Month, info.Day);
  }
  const std::int32_t minutes =
      static_cast<std::int32_t>(std::lround((night - std::floor(night)) * 1440.0));
  info.Hour = I16(minutes / 60 % 24);
  info.Minute = I16(minutes % 60);
}

// When a saved list was made, as its summary line gives it (the short date, a blank, the
// time of day); 0 when the text is no such time.
TDateTime SavedListTime(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return 0;
  const std::optional<TDateTime> time = ReadAMFBossTime(text.substr(blank + 1));
  const std::string date(text.substr(0, blank));
  std::array<int, 3> parts{};
  std::size_t n = 0, at = 0;
  while (n < parts.size() && at < date.size()) {
    std::size_t digits = 0;
    while (at + digits < date.size() && digits < 4 &&
           std::isdigit(static_cast<unsigned char>(date[at + digits])) != 0)
      ++digits;
    if (digits == 0) return 0;
    parts[n++] = StrToLongInt(date.substr(at, digits));
    at += digits + 1;  // the separator
  }
  if (!time || n < 3) return 0;
  // The short date has no century: this one. Month and day stand in the order the
  // program writes them.
  const int year = parts[2] < 100 ? 2000 + parts[2] : parts[2];
  for (const auto& [month, day] : {std::pair{parts[0], parts[1]}, std::pair{parts[1], parts[0]}})
    if (IsValidDate(I16(day), I16(month), I16(year))) {
      const std::int32_t number =
          DateToDayNumber(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
      if (FormatShortDate(number) == date) return number + *time;
    }
  return 0;
}

// The summary line of the list.
std::string SummaryLine(const TScoreFileInfo& info, int system) {
  const TOwnerRecord& owner = OwnerRecord();
  // A file not marked yet is processed by this import.
  const TDateTime at = info.ProcessedAt != 0 ? info.ProcessedAt : Now();
  std::string line = "* " + FormatShortDate(DayNumberOf(at)) + " " + FormatDateTime("tt", at);
  line += "\t" + ScoringSystemTable()[static_cast<std::size_t>(system)].Name;
  line += "\t" + info.LeagueName;
  line += "\tWeek " + std::to_string(info.Week);
  line += "\t" + MonthName(info.Month) + " " + std::to_string(info.Day) + ", " +
          std::to_string(info.Year) + "  " + std::to_string(info.Hour) + ":" +
          std::to_string(info.Minute);
  line += "\t" + std::to_string(owner.Get(owner::InstallationNumber));
  line += "\t" + NormalizeSpacing(owner.Get(owner::FirstName) + " " + owner.Get(owner::LastName) +
                                  ", " + owner.Get(owner::Organisation));
  return line;
}

constexpr std::string_view kHeading =
    "*Team\tGame\tPos\tRec#\tID#\t?\t\tScore\tLane\tName\tScore Sheet\tHDCP\tAve\tBmpr";

// Record lines by team, then game, then position; lines of one place keep the file's
// order, so that the last of them is the one stored.
void SortImportData(std::vector<std::string>& list) {
  // Each line's key worked out once, not at every comparison, and the lines moved into
  // their places without a second list of them (a big file's list is most of the
  // import's memory). The header lines' key puts them first, in their order.
  struct TKey {
    int Team, Game, Position;
    std::uint32_t Index;
    bool operator<(const TKey& o) const {
      return std::tie(Team, Game, Position, Index) < std::tie(o.Team, o.Game, o.Position, o.Index);
    }
  };
  std::vector<TKey> keys;
  keys.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& line = list[i];
    const auto index = static_cast<std::uint32_t>(i);
    if (!line.empty() && line[0] == '*') {
      keys.push_back({-1, 0, 0, index});
      continue;
    }
    std::string rest = line.substr(0, 20);
    const int team = StrToLongInt(SplitAtTab(rest, 10));
    const int game = StrToLongInt(SplitAtTab(rest, 10));
    const int pos = StrToLongInt(SplitAtTab(rest, 10));
    keys.push_back({team, game, pos, index});
  }
  std::sort(keys.begin(), keys.end());
  // Place i takes line keys[i].Index: each cycle of the permutation walked once.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].Index == i) continue;
    std::string held = std::move(list[i]);
    std::size_t at = i;
    while (keys[at].Index != i) {
      const std::size_t from = keys[at].Index;
      list[at] = std::move(list[from]);
      keys[at].Index = static_cast<std::uint32_t>(at);
      at = from;
    }
    list[at] = std::move(held);
    keys[at].Index = static_cast<std::uint32_t>(at);
  }
}

void AddUnknownName(const TPlayerRec& rec) {
  const std::string entry =
      rec.Get(player::FullName) + "\tLane " + std::to_string(rec.Get(player::Lane));
  std::vector<std::string>& unknown = ImportDetails().Unknown;
  if (std::find(unknown.begin(), unknown.end(), entry) == unknown.end()) unknown.push_back(entry);
}

// The ID a cross-reference list gives a name, 0 when it has none.
int CrossReferencedId(const std::vector<std::string>& list, const std::string& name) {
  for (const std::string& entry : list) {
    std::string rest = entry;
    if (SplitAtTab(rest, kLongestLine) == name) return StrToLongInt(SplitAtTab(rest, 10));
  }
  return 0;
}

// The league bowler behind an imported player, by the file's ID or by its name. A name
// the league search did not find is not searched again for the bowler's next game.
void IdentifyBowler(TPlayerRec& rec, bool useNicknames, bool akMicro,
                    const std::vector<std::string>& userList, std::vector<std::string>& notFound) {
  TScoreImportState& s = ScoreImport();
  if (rec.Get(player::BowlerId) > 0) return;
  const std::string name = rec.Get(player::FullName);
  int id = 0;
  if (std::find(notFound.begin(), notFound.end(), name) == notFound.end()) {
    id = FindBowlerForPlayer(rec, useNicknames, s.FoundCrossReferences, true);
    if (id == 0) notFound.push_back(name);
  }
  // The user's own list: the league search behind it has been made above.
  if (id <= 0 && (!akMicro || IsNonBlank(name))) id = CrossReferencedId(userList, name);
  if (id > 0) {
    rec.Set(player::BowlerId, std::int32_t{id});
  } else {
    rec.Set(player::BowlerId, std::int32_t{0});
    if (id == 0) AddUnknownName(rec);
  }
}

void CountScore(const TPlayerRec& rec) {
  if (rec.Get(player::GameScore) == 0) return;
  TScoreImportState& s = ScoreImport();
  s.ScoresFound = true;
  ++s.ScoresRead;
  const int lane = rec.Get(player::Lane), game = rec.Get(player::GameNumber);
  if (lane < 0 || lane > 200 || game < 0 || game > kLaneMapGames) return;
  std::uint8_t& cell =
      ImportDetails()
          .LaneGameCounts[static_cast<std::size_t>(lane)][static_cast<std::size_t>(game)];
  if (cell < 255) ++cell;
}

// The copy of the scores file beside the league: false when there is none. The front
// desk's files stay until the copy has been read whole (DeleteScoresSources).
bool CopyScoresFile(const TScoresFileRequest& q, const fs::path& source, const fs::path& copy) {
  TScoreImportState& s = ScoreImport();
  if (s.System == kAMFBossSystem) {
    // The league's event code, as the line-up went out under it.
    const std::string pattern =
        AMFBossScoresPattern(q.EventCode.empty() ? RecapData().Scoring.Code : q.EventCode);
    // Without a code every event's files would be taken.
    if (pattern.front() != '*') {
      s.MergedSources = ListMatchingFiles(fs::path(ScoringSettings().Import_Directory) / pattern);
      MergeTextFiles(fs::path(ScoringSettings().Import_Directory) / pattern, copy, false);
    }
  } else if (!source.empty() && fs::exists(source)) {
    ShowWaitingMessage(true, "Copying Scores File");
    if (!CopyFileTo(source, copy)) s.CurrentFile.clear();
  }
  ShowInterfaceFileInDetails(copy.string());
  return fs::exists(copy);
}

// The front desk's files of a copy read whole, when the user lets them go.
void DeleteScoresSources(const TScoresFileRequest& q) {
  TScoreImportState& s = ScoreImport();
  if (!q.MayDeleteSource) return;
  const bool debug = Program().DebugMode;
  if (s.System == kAMFBossSystem) {
    for (const fs::path& p : s.MergedSources)
      if (!debug && p != s.CopyName) DeleteFileChecked(p, true);
  } else if (!s.CurrentFile.empty() && fs::exists(s.CurrentFile) && AskDeleteScoresFile() &&
             !debug) {
    DeleteFileChecked(s.CurrentFile, false);
  }
}

// The file's header into the import's file info; false when it is not this system's.
bool ReadFileInfo(std::string_view first) {
  TScoreImportState& s = ScoreImport();
  TScoreFileInfo& info = s.Info;
  switch (s.System) {
    case kQubicaSystem: {
      if (first.size() < 7) return false;
      TakeLeagueValues(info);
      info.Kind = "Scores";
      info.Week = I16(std::max(FieldNumber(first, 5, 2), 0));
      if (info.Week == 0) info.Week = Rules().Get(rules::CurrentWeek);
      info.Processed = YesAt(first, 7);
      TakeWeekDate(info, true);
      info.Night = JoinNight(info.Year, info.Month, info.Day, info.Hour, info.Minute);
      return true;
    }
    case kAMFBossSystem: {
      TakeLeagueValues(info);
      info.Kind = "AMF";
      TPlayerRec rec;
      TScoreTeamLine team;
      TScoreFileInfo line;
      InitPlayerRecord(rec);
      // The first line's league, week, lanes and night, where it carries them; the
      // league's values otherwise (a first line without a bowler is read no further than
      // its name).
      const bool read = !first.empty() && ReadAMFBossLine(first, rec, team, line);
      if (read && IsNonBlank(line.LeagueName)) info.LeagueName = line.LeagueName;
      if (read && line.Week > 0) info.Week = line.Week;
      if (read && line.FirstLane > 0) info.FirstLane = line.FirstLane;
      if (read && line.LaneCount > 0) info.LaneCount = line.LaneCount;
      TakeWeekDate(info, true);
      if (read && IsValidDate(line.Day, line.Month, line.Year)) {
        info.Year = line.Year;
        info.Month = line.Month;
        info.Day = line.Day;
        info.Hour = line.Hour;
        info.Minute = line.Minute;
      }
      info.Night = JoinNight(info.Year, info.Month, info.Day, info.Hour, info.Minute);
      return true;
    }
    case kAKMicroSystem: {
      if (FieldNumber(first, 1, 2) != 11) return false;
      ParseAKMicroHeader(first, info);
      const TLeagueRules& r = Rules();
      info.LaneCount = I16(r.Get(rules::NumTeams));
      info.BowlersPerTeam = I16(r.Get(rules::BowlersPerTeam));
      info.Games = I16(r.Get(rules::GamesPerWeek));
      info.GameKind = 10;
      info.PinsetterShutOff = info.AutoPrint = false;
      // The night's start and practice as the league now has them.
      info.AutomaticStart = (RecapData().OptionWord & lineup_option::AutoStart) != 0;
      info.PracticeAmount = RecapData().Scoring.OptionByte;
      TakeWeekDate(info, false);
      // The file's day at the league's start time, as the status shows it.
      info.Night = JoinNight(info.Year, info.Month, info.Day, info.Hour, info.Minute);
      return true;
    }
    default:
      // A scoring system may answer with either header of the format.
      return ParseInterfaceFileHeader(first, info) &&
             (info.Kind == "Scores" || info.Kind == "Export");
  }
}

struct TNameLists {
  std::vector<std::string> User;      // the user's cross-references
  std::vector<std::string> NotFound;  // names the league search did not find
};

void AddBowler(TPlayerRec& rec, int recordNumber, const TScoresFileRequest& q, TNameLists& names) {
  rec.Set(player::FullName, FormatPlayerName(rec, false, true, false, true, true));
  CountScore(rec);
  IdentifyBowler(rec, q.UseNicknames, ScoreImport().System == kAKMicroSystem, names.User,
                 names.NotFound);
  ImportDetails().ImportData.push_back(ImportBowlerLine(rec, recordNumber));
}

// The last column a format's reader needs of a record, a number's last digit: a line that
// ends before it was cut (blanks after it, such as an empty bumpers mark, may be left off
// by the lanes). 0 for lines that are not read.
std::size_t LastColumnRead(int system, std::string_view line, int games) {
  const std::string_view type = line.substr(0, 2);
  switch (system) {
    case kQubicaSystem:
      // Every game of the night up to its score.
      return 3 +
             kQubicaGameGroup *
                 static_cast<std::size_t>(std::max(std::clamp(games, 0, kQubicaMostGames) - 1, 0)) +
             6;
    case kAMFBossSystem:
      return 0;
    case kAKMicroSystem:
      return type == "15" ? 198 : type == "14" ? 81 : 0;
    default:
      // A team record up to its game number (the number after it may be left blank).
      return type == "15" ? 234 : type == "14" ? 118 : 0;
  }
}

// About how many list lines a copy of `bytes` gives: a Qubica line lists each game of
// the night, the other formats a line a game (and fewer team lines).
std::size_t EstimatedListLines(std::uintmax_t bytes, int games) {
  const int system = ScoreImport().System;
  const std::uintmax_t lines =
      system == kQubicaSystem
          ? bytes / (4 + kQubicaGameGroup * static_cast<std::size_t>(std::clamp(games, 1, 5))) *
                static_cast<std::size_t>(std::clamp(games, 1, 5))
          : bytes / (system == kAMFBossSystem ? 100 : 200);
  return static_cast<std::size_t>(std::min<std::uintmax_t>(lines, kMostLines * 5));
}

// Whether a record line of the copy is whole.
bool WholeRecord(int system, std::string_view line, int games) {
  if (system == kAMFBossSystem) return AMFBossFieldSpan(line, 24).has_value();
  return line.size() >= LastColumnRead(system, line, games);
}

// Every record of the copy into the import data list, one line at a time from the first
// (already read). False when a record is cut or the file holds more lines than a scores
// file may: the list is then not to be stored.
bool ReadRecords(TLineReader& in, std::string line, const TScoresFileRequest& q) {
  TScoreImportState& s = ScoreImport();
  std::vector<std::string>& list = ImportDetails().ImportData;
  TNameLists names{ImportDetails().CrossReferences, {}};
  const TScoringSettings& settings = ScoringSettings();
  const TScoreLineRules rules{settings.Score_Sheet.empty() ? 'N' : settings.Score_Sheet[0],
                              settings.IgnoreZero};
  TQubicaLineState qubica;
  std::vector<std::pair<int, int>> amfTeams;  // (team, game) already listed
  std::size_t i = 0;
  do {
    if (i == kMostLines) return false;
    const int recordNumber = static_cast<int>(++i);
    // Blank lines carry nothing; the header is read as the file's information.
    if (IsNonBlank(line) && (i > 1 || s.System == kAMFBossSystem) &&
        !WholeRecord(s.System, line, s.Info.Games))
      return false;
    const std::string type = line.substr(0, 2);
    TPlayerRec rec;
    InitPlayerRecord(rec);
    switch (s.System) {
      case kQubicaSystem:
        if (i == 1 || line.size() < 2) break;
        for (TPlayerRec& game : ReadQubicaLine(line, s.Info.Games, qubica, q.IgnoreIds, s.BadIds)) {
          game.Set(player::Lane, static_cast<std::uint8_t>(
                                     std::clamp(LaneOfTeam(game.Get(player::TeamNumber)), 0, 255)));
          AddBowler(game, recordNumber, q, names);
        }
        break;
      case kAMFBossSystem: {
        TScoreTeamLine team;
        TScoreFileInfo info;
        if (!ReadAMFBossLine(line, rec, team, info)) break;
        // The file's IDs are not the league's: the bowler is found by name.
        rec.Set(player::BowlerId, std::int32_t{0});
        const std::pair<int, int> place{team.Number, rec.Get(player::GameNumber)};
        if (IsNonBlank(team.Name) &&
            std::find(amfTeams.begin(), amfTeams.end(), place) == amfTeams.end()) {
          amfTeams.push_back(place);
          team.Game = place.second;
          list.push_back(ImportTeamLine(team, rec.Get(player::Lane), recordNumber));
        }
        AddBowler(rec, recordNumber, q, names);
        break;
      }
      case kAKMicroSystem:
        if (type == "14") {
          list.push_back(ImportTeamLine(ReadAKMicroTeamRecord(line), 0, recordNumber));
        } else if (type == "15") {
          TScoreLineRules akRules = rules;
          akRules.JoinedName = settings.Last_Length == 0;
          if (ReadAKMicroLine(line, akRules, q.IgnoreIds, s.BadIds, rec))
            AddBowler(rec, recordNumber, q, names);
        }
        break;
      default:
        if (type == "33") {
          s.FrontDeskMessage = line.substr(2);
        } else if (type == "15") {
          if (!ReadScoreLine(line, rules, rec)) break;
          NormalizeImportedPlayer(rec, '-', q.IgnoreIds, s.BadIds);
          AddBowler(rec, recordNumber, q, names);
        } else if (type == "14") {
          const TScoreTeamLine team = ReadTeamRecord(line);
          list.push_back(ImportTeamLine(team, team.FirstLane, recordNumber));
        }
        break;
    }
  } while (in.Next(line));
  return true;
}

}  // namespace

TScoresFileRequest LeagueScoresFileRequest(int shift) {
  const std::int32_t options = Rules().Get(rules::LeagueFlags7);
  TScoresFileRequest q;
  q.Shift = shift;
  q.IgnoreIds = (options & import_option::IgnoreIdNumbers) != 0 ||
                Program().LeagueDefaults.ScoringSystem == kAMFBossSystem;
  q.UseNicknames = (options & lineup_option::Nicknames) != 0;
  return q;
}

bool AskDeleteScoresFile() {
  return ShowDialog(
             "Is the event finished so the scores file may be DELETED from the front desk "
             "computer?",
             kKindQuestion, kBtnYes | kBtnNo) == kResultYes;
}

bool ParseInterfaceFileHeader(std::string_view line, TScoreFileInfo& info) {
  ClearScoreImportRec(info);
  const std::int32_t type = FieldNumber(line, 1, 2);
  if (line.size() >= 2 && (type == 11 || type == 1)) {
    info.RecordType = static_cast<std::int16_t>(type);
    info.InterfaceVersion = I16(FieldNumber(line, 3, 4));
    if (line[1] == ',') {
      info.Kind = "AMF";
    } else if (info.InterfaceVersion == 1) {
      ParseAKMicroHeader(line, info);
    } else {
      ParseOwnHeader(line, info);
    }
    if (info.Kind != "AMF")
      info.Night = JoinNight(info.Year, info.Month, info.Day, info.Hour, info.Minute);
    return true;
  }
  if (line.substr(0, 2) == "* ") {
    info.Kind = "Pre-Processed";
    std::string rest(line.substr(2));
    info.Night = SavedListTime(SplitAtTab(rest, kLongestLine));
    SplitAtTab(rest, kLongestLine);  // the scoring system
    info.LeagueName = SplitAtTab(rest, kScoreFileLeagueName);
    return true;
  }
  return false;
}

bool ReadInterfaceFileHeader(const fs::path& path, TScoreFileInfo& info) {
  ClearScoreImportRec(info);
  TLineReader in(path, kLongestLine);
  std::string line;
  if (!in.IsOpen() || !in.Next(line)) return false;
  return ParseInterfaceFileHeader(line, info);
}

fs::path SavedImportDataName(const fs::path& copy, int week) {
  const std::string name = copy.filename().string();
  const std::size_t cut = name.size() >= 4 ? name.size() - 4 : 0;
  return copy.parent_path() / (name.substr(0, cut) + "__wk" + ThreeDigits(week) + name.substr(cut));
}

std::string ScoreSheetField(const TPlayerRec& rec) {
  std::string field;
  field += static_cast<char>('0' + rec.Get(player::SheetNumber2) % 10);
  const int frame = rec.Get(player::SheetNumber1) % 100;
  field += static_cast<char>('0' + frame / 10);
  field += static_cast<char>('0' + frame % 10);
  for (std::size_t f = 1; f <= 10; ++f)
    for (std::size_t b = 0; b < (f == 10 ? 3u : 2u); ++b) {
      const std::int32_t word = rec.Get(player::FrameBall(f)[b]);
      if ((word & 0x8000) == 0) {
        field += '-';
      } else if (word & 0x800) {
        field += 'L';
      } else if (word & 0x1000) {
        field += 'K';
      } else {
        int c = 64 + std::min<int>(rec.Get(player::FrameCount(f)[b]), 10);
        if (word & 0x4000) c += 16;
        if (word & 0x2000) c += 32;
        field += static_cast<char>(c);
      }
    }
  return field;
}

void ScoreSheetBall(char c, std::int32_t& word, std::uint8_t& count) {
  const auto u = static_cast<unsigned char>(c);
  word = 0;
  count = 0;
  if ((u & 64) == 0) return;
  count = static_cast<std::uint8_t>(u & 15);
  if (c == 'K') {
    word = 0x900A;
  } else if (c == 'L') {
    word = 0x8800;
  } else {
    word = (u & 15) + 0x8000;
    if (u & 16) word += 0x4000;
    if (u & 32) word += 0x2000;
  }
}

std::string ImportBowlerLine(const TPlayerRec& rec, int recordNumber) {
  std::string line = ThreeDigits(rec.Get(player::TeamNumber));
  line += "\t" + TwoWide(rec.Get(player::GameNumber));
  line += "\t" + std::to_string(rec.Get(player::Slot));
  line += "\t" + std::to_string(recordNumber);
  line += "\t" + std::to_string(rec.Get(player::BowlerId));
  line += "\t";
  line += Letter(rec.Get(player::RosterStatus));
  line += "\t";
  line += Letter(rec.Get(player::GameCode));
  line += "\t" + std::to_string(rec.Get(player::GameScore));
  line += "\t" + std::to_string(rec.Get(player::Lane));
  line += "\t" + rec.Get(player::FullName);
  line += "\t" + ScoreSheetField(rec);
  line += "\t" + std::to_string(rec.Get(player::Handicap));
  line += "\t" + std::to_string(rec.Get(player::Average));
  line += rec.Get(player::Bumpers) != 0 ? "\tY" : "\tN";
  // Built piece by piece, the text has room for nearly twice its length: a big file's
  // list would keep all of it.
  line.shrink_to_fit();
  return line;
}

std::string ImportTeamLine(const TScoreTeamLine& team, int lane, int recordNumber) {
  std::string sheet;
  while (sheet.size() < 30) sheet += "abc";
  std::string line = ThreeDigits(team.Number);
  line += "\t" + TwoWide(team.Game) + "\t0\t" + std::to_string(recordNumber);
  line += "\t" + std::to_string(team.Number) + "\t*\t*\t" + std::to_string(team.Extra);
  line += "\t" + std::to_string(lane) + "\t" + team.Name + "\t" + sheet;
  line += "\t" + std::to_string(team.Handicap) + "\t" + std::to_string(team.Average) + "\tN";
  line.shrink_to_fit();
  return line;
}

bool ParseImportLine(std::string_view text, TPlayerRec& rec, int& recordNumber) {
  InitPlayerRecord(rec);
  recordNumber = 0;
  if (text.empty() || text[0] == '*') return false;
  std::string rest(text);
  std::array<std::string, 14> f;
  std::size_t n = 0;
  for (; n < f.size() && !rest.empty(); ++n) f[n] = SplitAtTab(rest, kLongestLine);
  if (n < 10) return false;
  auto num = [&f](std::size_t i) { return StrToLongInt(f[i]); };
  auto letter = [&f](std::size_t i) { return f[i].empty() ? ' ' : f[i][0]; };
  rec.Set(player::TeamNumber, I16(num(0)));
  rec.Set(player::GameNumber, static_cast<std::uint8_t>(std::clamp(num(1), 0, 255)));
  rec.Set(player::Slot, static_cast<std::uint8_t>(std::clamp(num(2), 0, 255)));
  recordNumber = num(3);
  rec.Set(player::BowlerId, num(4));
  rec.Set(player::RosterStatus, letter(5) == '*' ? ' ' : letter(5));
  rec.Set(player::GameCode, letter(6) == '*' ? ' ' : letter(6));
  rec.Set(player::GameScore, I16(num(7)));
  rec.Set(player::Lane, static_cast<std::uint8_t>(std::clamp(num(8), 0, 255)));
  rec.Set(player::FullName, f[9]);
  rec.Set(player::Handicap, I16(num(11)));
  rec.Set(player::Average, I16(num(12)));
  rec.Set(player::Bumpers, std::uint8_t{f[13] == "Y"});
  const std::string& sheet = f[10];
  if (rec.Get(player::Slot) > 0 && sheet.size() >= 3) {
    rec.Set(player::SheetNumber2, static_cast<std::uint8_t>(sheet[0] & 15));
    rec.Set(player::SheetNumber1,
            static_cast<std::uint8_t>(std::clamp(StrToLongInt(sheet.substr(1, 2)), 0, 99)));
    std::size_t at = 3;
    for (std::size_t fr = 1; fr <= 10; ++fr)
      for (std::size_t b = 0; b < (fr == 10 ? 3u : 2u) && at < sheet.size(); ++b, ++at) {
        std::int32_t word = 0;
        std::uint8_t count = 0;
        ScoreSheetBall(sheet[at], word, count);
        rec.Set(player::FrameBall(fr)[b], word);
        rec.Set(player::FrameCount(fr)[b], count);
      }
  }
  return true;
}

bool IsWholeImportLine(std::string_view line) {
  if (line.empty()) return false;
  return line[0] == '*' || std::count(line.begin(), line.end(), '\t') >= 13;
}

bool IsImportTeamLine(std::string_view line) {
  std::string rest(line);
  for (int f = 1; f <= 5; ++f) SplitAtTab(rest, kLongestLine);
  return SplitAtTab(rest, kLongestLine) == "*" && SplitAtTab(rest, kLongestLine) == "*";
}

bool ReadScoreSheets(const fs::path& savedList, int team, int game) {
  TLineReader in(savedList, kLongestLine);
  if (!fs::exists(savedList) || !in.IsOpen()) return false;
  std::string line;
  while (in.Next(line)) {
    TPlayerRec read;
    int recordNumber = 0;
    if (!ParseImportLine(line, read, recordNumber)) continue;
    const int position = read.Get(player::Slot);
    if (position < 1 || position > 12 || read.Get(player::TeamNumber) != team ||
        read.Get(player::GameNumber) != game)
      continue;
    TPlayerRec& rec = BlockPlayer(position, 1);
    const std::string name = read.Get(player::FullName);
    read.Set(player::Slot, std::uint8_t{1});
    rec = read;
    ParsePersonName(name, rec);
  }
  return true;
}

bool ReadScoresFile(const TScoresFileRequest& q) {
  TScoreImportState& s = ScoreImport();
  s = TScoreImportState{};
  TImportDetails& details = ImportDetails();
  for (auto& lane : details.LaneGameCounts) lane.fill(0);
  LoadScoringSettings(0);
  details.ImportData.clear();
  details.Xref.clear();
  details.Unknown.clear();
  ++details.Revision;

  s.System = Program().LeagueDefaults.ScoringSystem;
  const TScoringSettings& settings = ScoringSettings();
  if (s.System <= 0 || s.System >= kScoringSystems ||
      !CheckExportDir(fs::path(settings.Import_Directory)))
    return false;

  ShowWaitingMessage(true, "Looking for Scores File");
  const fs::path leagueFolder = OpenLeague().LeaguePath.parent_path();
  const std::string leagueFile = OpenLeague().LeaguePath.filename().string();
  s.Stem = InterfaceStem(leagueFile, settings.Limit_8_char || s.System == kAKMicroSystem);
  const std::string extension = ShiftExtension('S', q.Shift);
  s.CurrentFile = fs::path(settings.Import_Directory) / (s.Stem + extension);
  // The lanes may answer in another case than the name asked for ("SUNMIX.s00").
  if (const fs::path found = FindPathNoCase(s.CurrentFile); !found.empty()) s.CurrentFile = found;
  s.CopyName =
      leagueFolder /
      (s.Stem + "__" + ScoringSystemTable()[static_cast<std::size_t>(s.System)].Code + extension);

  if (!q.SpecialFile.empty()) {
    s.CurrentFile = q.SpecialFile;
    TScoreFileInfo header;
    if (fs::exists(q.SpecialFile) && ReadInterfaceFileHeader(q.SpecialFile, header) &&
        header.Kind == "Pre-Processed") {
      // A list saved by an earlier import: shown and stored as it stands, when whole.
      s.ListedFrom = q.SpecialFile;
      const bool whole = ReadSavedList(q.SpecialFile, details.ImportData);
      if (!whole) details.ImportData.clear();
      ++details.Revision;
      HideWaiting();
      if (!whole) ReportDamagedFile(q.SpecialFile);
      return whole;
    }
    s.CopyName = leagueFolder / (leagueFile + "_Special.S00");
  }

  if (!CopyScoresFile(q, s.CurrentFile, s.CopyName)) {
    details.Xref = s.FoundCrossReferences;
    HideWaiting();
    return false;
  }

  ShowWaitingMessage(true, "Reading Scores File Information");
  s.ListedFrom = s.CopyName;
  TLineReader in(s.CopyName, kLongestLine);
  std::string first;
  if (!in.IsOpen() || !in.Next(first) || !ReadFileInfo(first)) {
    HideWaiting();
    ReportDamagedFile(s.CopyName);
    return false;
  }
  details.ImportData.push_back(SummaryLine(s.Info, s.System));

  ShowWaitingMessage(true, "Examining File for New Scores");
  details.ImportData.push_back("**" + std::string(79, '-'));
  details.ImportData.emplace_back(kHeading);
  // The list's room made once: growing it by doubling would hold two copies of its
  // table at the end of a big file.
  std::error_code ec;
  details.ImportData.reserve(3 + EstimatedListLines(fs::file_size(s.CopyName, ec), s.Info.Games));
  bool whole = false;
  {
    // Every bowler is read for its ID and for each name searched: each from the disk once,
    // and the league's names cleaned once for all the names searched.
    TRecordReadCache once;
    TNameSearchCache names;
    whole = ReadRecords(in, std::move(first), q);
  }
  if (!whole) {
    // Nothing of a file that cannot be read whole is offered for storing.
    details.ImportData = {};
    details.Unknown.clear();
    for (auto& lane : details.LaneGameCounts) lane.fill(0);
    s.ScoresFound = false;
    s.ScoresRead = 0;
    ++details.Revision;
    HideWaiting();
    ReportDamagedFile(s.CopyName);
    return false;
  }
  DeleteScoresSources(q);
  SortImportData(details.ImportData);

  s.SavedDataName = SavedImportDataName(s.CopyName, s.Info.Week);
  WriteLines(s.SavedDataName, details.ImportData);
  details.Xref = s.FoundCrossReferences;
  ++details.Revision;

  if (s.BadIds.Any()) {
    HideWaiting();
    ShowMajorProblem(
        "Bowler ID numbers were found in the import which are out of the range of bowlers for "
        "this event.\r\n>>>---> Bad bowler ID range = " +
        std::to_string(s.BadIds.Lowest) + " thru " + std::to_string(s.BadIds.Highest) +
        " <---<<<\r\nCorrupted files may have caused this serious error!");
  }
  if (!s.FrontDeskMessage.empty()) {
    HideWaiting();
    ShowTimedNotice("*** Message from Front Desk ***\r\n" + s.FrontDeskMessage, 90);
  }
  HideWaiting();
  return true;
}

}  // namespace nrx
