#include "league/lifecycle/league_open.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/debug_trace.h"
#include "foundation/file_lock_state.h"
#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "foundation/password_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/save_guard.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/lane_schedule.h"
#include "league/files/league_change.h"
#include "league/files/league_file_check.h"
#include "league/files/league_files.h"
#include "league/files/league_settings.h"
#include "league/files/prebowl_file.h"
#include "league/files/team_file.h"
#include "league/files/week_file.h"
#include "league/lifecycle/brackets_port.h"
#include "league/lifecycle/command_guard.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/award_work_table.h"
#include "league/rosters/name_index.h"
#include "league/rosters/prebowl_list.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLeagueNameCap = 80;
constexpr std::uint16_t kVersionAlwaysAccepted = 1504;
constexpr std::uint16_t kConvertedBelow = 1500;
constexpr std::uint16_t kOldBelow = 1501;
constexpr int kScoringSystemKeepsSingles = 3;

bool Locked() {
  return FileLockState().LeagueLocked != 0;
}

bool IsNothing(const std::string& name) {
  std::string t = TrimBlanks(name);
  if (t.empty()) return true;
  std::transform(t.begin(), t.end(), t.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return t == "nothing";
}

// A league that fails to open is left neither named nor open, so that nothing later
// (a close, a recompute) writes the defaults in memory over its files.
std::int16_t Abandon(std::int16_t result) {
  CloseLeagueFiles();
  ClearOpenLeague();
  return result;
}

void ResetLeagueTables() {
  WeekComputationPort().ClearStandingsRows();
  ClearNameIndex();
  ClearPendingList();
  ClearBowlerWorkTable();
}

// A league is a stem in its folder: a name that is a path of its own (a separator, an
// absolute path, "..") would open and write files outside the league folder.
bool NameLeavesFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos ||
         name == "." || name == "..";
}

bool AskYesNo(const std::string& message, int kind) {
  return ShowDialog(message, kind, kBtnYes | kBtnNo) == kResultYes;
}

void RepairOpenedRules() {
  TLeagueRules& r = Rules();
  const std::int16_t week = r.Get(rules::CurrentWeek);
  const std::uint8_t o856 = r.Get(rules::Option856);
  if (o856 > week || o856 < 1) r.Set(rules::Option856, std::uint8_t{1});
  // An officer ID equal to NextBowlerID stays, as it always has.
  const std::int16_t next = r.Get(rules::NextBowlerID);
  for (auto f :
       {rules::PresidentID, rules::VicePresidentID, rules::SecretaryID, rules::TreasurerID})
    if (r.Get(f) > next) r.Set(f, std::int16_t{0});
  if (Program().LeagueDefaults.ScoringSystem == 0) r.Set(rules::Value5219, std::int16_t{0});
  if (r.Get(rules::YouthAwardOffice) > 2) r.Set(rules::YouthAwardOffice, std::uint8_t{2});
  if (r.Get(rules::NumBowlerDivisions) < 1) r.Set(rules::NumBowlerDivisions, std::uint16_t{1});
  if (r.Get(rules::NumTeamDivisions) < 1) r.Set(rules::NumTeamDivisions, std::uint16_t{1});

  auto fold = [&](std::size_t off, int base) {
    r.bytes[off] = static_cast<std::uint8_t>(FoldStyleNumber(r.bytes[off], base));
  };
  fold(3351, 41);
  for (std::size_t off : {3366, 3368, 3364, 3370, 3417, 3360, 3362}) fold(off, 1);
  for (std::size_t off = 3394; off <= 3410; ++off) fold(off, 1);
  for (std::size_t off = 3412; off <= 3414; ++off) fold(off, 1);
  const std::uint8_t o3411 = r.Get(rules::Option3411);
  if (o3411 < 41 || o3411 > 80) r.Set(rules::Option3411, std::uint8_t{80});

  const double ending = r.Get(rules::EndingTime);
  if (ending < 0.0 || ending > 1.0)
    r.Set(rules::EndingTime, r.Get(rules::BowlingTime) + 2.5 / 24.0);
}

void RepairAbsentRules() {
  TLeagueRules& r = Rules();
  const std::uint8_t rule = r.Get(rules::AbsentWinRule);
  if (rule > 2) {
    r.Set(rules::AbsentEarns, std::uint8_t{1});
    r.Set(rules::AbsentWinRule, std::uint8_t{0});
  } else if (rule != 0) {
    r.Set(rules::AbsentEarns, std::uint8_t{0});
  }
}

