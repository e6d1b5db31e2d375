#include "league/lifecycle/league_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "foundation/dates.h"
#include "foundation/file_checks.h"
#include "foundation/file_names.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/person_format.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/record_image.h"
#include "foundation/text_numbers.h"
#include "foundation/win1252.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/old_rules_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr std::uint16_t kCheckedLength = 8190;
// The previous version counted its dates from 1 January of year 1.
constexpr double kOldDateShift = 693594.0;

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

fs::path PathOf(const std::string& programText) {
  return fs::path(Win1252ToUtf8(programText));
}

std::string TextOf(const fs::path& path) {
  return Utf8ToWin1252(path.string());
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Points the league file set at the league whose header is read, leaving the league
// name alone: no league is open while the list is built.
void PointFileSetAt(const fs::path& folder, const std::string& name) {
  TLeagueFileSet& f = OpenLeague().Files;
  f.Folder = folder;
  f.Stem = folder / PathOf(name);
  RecFileInit(f.Teams, kTeamRecSize, LeagueFileName(".nxt"));
  RecFileInitShared(f.Bowlers, kBowlerRecSize, LeagueFileName(".nxb"), true);
  RecFileInit(f.Weeks, kWeekRecSizeOld, LeagueFileName(".nxl"));
  RecFileInit(f.PreBowl, kPreBowlRecSize, LeagueFileName(".nxp"));
  f.SettingsFile = LeagueFileName(".ini");
}

int NumTeamsClamped() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 1, 200);
}

// The few values of a previous-version rules record the list shows, at their old
// offsets; everything else keeps its default.
void ReadPreviousVersionHeader(const fs::path& path) {
  TLeagueRules& r = Rules();
  SetDefaultLeagueRules(r);
  TOldLeagueRules old;
  TRecordFile file;
  RecFileInitShared(file, TOldLeagueRules::Size, path, true);
  const int n = RecFileRead(file, old.data(), 0, 1);
  RecFileClose(file);
  if (n == 0) {
    r.Set(rules::LeagueName, old.Get(old_rules::LeagueName));
    r.Set(rules::NextBowlerID, old.Get(old_rules::NextBowlerID));
    r.Set(rules::CurrentWeek, old.Get(old_rules::CurrentWeek));
    const double start = old.Get(old_rules::StartDate);
    r.Set(rules::StartDate, start > kOldDateShift ? start - kOldDateShift : 0.0);
    r.Set(rules::BowlingTime, old.Get(old_rules::BowlingTime));
    r.Set(rules::PresidentID, old.Get(old_rules::PresidentID));
    r.Set(rules::VicePresidentID, old.Get(old_rules::VicePresidentID));
    r.Set(rules::SecretaryID, old.Get(old_rules::SecretaryID));
    r.Set(rules::TreasurerID, old.Get(old_rules::TreasurerID));
    for (std::size_t i = 0; i < old_rules::LaneTable.count; ++i)
      r.Set(rules::LaneTable[i], old.Get(old_rules::LaneTable[i]));
    r.Set(rules::NumWeeks, old.Get(old_rules::NumWeeks));
    r.Set(rules::NumTeams, old.Get(old_rules::NumTeams));
    r.Set(rules::BowlersPerTeam, old.Get(old_rules::BowlersPerTeam));
  }
  // Its week file has the older layout; the list shows no week date of it.
  InitWeekTable(NumTeamsClamped());
}

int FirstLane() {
  return Rules().Get(rules::LaneTable[1]);
}

int LastLane() {
  return Rules().Get(rules::LaneTable[static_cast<std::size_t>(NumTeamsClamped())]);
}

