#include "league/records/rules_record.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/dates.h"
#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/split_parts.h"
#include "league/records/standing_setups.h"
#include "league/records/treasury_header.h"

namespace nrx {

namespace {

constexpr std::uint16_t kCheckedLength = 8190;
constexpr std::uint32_t kBit17 = 0x20000;

template <class T>
void Fill(TLeagueRules& r, ArrayAt<T> a, T v) {
  for (std::size_t i = 0; i < a.count; ++i) r.Set(a[i], v);
}

std::int16_t FailLocked(std::string_view message, int code) {
  ShowDialog(std::string(message) + std::to_string(code), kKindSevereProblem, kBtnRats);
  FileLockState().LeagueLocked = 1;
  CloseLeagueFiles();
  return -99;
}

// A count that sizes or indexes the league's tables. Past what any league can hold it is
// not guessed at: the league is refused (as a locked one is) before anything is written.
struct TCountLimit {
  const char* what;  // "teams": "... has 201 teams ..."
  int value, lowest, highest;
};

std::string OutOfRangeText(const TCountLimit& c) {
  return "The league rules file\r\n" + LeagueFileName(".nxr").string() +
         "\r\nsays the league has " + std::to_string(c.value) + " " + c.what +
         ", but a league has " + std::to_string(c.lowest) + " to " + std::to_string(c.highest) +
         ". The league has not been opened, and its files have been left as they are.";
}

// Counts whose true value cannot be known from a wrong one. False, after the message,
// when one is out of range.
bool CountsInRange(const TLeagueRules& r) {
  const TCountLimit counts[] = {
      {"teams", r.Get(rules::NumTeams), 0, kLeagueMaxTeams},
      {"bowlers per team", r.Get(rules::BowlersPerTeam), 0, kLeagueMaxRoster},
      {"games a week", r.Get(rules::GamesPerWeek), 1, kLeagueMaxGames},
  };
  for (const TCountLimit& c : counts) {
    if (c.value >= c.lowest && c.value <= c.highest) continue;
    ShowDialog(OutOfRangeText(c), kKindSevereProblem, kBtnRats);
    return false;
  }
  return true;
}

// Counts whose every use already treats a value past the limit as the limit: stored so.
void BoundRepairableCounts(TLeagueRules& r) {
  for (auto f : {rules::NumTeamDivisions, rules::NumBowlerDivisions})
    if (r.Get(f) > kLeagueMaxDivisions) r.Set(f, static_cast<std::uint16_t>(kLeagueMaxDivisions));
  const std::uint8_t parts = r.Get(rules::SplitParts);
  if (parts < 1) r.Set(rules::SplitParts, std::uint8_t{1});
  if (parts > kLeagueMaxSplitParts)
    r.Set(rules::SplitParts, static_cast<std::uint8_t>(kLeagueMaxSplitParts));
}

void StoreDefaultTexts(TLeagueRules& r) {
  for (std::size_t i = 0; i < rules::TeamDivisionNames.count; ++i) {
    r.Set(rules::TeamDivisionNames[i], "Division" + std::to_string(i + 1));
    r.Set(rules::BowlerDivisionNames[i], "Division" + std::to_string(i + 1));
  }
  for (std::size_t i = 0; i < rules::SquadNames.count; ++i)
    r.Set(rules::SquadNames[i], "Squad " + std::to_string(i));
  for (std::size_t i = 0; i < rules::CenterNames.count; ++i)
    r.Set(rules::CenterNames[i], "Bowling Center " + std::to_string(i));
  for (std::size_t i = 0; i < rules::FundNames.count; ++i)
    r.Set(rules::FundNames[i], FundName(static_cast<int>(i)));
  auto slots = r.Mutable(rules::FeeSlots);
  for (std::size_t slot = 0; slot < 6; ++slot)
    InitFeeSlot(slots.subspan(slot * kFeeSlotSize, kFeeSlotSize), static_cast<int>(slot % 3 + 1),
                "");
}

void StoreDefaultTables(TLeagueRules& r) {
  for (std::size_t t = 0; t < rules::LaneTable.count; ++t)
    r.Set(rules::LaneTable[t], static_cast<std::uint8_t>(t));
  const std::int16_t maxScore = static_cast<std::int16_t>(r.Get(rules::MaxScore));
  for (std::size_t k = 0; k < 17; ++k) {
    r.Set(rules::DivisionRanges[2 * k], std::int16_t{0});
    r.Set(rules::DivisionRanges[2 * k + 1], maxScore);
    r.Set(rules::DivisionAdmission[5 * k], std::uint8_t{0});
    for (std::size_t c = 1; c < 5; ++c) r.Set(rules::DivisionAdmission[5 * k + c], std::uint8_t{1});
  }
  // 0, 1..20, 21, 21, 21, 22, 22, 22: reading repairs it into 1..21, 23, 24, 22, 25..31.
  for (std::size_t i = 1; i <= 20; ++i) r.Set(rules::ColumnOrder[i], static_cast<std::uint8_t>(i));
  for (std::size_t i = 21; i <= 23; ++i) r.Set(rules::ColumnOrder[i], std::uint8_t{21});
  for (std::size_t i = 24; i <= 26; ++i) r.Set(rules::ColumnOrder[i], std::uint8_t{22});
  for (std::size_t n = 1; n <= 10; ++n)
    r.Set(rules::Table5895[n - 1], static_cast<std::int16_t>(25 * n + 75));
  for (std::size_t n = 1; n <= 20; ++n)
    r.Set(rules::Table5917[n - 1], static_cast<std::int16_t>(25 * n + 375));
}

void StoreSheetDefaults(TLeagueRules& r) {
  const struct {
    std::size_t off;
    std::uint8_t value;
  } options[] = {{3351, 41}, {3352, 3},  {3353, 3},  {3354, 3}, {3355, 3}, {3360, 2},
                 {3362, 2},  {3369, 15}, {3370, 82}, {3376, 3}, {3377, 3}, {3378, 75}};
  for (const auto& o : options) r.Set(At<std::uint8_t>{o.off}, o.value);
  Fill(r, rules::StyleBytes, std::uint8_t{7});
  for (std::size_t off : {3396, 3397, 3398, 3400, 3401, 3403})
    r.Set(At<std::uint8_t>{off}, std::uint8_t{5});
}

void StoreConstants(TLeagueRules& r, TDateTime now) {
  r.Set(rules::CurrentWeek, std::int16_t{1});
  Fill(r, rules::SexClassSwitch, std::uint8_t{1});
  r.Set(rules::NumSexClasses, std::uint8_t{4});
  for (std::size_t c = 0; c < 4; ++c)
    r.Set(rules::SexClassList[c], static_cast<std::uint8_t>(c + 1));
  for (auto f :
       {rules::VersionLastUsed, rules::VersionCreated, rules::VersionHighest, rules::VersionLowest})
    r.Set(f, ProgramDataVersion);
  r.Set(rules::LeagueName, "The Name of the league");
  r.Set(rules::StartDate, now);
  r.Set(rules::LastWeekDate, now + 7.0);
  r.Set(rules::OpponentsPerWeek, std::uint8_t{1});
  r.Set(rules::NumTeams, std::uint16_t{4});
  r.Set(rules::HighestTeamNumber, std::uint16_t{4});
  r.Set(rules::HighestTeamRecord, std::uint16_t{4});
  r.Set(rules::GamesPerWeek, std::uint16_t{3});
  r.Set(rules::MaxScore, std::uint16_t{300});
  r.Set(rules::Option841, std::uint8_t{1});
  r.Set(rules::NextWeek, std::uint8_t{1});
  r.Set(rules::ProMinimumScore, std::int16_t{200});
  r.Set(rules::LeagueFlags2, std::uint8_t{0x0C});
  r.Set(rules::LeagueFlags5, std::uint8_t{0x08});
  r.Set(rules::PlannerBirthdays, std::uint8_t{1});
  r.Set(rules::Option856, std::uint8_t{1});
  r.Set(rules::Option857Marker, std::uint8_t{127});
  r.Set(rules::NumSquads, std::uint8_t{1});
  r.Set(rules::YouthAwardMailTo, std::uint8_t{5});
  r.Set(rules::AwardProgram, std::uint8_t{1});
  r.Set(rules::NumTeamDivisions, std::uint16_t{1});
  r.Set(rules::NumBowlerDivisions, std::uint16_t{1});
  r.Set(rules::DivisionFlags, std::uint8_t{63});
  r.Set(rules::SplitParts, std::uint8_t{1});
  r.Set(rules::CurrentSplitPart, std::uint8_t{1});
  r.Set(rules::SplitStartingPart, std::uint8_t{1});
  Fill(r, rules::SplitStartWeeks, std::uint8_t{1});
  r.Set(rules::SplitFlags, std::uint8_t{1});
  Fill(r, rules::HdcpPercent, std::int16_t{90});
  Fill(r, rules::HdcpBase, std::int16_t{200});
  Fill(r, rules::HdcpMax, std::int16_t{999});
  Fill(r, rules::ClassByte2454, std::uint8_t{3});
  Fill(r, rules::VacancyScore, std::int16_t{120});
  Fill(r, rules::DummyScore, std::int16_t{150});
  Fill(r, rules::AbsenteePins, std::int16_t{10});
  r.Set(rules::SameHdcpAllClasses, std::uint8_t{1});
  r.Set(rules::AverageDropLimitGames, std::int16_t{999});
  r.Set(rules::BookMethod, std::uint8_t{2});
  r.Set(rules::TeamHdcpMethod, std::uint8_t{1});
  r.Set(rules::TeamHdcpPercent, std::int16_t{90});
  r.Set(rules::TeamHdcpMax, std::int16_t{9999});
  r.Set(rules::TeamByPercent, std::uint8_t{255});
  Fill(r, rules::ClassStartAverage, std::int16_t{120});
  r.Set(rules::TeamTieRule, std::uint8_t{1});
  for (auto f : {rules::MatchByePins, rules::MatchVsAbsentPins, rules::MatchVsSubstitutePins,
                 rules::MatchForfeitPins})
    r.Set(f, std::int16_t{10});
  r.Set(rules::AbsentEarns, std::uint8_t{1});
  r.Set(rules::AbsentWinRule, std::uint8_t{2});
  r.Set(rules::HdcpScoresFromGame, std::int16_t{1});
  for (auto f : {rules::BowlerHdcpAwards, rules::BowlerScratchAwards, rules::ZeroHdcpIncluded,
                 rules::TeamScratchAwards, rules::TeamHdcpAwards, rules::TeamZeroHdcp})
    r.Set(f, std::uint8_t{255});
  r.Set(rules::EstablishGames, std::int16_t{21});
  r.Set(rules::BowlerTieRule, std::uint8_t{1});
  r.Set(rules::TeamHdcpWeeks, std::uint8_t{1});
  r.Set(rules::CurrentStandingSetup, std::uint8_t{1});
  r.Set(rules::SheetPaperLength, std::int16_t{11});
  r.Set(rules::Option3411, std::uint8_t{80});
  r.Set(rules::Option3412, std::uint8_t{30});
  r.Set(rules::Option3413, std::uint8_t{32});
  r.Set(rules::Option3414, std::uint8_t{9});
  r.Set(rules::Option3417, std::uint8_t{2});
  r.Set(rules::Option3418, std::uint8_t{1});
  r.Set(rules::TeamMaxAverage, std::int16_t{9999});
  const std::int16_t games[] = {175, 200, 225}, series[] = {550, 600, 650};
  for (std::size_t i = 0; i < 3; ++i) {
    r.Set(rules::GameCountThresholds[i], games[i]);
    r.Set(rules::SeriesCountThresholds[i], series[i]);
  }
  r.Set(rules::Option3754, std::uint8_t{1});
  const std::uint8_t ones[] = {1, 1};
  r.Set(rules::Option3783, ones);
  const std::uint8_t scoring[] = {77, 0, 1, 1, 1};
  r.Set(rules::ScoringOptions3845, scoring);
  const std::uint8_t zzz[] = {'z', 'z', 'z'};
  r.Set(rules::ScoringCode, zzz);
  r.Set(rules::FeeName1, "Sponsor Fee");
  r.Set(rules::FeeName2, "Optional Fee");
  r.Set(rules::HighAverageGames, std::uint8_t{21});
  r.Set(rules::YouthAwardOffice, std::uint8_t{2});
  Fill(r, rules::YouthQualifierRatio, std::uint8_t{5});
  r.Set(rules::CreationStamp, now);
  r.Set(rules::ByeTeamName, "BYE");
  r.Set(rules::LeagueStartStamp, now);
}

void StoreProgramSettings(TLeagueRules& r) {
  const auto& s = Program().LeagueDefaults;
  r.Set(rules::BowlingType, s.BowlingType);
  r.Set(rules::LaneCertification, s.LaneCertification);
  r.Set(rules::RecapType, s.RecapType);
  r.Set(rules::RecapSettings, s.RecapSettings);
  std::uint16_t sheet = r.Get(rules::SheetFlags);
  sheet = static_cast<std::uint16_t>(s.DefaultToBlack ? (sheet | 0x4) : (sheet & ~0x4));
  r.Set(rules::SheetFlags, sheet);
  r.Set(rules::PrintBlack, static_cast<std::uint8_t>(s.DefaultToBlack || s.NeverDoColor ? 1 : 0));
  r.Set(rules::ScoringOptionByte, s.ScoringOptionByte);
  auto flags7 = static_cast<std::uint32_t>(r.Get(rules::LeagueFlags7));
  flags7 = s.ScoringFlag17 ? (flags7 | kBit17) : (flags7 & ~kBit17);
  r.Set(rules::LeagueFlags7, static_cast<std::int32_t>(flags7));
}

// The standing setups are stored from the open league's record, so another record
// takes its place for the moment.
void StoreSetups(TLeagueRules& r) {
  TLeagueRules& global = OpenLeague().Rules;
  if (&r != &global) std::swap(r.bytes, global.bytes);
  StoreAllStandingSetups();
  if (&r != &global) std::swap(r.bytes, global.bytes);
}

// The in-memory league around a fresh rules record.
void ResetLeagueAroundRules() {
  InitWeekTable(4);
  ClearTreasuryHeader(Treasury().Header, true);
}

}  // namespace

std::uint16_t Checksum16(const std::uint8_t* data, std::uint16_t length) {
  std::uint32_t value = 0, carry = 0;
  for (std::uint16_t i = 0; i < length; ++i) {
    value = ((value ^ data[i]) + carry) * 2;
    carry = 0;
    if (value > 0xFFFF) {
      value &= 0xFFFF;
      carry = 11;
    }
  }
  return static_cast<std::uint16_t>(value);
}

void RepairPermutation(std::uint8_t* table, int count) {
  bool seen[32] = {};
  std::uint8_t* e = table;  // e[1..] are the entries
  for (int i = 1; i <= count; ++i) {
    std::uint8_t v = e[i];
    if (v == 0 || v > 31 || seen[v])
      e[i] = 0;
    else
      seen[v] = true;
  }
  int next = 1;
  for (int i = 1; i <= 31; ++i) {
    if (e[i] != 0) continue;
    while (next <= 31 && seen[next]) ++next;
    if (next > 31) break;
    e[i] = static_cast<std::uint8_t>(next);
    seen[next] = true;
  }
}

std::array<std::string, 201>& TeamNameTable() {
  return OpenLeague().TeamNames;
}

void ResetTeamNameTable() {
  auto& names = TeamNameTable();
  for (std::size_t t = 0; t < names.size(); ++t) names[t] = "Team " + std::to_string(t);
}

void DeriveSeason(TLeagueRules& r) {
  double start = r.Get(rules::StartDate);
  std::uint8_t season = 0;
  // Beyond the calendar the date helpers know the month is taken as unknown.
  if (std::isfinite(start) && std::fabs(start) < 3.0e6) {
    auto date = DayNumberToDate(static_cast<std::int32_t>(std::floor(start)));
    unsigned m = static_cast<unsigned>(date.month());
    if (m == 11 || m == 12 || m == 1)
      season = 1;
    else if (m >= 2 && m <= 4)
      season = 2;
    else if (m >= 5 && m <= 7)
      season = 3;
    else if (m >= 8 && m <= 10)
      season = 4;
  }
  r.Set(rules::Season, season);
}

void SetDefaultLeagueRules(TLeagueRules& r) {
  r.Clear();
  ResetTeamNameTable();
  StoreConstants(r, Now());
  StoreDefaultTexts(r);
  StoreDefaultTables(r);
  StoreSheetDefaults(r);
  StoreProgramSettings(r);
  r.Set(rules::LeagueFlags6, static_cast<std::uint16_t>(r.Get(rules::LeagueFlags6) | 0xC9));
  r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) | 0xB9));
  DeriveSeason(r);
  StoreSetups(r);
  RefreshRulesDerived(r);
  ResetLeagueAroundRules();
}