void FinishOpenedRules(bool create) {
  TLeagueRules& r = Rules();
  r.Set(rules::NeedsRecompute, static_cast<std::uint8_t>(create ? 0 : 255));
  if (r.Get(rules::NumTeamDivisions) == 1) r.Set(rules::DivisionSchedule, std::uint8_t{0});
  r.Set(rules::AwardProgram, std::uint8_t{1});
  if (r.Get(rules::EarlyHdcpAverage) > 2)
    r.Set(rules::EarlyHdcpAverage,
          static_cast<std::uint8_t>(r.Get(rules::BookOrEntering) == 1 ? 2 : 1));
  if (Program().LeagueDefaults.ScoringSystem != kScoringSystemKeepsSingles)
    r.Set(rules::LeagueFlags2, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags2) & ~1u));
  const std::uint8_t o841 = r.Get(rules::Option841);
  if (o841 < 1 || o841 > 5) r.Set(rules::Option841, std::uint8_t{1});
  r.Set(rules::VersionLastUsed, ProgramDataVersion);
  r.Set(rules::VersionLowest, std::min(r.Get(rules::VersionLowest), ProgramDataVersion));
  r.Set(rules::VersionHighest, std::max(r.Get(rules::VersionHighest), ProgramDataVersion));
}

void FinishOpenedTexts() {
  TLeagueRules& r = Rules();
  if (r.Get(rules::Option3501) > 3) r.Set(rules::Option3501, std::uint8_t{0});
  if (r.bytes[rules::ScoringCode.off] < 'A') {
    const std::uint8_t zzz[] = {'z', 'z', 'z'};
    r.Set(rules::ScoringCode, zzz);
  }
}

// Steps 10 to 22 of an open: the rules, the schedule, the teams, the bowlers. 0, or the
// result to return.
std::int16_t ReadOpenedLeague(bool askPassword) {
  TLeagueRules& r = Rules();
  const std::int16_t read = Read_Rules(r);
  if (read == 0) {
    std::string name = r.Get(rules::LeagueName);
    FilterPrintable(name, rules::LeagueName.cap, true, 2);
    r.Set(rules::LeagueName, name);
    zqRead_League_INIfile();
  }
  if (read == -99 || Locked()) return Abandon(-99);
  if (read != 0) {
    ShowInfo("Error reading rules file  " + OpenLeague().LeaguePath.string());
    return Abandon(read);
  }

  for (auto f : {rules::VersionLowest, rules::VersionHighest, rules::VersionCreated})
    if (r.Get(f) == 0) r.Set(f, r.Get(rules::VersionLastUsed));
  if (CheckLeagueFileVersion(ProgramDataVersion, r.Get(rules::VersionLastUsed),
                             r.Get(rules::VersionLowest), r.Get(rules::VersionHighest),
                             kConvertedBelow, kOldBelow))
    return Abandon(-99);

  if (r.Get(rules::Option857Marker) != 127) r.Set(rules::Option856, r.Get(rules::Option857Marker));
  r.Set(rules::Option857Marker, std::uint8_t{127});

  if (askPassword) {
    if (r.bytes[rules::LeaguePassword.off] > rules::LeaguePassword.cap)
      r.Set(rules::LeaguePassword, "");
    const std::string password = r.Get(rules::LeaguePassword);
    if (!TrimBlanks(password).empty() &&
        AskLeaguePassword(password, r.Get(rules::PasswordHint)) == kPasswordRefused)
      return Abandon(-1);
  }

  // Before anything reads a team or a bowler: those reads may write (new teams past the
  // end, vacancies), and the close writes the schedule.
  if (!LeagueFilesWhole()) return Abandon(-99);
  // Before anything checks an officer or a roster against the counter.
  if (!DeriveNextBowlerID()) return Abandon(-99);

  RepairOpenedRules();

  if (Read_Lanes(LeagueFileName(".nxl"), false) != 0) {
    if (Locked()) return Abandon(-99);
    LoadLaneSchedule(1);
  }
  CheckWeekDates();
  RulesDerived().NumPairs = static_cast<std::int16_t>(r.Get(rules::NumTeams) / 2);
  WeekComputationPort().ReadAllTeamNames();
  if (Locked()) return Abandon(-99);

  RepairAbsentRules();

  WeekComputationPort().LoadPrebowlList(r.Get(rules::CurrentWeek), true);
  WeekComputationPort().BuildAlphaList();
  if (Locked()) return Abandon(-99);
  TeamSides().RecomputeOnRead = true;
  LoadReportDefs();
  if (Locked()) return Abandon(-99);
  CreateMessageFile(1);

  if (TrimBlanks(r.Get(rules::FeeName1)).empty()) r.Set(rules::FeeName1, "Sponsor Fee");
  if (TrimBlanks(r.Get(rules::FeeName2)).empty()) r.Set(rules::FeeName2, "Optional Fee");
  if (Locked()) return Abandon(-99);
  WarnScoringImportProblems();
  return 0;
}

}  // namespace