// 1 Sunday ... 7 Saturday; day 0 (30 Dec 1899) was a Saturday.
int Weekday(double dateTime) {
  const auto day = static_cast<long long>(std::floor(dateTime));
  return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

std::string ShortDate(double dateTime) {
  return FormatDateTime("ddddd", dateTime);
}

std::string ScoringCodeText() {
  const auto code = Rules().Get(rules::ScoringCode);
  std::string text;
  for (std::uint8_t c : code) {
    if (c == 0) break;
    text += static_cast<char>(c);
  }
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

bool PassesFilters(const TLeagueListState& state, double now) {
  const TLeagueRules& r = Rules();
  if (state.DayFilter > 0 && Weekday(r.Get(rules::StartDate)) != state.DayFilter) return false;
  switch (state.WhatToShow) {
    case 0:
      return now - 22 < r.Get(rules::LastWeekDate);
    case 2:
      return now + 1 > r.Get(rules::LastWeekDate);
    case 3:
      return now - 15 < r.Get(rules::StartDate);
    default:
      return true;
  }
}

// The sort key of the header in the rules record; `fileKey` is the file name the first
// column sorts by and `changed` the file's last change.
std::string SortKey(int column, const std::string& fileKey, const std::string& title,
                    double changed, bool oldFileType) {
  const TLeagueRules& r = Rules();
  const std::string hhmm = FormatDateTime("hhnn", r.Get(rules::BowlingTime));
  const std::string day = std::to_string(Weekday(r.Get(rules::StartDate)));
  const std::string lane = IntTo3Digits(FirstLane());
  switch (column) {
    case 0:
      return fileKey;
    case 2:
      return day + hhmm + lane;
    case 3:
      return hhmm + day + lane;
    case 4:
      return lane + hhmm + day;
    case 5:
      return FormatDateTime("yyyymmdd", changed);
    case 6:
      return ScoringCodeText();
    case 7:
      return FormatDateTime("yyyymmdd", r.Get(rules::StartDate));
    case 8:
      return FormatDateTime("yyyymmdd", r.Get(rules::LastWeekDate));
    case 9:
      return VacanciesText(oldFileType);
    default:
      return title;
  }
}

TLeagueListEntry BuildEntry(const TLeagueListState& state, const std::string& title,
                            const std::string& fileName, const std::string& fileKey, double changed,
                            int index) {
  const TLeagueRules& r = Rules();
  TLeagueListEntry e;
  e.Fields[kListKey] = SortKey(state.SortColumn, fileKey, title, changed, state.OldFileType);
  e.Fields[kListTitle] = title;
  e.Fields[kListFile] = fileName;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  e.Fields[kListDay] = " " + FormatDateTime("ddd", r.Get(rules::StartDate)) + " ";
  NRX_GCC12_STRING_COPY_END;
  e.Fields[kListTime] = FormatDateTime("t", r.Get(rules::BowlingTime));
  e.Fields[kListLanes] = std::to_string(FirstLane()) + "-" + std::to_string(LastLane());
  e.Fields[kListAccessed] = ShortDate(changed);
  e.Fields[kListCode] = ScoringCodeText();
  e.Fields[kListStarts] = ShortDate(r.Get(rules::StartDate));
  e.Fields[kListEnds] = ShortDate(r.Get(rules::LastWeekDate));
  e.Fields[kListVacancies] = VacanciesText(state.OldFileType);
  e.Fields[kListIndex] = std::to_string(index);
  return e;
}

const char* SexTypeName(int type) {
  static const char* const kNames[] = {"Adult/Child mixed", "Men only",   "Women only",
                                       "Boys only",         "Girls only", "Men and Women",
                                       "Boys and Girls"};
  return type >= 0 && type < 7 ? kNames[type] : "";
}

}  // namespace

std::string TLeagueListEntry::Line() const {
  std::string line;
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += Fields[i];
  }
  return line;
}

int TLeagueListEntry::Index() const {
  const std::string& f = Fields[kListIndex];
  if (f.empty() || f.find_first_not_of("0123456789") != std::string::npos || f.size() > 9)
    return -1;
  return std::stoi(f);
}

void TLeagueList::Add(TLeagueListEntry entry) {
  const std::string key = Lower(entry.Line());
  auto at = std::upper_bound(
      entries_.begin(), entries_.end(), key,
      [](const std::string& k, const TLeagueListEntry& e) { return k < Lower(e.Line()); });
  entries_.insert(at, std::move(entry));
}

int TLeagueList::StoredIndex(int visible, bool descending) const {
  return descending ? Count() - 1 - visible : visible;
}