std::int16_t Read_Rules(TLeagueRules& r) {
  SetDefaultLeagueRules(r);
  if (NoLeagueOpen()) return -1;
  TRecordFile& file = OpenLeague().Files.Rules;
  if (int n = RecFileOpen(file); n != 0)
    return FailLocked("Unknown error attempting to open league rules file:  ", n);
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return -99;
  }
  int n = RecFileRead(file, r.data(), 0, 1);
  RecFileClose(file);
  if (n != 0) return FailLocked("Unknown error attempting to read the league rules file:  ", n);
  if (Checksum16(r.data(), kCheckedLength) != r.Get(rules::CheckWord))
    return FailLocked("CRC error reading the league rules file:  ", n);

  DeriveSexClasses(r);
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return -99;
  }

  // The counter counts record 0 too, so a full league of 999 bowlers holds 1000.
  if (r.Get(rules::NextBowlerID) > 1000) r.Set(rules::NextBowlerID, std::int16_t{1000});
  std::int16_t weeks = r.Get(rules::NumWeeks);
  if (weeks < 1 || weeks > 99) r.Set(rules::NumWeeks, weeks = 10);
  std::int16_t week = r.Get(rules::CurrentWeek);
  if (week < 1 || week > weeks) r.Set(rules::CurrentWeek, std::int16_t{1});
  std::uint8_t opponents = r.Get(rules::OpponentsPerWeek);
  if (opponents < 1 || opponents > r.Get(rules::GamesPerWeek))
    r.Set(rules::OpponentsPerWeek, std::uint8_t{1});
  r.Set(rules::TeamTieRule, static_cast<std::uint8_t>(r.Get(rules::TeamTieRule) & 1));
  r.Set(rules::SplitStartWeeks[0], std::uint8_t{1});
  std::int16_t teamMax = r.Get(rules::TeamMaxAverage);
  if (teamMax < 1 || teamMax <= r.Get(rules::TeamMinAverage))
    r.Set(rules::TeamMaxAverage, std::int16_t{9999});
  RepairPermutation(r.data() + rules::ColumnOrder.off, 31);
  if (r.Get(rules::LeagueStartStamp) == 0.0) r.Set(rules::LeagueStartStamp, Now());
  std::uint8_t byeLength = r.bytes[rules::ByeTeamName.off];
  if (byeLength < 3 || byeLength > 20) r.Set(rules::ByeTeamName, "BYE");
  if (r.Get(rules::CreationStamp) == 0.0)
    r.Set(rules::CreationStamp, r.Get(rules::LeagueStartStamp));
  if (r.Get(rules::BookMethod) != 0)
    r.Set(rules::BookGames, std::int16_t{0});
  else
    r.Set(rules::BookWeeks, std::uint8_t{0});
  BoundRepairableCounts(r);
  if (!CountsInRange(r)) {
    FileLockState().LeagueLocked = 1;
    CloseLeagueFiles();
    return -99;
  }

  RefreshSplitPart(r);
  DeriveSeason(r);
  RefreshRulesDerived(r);
  return 0;
}

std::int16_t WriteLeagueRules() {
  TOpenLeague& league = OpenLeague();
  TLeagueRules& r = league.Rules;
  RefreshRulesDerived(r);
  RefreshSplitPart(r);
  r.Set(rules::CheckWord, Checksum16(r.data(), kCheckedLength));

  TRecordFile& file = league.Files.Rules;
  RecFileInit(file, TLeagueRules::Size, LeagueFileName(".nxr"));
  // A rules file that exists but cannot be opened is left as it is, never emptied.
  int status = OpenOrCreateMissing(file);
  if (status == 0) {
    status = RecFileWrite(file, r.data(), 0, 1);
    RecFileClose(file);
  }
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return -99;
  }
  return static_cast<std::int16_t>(status);
}

}  // namespace nrx