TLeagueOpenState& LeagueOpenState() {
  static TLeagueOpenState state;
  return state;
}

int SetOpenLeague(const fs::path& folder, const std::string& name) {
  const std::string cut = name.substr(0, std::min(name.size(), kLeagueNameCap));
  const int prepared = PrepareLeagueFiles(folder, cut);
  if (prepared < 0) return prepared;
  TProgramGlobals& g = Program();
  LeagueOpenState().LeagueOpen = true;
  OpenLeague().LeaguePath = OpenLeague().Files.Stem;
  g.FontGraphicsStem = OpenLeague().LeaguePath;
  BracketsPort().LoadBrackets(OpenLeague().Files.Stem);
  return prepared;
}

void ClearOpenLeague() {
  CloseLeagueFiles();
  ResetLeagueFileNames();
  TProgramGlobals& g = Program();
  LeagueOpenState().LeagueOpen = false;
  g.CurrentFolder = g.ProgramFolder;
  OpenLeague().LeaguePath.clear();
  g.FontGraphicsStem = g.SystemFolder / "nrx2k4";
  TLeagueFileSet& f = OpenLeague().Files;
  f.LeagueName = "nothing";
  f.Folder.clear();
  f.Stem.clear();
  SetDefaultLeagueRules(Rules());
}

std::string DataVersionText(std::uint16_t version) {
  const unsigned minor = version % 100u;
  return std::to_string(version / 100u) + (minor < 10 ? ".0" : ".") + std::to_string(minor);
}

bool CheckLeagueFileVersion(std::uint16_t programVersion, std::uint16_t lastUsed,
                            std::uint16_t /*lowest*/, std::uint16_t highest,
                            std::uint16_t convertedBelow, std::uint16_t oldBelow) {
  if (lastUsed == programVersion || lastUsed == kVersionAlwaysAccepted) return false;
  const std::string used = DataVersionText(lastUsed);
  const std::string ours = DataVersionText(programVersion);
  if (lastUsed < convertedBelow) {
    ShowInfo("This file has been converted from version " + used +
             ". You should advance one week at a time to verify rules and results.");
    return false;
  }
  if (lastUsed > programVersion) {
    if (!AskYesNo("This league was last used with version " + used +
                      ", which is newer than this program (version " + ours +
                      "). Some of its settings may be lost.\r\n\r\nDo you wish to continue?",
                  kKindWarning))
      return true;
    return !AskYesNo("Are you sure you want to open this league with the older program?",
                     kKindWarning);
  }
  if (lastUsed < oldBelow)
    ShowDialog("This league comes from an early release of version " + used +
                   ". Check its rules before you enter scores.",
               kKindWarning, kBtnOk);
  if (lastUsed < highest) {
    if (!AskYesNo("This league has already been used with version " + DataVersionText(highest) +
                      ", but was last used with version " + used +
                      ". Its results may not match.\r\n\r\nDo you wish to continue?",
                  kKindMajorProblem))
      return true;
    return !AskYesNo("Are you sure you want to open this league?", kKindWarning);
  }
  return !AskYesNo("This league was last used with version " + used +
                       " and will be updated to version " + ours +
                       ".\r\n\r\nDo you wish to continue?",
                   kKindQuestion);
}

void WarnScoringImportProblems() {
  std::vector<std::string> warnings;
  warnings.swap(LeagueOpenState().ScoringImportWarnings);
  for (const std::string& w : warnings) ShowDialog(w, kKindWarning, kBtnOk);
}

void OnLeagueOpened() {}