void LeagueHeaderInfo(const std::string& name, bool& isPrevious, std::string& text) {
  isPrevious = false;
  text.clear();
  if (IsBlank(name)) return;
  const fs::path folder = Program().CurrentFolder;
  TLeagueRules& r = Rules();
  const fs::path rulesFile = FindPathNoCase(folder / PathOf(name + ".nxr"));
  if (!rulesFile.empty()) {
    PointFileSetAt(folder, name);
    text = ".File Not Found: " + Quoted(name);
    SetDefaultLeagueRules(r);
    TRecordFile& file = OpenLeague().Files.RulesShared;
    RecFileInitShared(file, kRulesRecSize, rulesFile, true);
    if (RecFileOpen(file) != 0) {
      ShowInfo("Access denied opening league " + Quoted(name));
      text = ".Access Denied: " + Quoted(name);
      return;
    }
    const int n = RecFileRead(file, r.data(), 0, 1);
    RecFileClose(file);
    if (n != 0) {
      SetDefaultLeagueRules(r);
      text = ".Read Error " + std::to_string(n);
    } else if (r.Get(rules::VersionLastUsed) / 100 > 15) {
      SetDefaultLeagueRules(r);
      text = ".Invalid Data File";
    } else if (Checksum16(r.data(), kCheckedLength) == r.Get(rules::CheckWord)) {
      DeriveSexClasses(r);
      text = r.Get(rules::LeagueName);
      Read_Lanes(LeagueFileName(".nxl"), true);
    } else {
      SetDefaultLeagueRules(r);
      text = ".Invalid CRC";
    }
    return;
  }
  const fs::path oldFile = FindPathNoCase(folder / PathOf(name + ".lg9"));
  if (!oldFile.empty()) {
    isPrevious = true;
    ReadPreviousVersionHeader(oldFile);
    text = "*** " + r.Get(rules::LeagueName);
    return;
  }
  ShowInfo("League not found " + Quoted(name));
  text = ".Not Found: " + Quoted(name);
}

std::vector<std::string> LeagueFolderListing(const fs::path& folder, std::string_view mask) {
  std::set<std::string> seen;
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= mask.size()) {
    std::size_t end = mask.find(';', start);
    if (end == std::string_view::npos) end = mask.size();
    const std::string part(mask.substr(start, end - start));
    start = end + 1;
    if (part.empty()) continue;
    for (const fs::path& p : ListMatchingFiles(folder / part)) {
      std::error_code ec;
      if (!fs::is_regular_file(p, ec)) continue;
      std::string name = TextOf(p.filename());
      if (seen.insert(name).second) names.push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

void FillLeagueListFromFolder(TLeagueList& list, TLeagueListState& state, const fs::path& folder,
                              const std::vector<std::string>& listing, double now) {
  list.Clear();
  Program().CurrentFolder = folder;
  for (std::size_t i = 0; i < listing.size(); ++i) {
    const std::string& file = listing[i];
    std::string title;
    LeagueHeaderInfo(StripFileExt(file), state.OldFileType, title);
    if (!PassesFilters(state, now)) continue;
    const double changed = GetFileDateTime(folder / PathOf(file));
    list.Add(BuildEntry(state, title, file, file, changed, static_cast<int>(i)));
    state.HighestLane = std::max(state.HighestLane, LastLane());
  }
  Rules().Set(rules::NeedsRecompute, std::uint8_t{0});
}

void FillLeagueListFromSearch(TLeagueList& list, TLeagueListState& state,
                              const std::vector<fs::path>& searchResult, double now) {
  list.Clear();
  for (std::size_t i = 0; i < searchResult.size(); ++i) {
    const fs::path& path = searchResult[i];
    Program().CurrentFolder = path.parent_path();
    const std::string file = TextOf(path.filename());
    const std::string stem = StripFileExt(file);
    std::string title;
    LeagueHeaderInfo(stem, state.OldFileType, title);
    if (title.starts_with(".Invalid") || title.starts_with(".Read")) continue;
    if (!PassesFilters(state, now)) continue;
    list.Add(BuildEntry(state, title, file, stem, GetFileDateTime(path), static_cast<int>(i)));
    state.HighestLane = std::max(state.HighestLane, LastLane());
  }
}

fs::path EntryFolder(const TLeagueListEntry& entry, const TLeagueListState& state,
                     const std::vector<fs::path>& searchResult) {
  const int i = entry.Index();
  if (state.SearchScope > 0 && i >= 0 && static_cast<std::size_t>(i) < searchResult.size())
    return searchResult[static_cast<std::size_t>(i)].parent_path();
  return Program().CurrentFolder;
}

std::string VacanciesText(bool oldFileType) {
  if (oldFileType) return "Old File Type";
  const TLeagueRules& r = Rules();
  const int openings = r.Get(rules::LeagueCounters[0]);
  if (r.Get(rules::RecomputedByProgram) == 0) return "Unknown";
  if (openings > 0) return "Yes: " + IntTo3DigitsSpace(openings);
  return openings == 0 ? std::string() : std::string("Unknown");
}

std::string OfficerLine(int kind, std::int16_t bowlerId) {
  static const char* const kLong[] = {"President",   "Vice President", "Secretary",   "Treasurer",
                                      "Sec./Treas.", "Sgt at Arms",    "Board Member"};
  static const char* const kShort[] = {"Pres", "VP", "Sec", "Treas", "Sec/Trs", "Sgt/Arm", "Board"};
  if (kind < 1 || kind > 7) return {};
  const auto k = static_cast<std::size_t>(kind - 1);
  if (bowlerId < 1 || bowlerId >= Rules().Get(rules::NextBowlerID))
    return std::string(kLong[k]) + ": not specified";
  TRecordFile& file = OpenLeague().Files.Bowlers;
  RecFileInitShared(file, kBowlerRecSize, LeagueFileName(".nxb"), true);
  ReadSlotBowler(1, 0, bowlerId);
  RecFileClose(file);
  const TBowlerRec& b = TeamSides()[1].Slots[0];
  return std::string(kShort[k]) + ": " + FormatBowlerName(1, 0, false, true, false, false, false) +
         " " + FormatPhoneNumber(b.Get(bowler::Phone));
}

TLeagueInfoPanel ReadLeagueInfo(const TLeagueListEntry& entry, TLeagueListState& state,
                                const std::vector<fs::path>& searchResult) {
  TLeagueInfoPanel p;
  if (state.SearchScope > 0) Program().CurrentFolder = EntryFolder(entry, state, searchResult);
  std::string title;
  LeagueHeaderInfo(StripFileExt(entry.Field(kListFile)), state.OldFileType, title);
  p.OldFileType = state.OldFileType;
  p.Directory = Program().CurrentFolder;
  if (title.empty() || title[0] == '.') return p;
  p.Readable = true;

  const TLeagueRules& r = Rules();
  p.LeagueName = r.Get(rules::LeagueName);
  p.BowlingDay = FormatDateTime("dddd", r.Get(rules::StartDate)) + "  " +
                 FormatDateTime("t", r.Get(rules::BowlingTime)) + "  Lanes " +
                 std::to_string(FirstLane()) + "-" + std::to_string(LastLane());
  p.LeagueType = std::to_string(r.Get(rules::NumTeams)) + " teams of  " +
                 std::to_string(r.Get(rules::BowlersPerTeam)) + " " +
                 SexTypeName(r.Get(rules::SexType));
  const std::uint8_t flags1 = r.Get(rules::LeagueFlags1);
  const std::uint16_t flags3 = r.Get(rules::LeagueFlags3);
  p.Type = (flags1 & 0x01) ? "Handicap" : "Scratch";
  if (flags3 & 0x08) p.Type += ", No-Tap";
  if (flags1 & 0x04) p.Type += ", Seniors";
  if (flags3 & 0x01) p.Type += ", Match-Play or UBL League";

  const std::int16_t week = r.Get(rules::CurrentWeek);
  const std::int16_t weeks = r.Get(rules::NumWeeks);
  const TWeekRec& weekRec =
      OpenLeague().Weeks[static_cast<std::size_t>(std::clamp<int>(week, 0, 100))];
  p.Week = "Week " + std::to_string(week) + " of " + std::to_string(weeks) + "  ---  " +
           ShortDate(weekRec.Get(week::WeekDate));
  if (week == 1) {
    p.Info = "First week of bowling";
  } else if (week == weeks) {
    p.Info = "Last week of the league";
    p.InfoBlinks = true;
  } else if (r.Get(rules::SplitStartsNextWeek) != 0) {
    p.Info = "Last week of the current split";
    p.InfoBlinks = true;
  } else if (r.Get(rules::SplitStartsThisWeek) != 0) {
    p.Info = "First week of a new split";
    p.InfoBlinks = true;
  }

  if (p.OldFileType) {
    p.Openings = "League must be copied & converted to open";
    return p;
  }
  p.Pres = OfficerLine(1, r.Get(rules::PresidentID));
  const std::int16_t sec = r.Get(rules::SecretaryID);
  const std::int16_t treas = r.Get(rules::TreasurerID);
  if (sec == treas) {
    p.Sec = OfficerLine(5, sec);
  } else {
    p.Sec = OfficerLine(3, sec);
    p.Treas = OfficerLine(4, treas);
  }
  p.Openings = LeagueOpeningsText();
  if (weekRec.Get(week::PositionRound) > 0) p.PositionRound = "Position Round this week";
  const std::uint8_t points = weekRec.Get(week::PointsKind);
  if (points == 0) p.Points = "No points awarded this week";
  if (points == 2) p.Points = "Double Points this week!";
  return p;
}

}  // namespace nrx