namespace {

std::int16_t OpenLeagueSteps(const fs::path& folder, const std::string& name, bool create,
                             bool askPassword) {
  TLeagueOpenState& state = LeagueOpenState();
  TProgramGlobals& g = Program();
  state.LeagueClosedFlag = false;
  FileLockState().LeagueLocked = 0;
  DrawDialogIconSet();
  ResetLeagueTables();
  ResetTeamNameTable();

  if (name.size() > 8 && g.LeagueDefaults.ScoringSystem != 0)
    ShowInfo(
        "The length of the filename is over 8 characters. The scoring system does not support "
        "this. You will need to copy && rename this league before using the automatic scoring "
        "functions.");

  if (!folder.empty()) g.CurrentFolder = folder;
  const fs::path leagueFolder = folder.empty() ? g.CurrentFolder : folder;
  SetReportUploadLeague(name.substr(0, std::min(name.size(), kLeagueNameCap)), leagueFolder);

  DebugTrace("Open_League " + (leagueFolder / name).string());

  if (IsNothing(name)) {
    ShowInfo("Blank filename encountered:" + name);
    return 99;
  }

  if (NameLeavesFolder(name)) {
    ShowInfo("The league name \"" + name +
             "\" cannot be opened: a league name is a file name in the league folder.");
    return Abandon(-1);
  }

  if (SetOpenLeague(leagueFolder, name) < 0) return Abandon(-99);
  // A change the program was killed in the middle of is undone before anything is read.
  if (!create) {
    const int recovered = RecoverLeagueChange();
    if (recovered == -99) {
      ShowDialog(
          "This league is being changed by another copy of the program right now. Open it "
          "again when that change is done.",
          kKindWarning, kBtnOk);
      return Abandon(-99);
    }
    if (recovered < 0) return Abandon(-99);
    // The brackets were read before the interrupted change was put back.
    if (recovered > 0) BracketsPort().LoadBrackets(OpenLeague().Files.Stem);
  }

  if (create) {
    SetDefaultLeagueRules(Rules());
    if (const std::int16_t status = WriteLeagueRules(); status != 0) {
      ShowInfo("Error creating rules file");
      return Abandon(status);
    }
  } else if (const std::int16_t result = ReadOpenedLeague(askPassword); result != 0) {
    return result;
  }

  if (Locked()) return Abandon(-99);
  FinishOpenedRules(create);
  if (!create) RecomputeLeagueIfChanged();
  FinishOpenedTexts();

  OnLeagueOpened();
  AwardsPort().LoadAndSaveAllAwards();
  ComputeScheduleTeamRange();
  g.HelpFile = g.ProgramFolder / "help" / "help.hlp";
  DebugTrace("Open_League END " + OpenLeague().LeaguePath.string());
  // A league linked to the shared bowler database is brought up to date.
  BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueOpened);
  LeagueClosingPort().LeagueOpenedForClose();
  return 0;
}

void CloseLeagueSteps() {
  DebugTrace("Close_League " + OpenLeague().LeaguePath.string());
  TLeagueChange change;
  RecomputeLeagueIfChanged();
  // pending changes to the shared database
  BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueClosing);
  // the subsystems' own work on a closing league (the line-up for the lanes)
  if (!Locked()) LeagueClosingPort().LeagueClosing();
  bool saved = WriteLeagueRules() == 0;
  if (!Locked()) saved = SavePrebowlList() == 0 && saved;
  if (!Locked()) saved = WriteLanes() == 0 && saved;
  if (!Locked()) zqWrite_League_INIfile();
  if (!Locked()) saved = BracketsPort().SaveBrackets(OpenLeague().Files.Stem) && saved;
  if (!Locked() && change.Commit() != 0) saved = false;
  CloseLeagueFiles();
  CloseLeagueMemoFile();
  // A report may have left money files open: none stays locked past the league.
  FinancePort().CloseFinanceFiles();
  // The closed league's money is not the next league's.
  FinancePort().ResetTreasuryFiles();
  if (Locked()) return;
  LeagueOpenState().LeagueClosedFlag = saved;
}

}  // namespace

// A fault while the league's files are read leaves it unopened (the guard drops it),
// and the -99 of an unreadable league.
std::int16_t Open_League(const fs::path& folder, const std::string& name, bool create,
                         bool askPassword) {
  return static_cast<std::int16_t>(
      RunCommandGuarded("Opening the league \"" + name + "\"", -99,
                        [&] { return OpenLeagueSteps(folder, name, create, askPassword); }));
}

namespace {

void CreateLeagueSteps() {
  TLeagueRules& r = Rules();
  ResetLeagueTables();
  LoadReportDefs();
  // The new league's files are made all or nothing, and what is set up here is on
  // them when it is done, not only in memory until the league is closed.
  TLeagueChange change;
  DebugTrace("Create_League " + OpenLeague().LeaguePath.string());
  const double now = Now();
  r.Set(rules::LeagueStartStamp, now);
  r.Set(rules::CreationStamp, now);

  TLeagueFileSet& f = OpenLeague().Files;
  RecFileInit(f.Rules, kRulesRecSize, LeagueFileName(".nxr"));
  RecFileInit(f.Teams, kTeamRecSize, LeagueFileName(".nxt"));
  RecFileInit(f.Bowlers, kBowlerRecSize, LeagueFileName(".nxb"));
  RecFileInit(f.Weeks, kWeekRecSizeOld, LeagueFileName(".nxl"));
  RecFileInit(f.PreBowl, kPreBowlRecSize, LeagueFileName(".nxp"));

  r.Set(rules::NextBowlerID, std::int16_t{0});
  CreateVacantBowler(1, 0, 0, ' ');
  const int teams = r.Get(rules::NumTeams);
  if (teams > 0)
    for (int n = 0; n <= teams + 20; ++n) InitNewTeam(1, n);

  LoadLaneSchedule(1);
  WriteLeagueRules();
  RecFileClose(f.Teams);
  RecFileClose(f.Bowlers);
  RecFileClose(f.Weeks);

  WeekComputationPort().BuildAlphaList();
  CreateMessageFile(1);
  std::error_code ec;
  fs::remove(FindPathNoCase(LeagueFileName(".AWD")), ec);

  const bool handicap = (r.Get(rules::LeagueFlags1) & 1) != 0;
  r.Set(rules::Option3413, static_cast<std::uint8_t>(handicap ? 112 : 108));
  r.Set(rules::Option3414, static_cast<std::uint8_t>(handicap ? 1 : 2));
  r.Set(rules::Option3411, static_cast<std::uint8_t>(handicap ? 70 : 71));

  r.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  BracketsPort().ResetBracketFile();
  if (WriteLeagueRules() == 0 && WriteLanes() == 0 &&
      BracketsPort().SaveBrackets(OpenLeague().Files.Stem))
    change.Commit();
}

}  // namespace

void Create_League() {
  RunCommandGuarded("Creating the league \"" + OpenLeague().Files.LeagueName + "\"", 0, [] {
    CreateLeagueSteps();
    return 0;
  });
}

void Close_League() {
  if (IsNothing(OpenLeague().Files.LeagueName)) return;
  const std::string name = OpenLeague().Files.LeagueName;
  RunCommandGuarded("Saving the league \"" + name + "\"", 0, [] {
    CloseLeagueSteps();
    return 0;
  });
}

void Clear_Out_Everything() {
  OpenLeague().Files.LeagueName = "nothing";
  DebugTrace("Clear_Out_Everything");
  SetDefaultLeagueRules(Rules());
  ResetLeagueTables();
  // The report engine's title and heading lines are emptied here once it exists.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 0; slot <= kRosterSlots; ++slot) ClearBowler(SlotBowler(side, slot));
}

void RecomputeLeagueIfChanged() {
  TLeagueRules& r = Rules();
  RefreshRulesDerived(r);
  if (LeagueOpenState().LeagueOpen && !IsNothing(OpenLeague().Files.LeagueName) &&
      r.Get(rules::NeedsRecompute) != 0) {
    TLeagueChange change;
    // The passes read every team and bowler several times: each from the disk once.
    TRecordReadCache once;
    // The passes store team after team: the files stay open until they are done.
    TKeepFilesOpen open;
    RecFileReadAhead(OpenLeague().Files.Teams, 0, kOutOfRangeTeamRecord + 1);
    WeekComputationPort().ClearStandingsRows();
    r.Set(rules::RecomputedByProgram, std::uint8_t{1});
    // The week results clear the recompute flag before anything else, and no pass looks
    // at it. Cleared before the first pass, the rules stay as they are from it on, so
    // the bowler weeks it works out serve the passes after it. A fault undoes the change,
    // the flag with it.
    r.Set(rules::NeedsRecompute, std::uint8_t{0});
    const int week = r.Get(rules::CurrentWeek);
    TWeekComputationPort& c = WeekComputationPort();
    c.LoadPrebowlList(week, true);
    const bool teamsByPercent = r.Get(rules::TeamByPercent) != 0;
    {
      // The passes and the award run rewrite many team and bowler records, and read them
      // only as records: their writes wait for one journal flush instead of one each. A
      // write that could not be let go fails the commit, and the change is undone.
      THeldWrites held;
      c.ComputeLeagueWeek();
      c.RankTeamStandings(teamsByPercent);
      c.ComputeWeekResults();
      c.ComputeLeagueWeek();
      c.RankTeamStandings(teamsByPercent);
      c.RankBowlerLists(r.Get(rules::BowlerPointsByPercent) != 0);
      c.ComputeWeekResults();
      AwardsPort().LoadAwardFiles();
      AwardsPort().FindWeeklyAwards();
    }
    LeagueOpenState().LastComputedWeek = static_cast<std::int16_t>(week);
    change.Commit();
  }
  r.Set(rules::NeedsRecompute, std::uint8_t{0});
}

}  // namespace nrx
