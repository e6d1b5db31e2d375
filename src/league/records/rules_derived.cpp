#include "league/records/rules_derived.h"

#include <fstream>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/sounds.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

std::int32_t BlockFor(std::uint8_t flags, int bit) {
  return (flags >> bit) & 1 ? 10 : 11;
}

bool SwitchOn(const TLeagueRules& r, int c) {
  return r.Get(rules::SexClassSwitch[static_cast<std::size_t>(c - 1)]) == 1;
}

void SetTable(std::array<std::int32_t, 8>& win, std::array<std::int32_t, 8>& tie,
              const TLeagueRules& r, ArrayAt<std::int16_t> points, int k) {
  for (std::size_t i = 0; i < 8; ++i) {
    win[i] = r.Get(points[i]) * 100 * k;
    tie[i] = r.Get(points[i]) * 50 * k;
  }
}

std::uint8_t AnyAbove0(const TLeagueRules& r, ArrayAt<std::int16_t> points) {
  for (std::size_t i = 0; i < 8; ++i)
    if (r.Get(points[i]) > 0) return 1;
  return 0;
}

}  // namespace

TRulesDerived& RulesDerived() {
  return OpenLeague().Derived;
}

void RefreshRulesDerived(TLeagueRules& r) {
  std::uint8_t split = r.Get(rules::SplitFlags);
  if (split & 0x01) {
    r.Set(rules::PointsBlockIndex, 10);
  } else {
    r.Set(rules::PointsBlockIndex, 11);
    r.Set(rules::SplitFlags, split = static_cast<std::uint8_t>(split | 0x40));
  }
  r.Set(rules::HighsBlockIndex, BlockFor(split, 4));
  r.Set(rules::PinsBlockIndex, BlockFor(split, 5));
  r.Set(rules::BowlerHighsBlockIndex, BlockFor(split, 3));
  r.Set(rules::BowlerPointsBlockIndex, BlockFor(split, 1));
  r.Set(rules::BowlerPinsBlockIndex, BlockFor(split, 2));

  TRulesDerived& d = RulesDerived();
  d.NumPairs = static_cast<std::int16_t>(r.Get(rules::NumTeams) / 2);

  // A week outside the table has no points.
  const int week = r.Get(rules::CurrentWeek);
  const auto& weeks = OpenLeague().Weeks;
  const int k = week >= 0 && week < static_cast<int>(weeks.size())
                    ? weeks[static_cast<std::size_t>(week)].Get(week::PointsKind)
                    : 0;
  const int kind = static_cast<std::int8_t>(k);
  TPointTables& p = d.PointTables;
  SetTable(p.GameWin, p.GameTie, r, rules::GamePoints, kind);
  SetTable(p.ScratchWin, p.ScratchTie, r, rules::ScratchPoints, kind);
  SetTable(p.MatchWin, p.MatchTie, r, rules::MatchGamePoints, kind);
  SetTable(p.MatchScratchWin, p.MatchScratchTie, r, rules::MatchScratchPoints, kind);
  r.Set(rules::MatchGamePointsUsed, AnyAbove0(r, rules::MatchGamePoints));
  r.Set(rules::MatchScratchPointsUsed, AnyAbove0(r, rules::MatchScratchPoints));
  p.MatchHighGameWin = r.Get(rules::MatchHighGamePoints) * 100 * kind;
  p.MatchHighGameTie = r.Get(rules::MatchHighGamePoints) * 50 * kind;
  p.HighGameWin = r.Get(rules::HighGamePoints) * 100 * kind;
  p.HighGameTie = r.Get(rules::HighGamePoints) * 50 * kind;
  p.PlaceGame = r.Get(rules::PlacePointsGame) * 100 * kind;
  p.PlaceSeries = r.Get(rules::PlacePointsSeries) * 100 * kind;
}

void DeriveSexClasses(TLeagueRules& r) {
  if (r.Get(rules::RecomputedByProgram) > 30) r.Set(rules::RecomputedByProgram, std::uint8_t{0});
  std::uint8_t sexType = 0, single = 0, count = 0;
  for (std::size_t i = 0; i < 4; ++i) r.Set(rules::SexClassList[i], std::uint8_t{0});
  for (int c = 1; c <= 4; ++c) {
    if (!SwitchOn(r, c)) continue;
    r.Set(rules::SexClassList[count], static_cast<std::uint8_t>(c));
    ++count;
    single = sexType = static_cast<std::uint8_t>(c);
  }
  const std::uint16_t perTeam = r.Get(rules::BowlersPerTeam);
  if (count < 2 || perTeam < 2) r.Set(rules::TeamSexRule, std::uint8_t{0});
  if (perTeam < 4 && r.Get(rules::TeamSexRule) == 2) r.Set(rules::TeamSexRule, std::uint8_t{1});
  if (count >= 2) {
    single = 0;
    if (count == 2) {
      bool adults = SwitchOn(r, 1) && SwitchOn(r, 2), youth = SwitchOn(r, 3) && SwitchOn(r, 4);
      sexType = adults ? 5 : youth ? 6 : 0;
    } else {
      sexType = 0;
    }
  } else if (count == 0) {
    for (std::size_t i = 0; i < 4; ++i) {
      r.Set(rules::SexClassSwitch[i], std::uint8_t{1});
      r.Set(rules::SexClassList[i], static_cast<std::uint8_t>(i + 1));
    }
    count = 4;
  }
  r.Set(rules::NumSexClasses, count);
  r.Set(rules::SingleSexClass, single);
  r.Set(rules::SexType, sexType);
  if (single != 0) r.Set(rules::SameHdcpAllClasses, std::uint8_t{1});

  const std::uint8_t places = static_cast<std::uint8_t>(perTeam & 0xFF);
  r.Set(rules::BowlersPerTeamCopy, places);
  const std::uint8_t rule = r.Get(rules::TeamSexRule);
  int total = 0;
  for (int c = 1; c <= 4; ++c) {
    std::uint8_t lo = 0, hi = 0;
    if (SwitchOn(r, c)) {
      lo = static_cast<std::uint8_t>(rule < perTeam ? rule : perTeam);
      hi = static_cast<std::uint8_t>(perTeam - lo);
    }
    r.Set(rules::TeamMinPerClass[static_cast<std::size_t>(c - 1)], lo);
    r.Set(rules::TeamMaxPerClass[static_cast<std::size_t>(c - 1)], hi);
    total += lo;
  }
  r.Set(rules::TeamMinTotal, static_cast<std::uint8_t>(total));
  SyncHandicapColumns(r);
}

void SyncHandicapColumns(TLeagueRules& r) {
  if (r.Get(rules::SameHdcpAllClasses) == 0) return;
  for (auto table :
       {rules::HdcpPercent, rules::HdcpBase, rules::HdcpNegPercent, rules::HdcpMax,
        rules::VacancyScore, rules::DummyScore, rules::AbsenteePins, rules::AbsenteePercent})
    for (std::size_t c = 2; c <= 4; ++c) r.Set(table[c], r.Get(table[1]));
}

void SetSanctionOrgFlags() {
  const TLeagueRules& r = OpenLeague().Rules;
  TRulesDerived& d = RulesDerived();
  const std::uint8_t flags1 = r.Get(rules::LeagueFlags1);
  d.SanctionOrg = {false, (flags1 & 0x08) != 0, (flags1 & 0x10) != 0, (flags1 & 0x20) != 0,
                   (r.Get(rules::LeagueFlags6) & 0x01) != 0};
  d.SanctionOrgCount = 0;
  for (int i = 1; i <= 4; ++i) d.SanctionOrgCount += d.SanctionOrg[static_cast<std::size_t>(i)];
}

int NthSanctionOrg(const TBowlerRec& bowler, int n) {
  int found = 0, seen = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    if (bowler.Get(bowler::SanctionFlags[k]) == 0) continue;
    found = static_cast<int>(k) + 1;
    if (++seen == n) break;
  }
  return found;
}

int EffectiveAwardKind(int kind, bool switch1, bool switch2) {
  if (switch1 && switch2) return kind;
  switch (kind) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
      return 7;
    case 2:
    case 4:
    case 8:
    case 10:
      return 8;
    default:
      return 0;
  }
}

bool CheckValueRange(int value, int low, int high) {
  if (value >= low && value <= high) return false;
  PlayWave(11, 10);
  ShowInfo("Error! Value must be between " + std::to_string(low) + " and " + std::to_string(high));
  return true;
}

std::int16_t BowlerHandicapById(std::int16_t id) {
  TBowlerRec b;
  if (read_any_bowler(id, b) != 0) return 0;
  return b.Get(bowler::GameHandicap[0]);
}

std::string ClassCountText(int sexClass, int count) {
  static const char* const kNames[6][2] = {
      {"NoSex", "NoSex"}, {"Man", "Men"},    {"Woman", "Women"},
      {"Boy", "Boys"},    {"Girl", "Girls"}, {"Cross-Dresser", "Sex-Not-Indicated"}};
  if (count == 0 || sexClass < 0 || sexClass > 5) return {};
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return " " + std::to_string(count) + " " + kNames[sexClass][count == 1 ? 0 : 1];
  NRX_GCC12_STRING_COPY_END;
}

std::string LeagueOpeningsText() {
  const TLeagueRules& r = OpenLeague().Rules;
  if (r.Get(rules::RecomputedByProgram) == 0) return "League not processed with current program";
  const int openings = r.Get(rules::LeagueCounters[0]);
  if (openings <= 0) return {};
  std::string text = "Openings: " + std::to_string(openings) + "  ";
  int minimums = 0;
  for (std::size_t c = 1; c <= 4; ++c) minimums += r.Get(rules::LeagueCounters[c]);
  if (minimums > 0) {
    text += "Must have: ";
    for (std::size_t c = 1; c <= 4; ++c)
      text += ClassCountText(static_cast<int>(c), r.Get(rules::LeagueCounters[c]));
  }
  return text;
}

int CreateMessageFile(int n) {
  if (n < 1 || n > 3) return -1;
  const fs::path path = LeagueFileName(".nm" + std::to_string(n));
  std::error_code ec;
  if (fs::exists(path, ec) || ec) {
    std::ifstream in(path, std::ios::binary);
    if (in && fs::is_regular_file(path, ec)) return 0;
    ReportDamagedFile(path);
    return -1;
  }
  // A length byte of 37: the text was stored with an end-of-file character the record
  // cannot hold, so readers take at most 36 characters.
  RecordImage<37> record;
  const std::string text = "Messages for the standing sheet!!!\r\n";
  record.bytes[0] = 37;
  std::copy(text.begin(), text.end(), record.bytes.begin() + 1);
  TRecordFile file;
  RecFileInit(file, 37, path);
  return ReplaceRecordFile(file, record.data(), 1);
}

std::string FormatIdNumber(std::string_view stored) {
  const auto first = stored.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  stored = stored.substr(first, stored.find_last_not_of(' ') - first + 1);
  if (stored == "--") return "";
  // Characters past the end of a short number count as empty.
  const auto part = [&](std::size_t from, std::size_t count) {
    return from < stored.size() ? std::string(stored.substr(from, count)) : std::string();
  };
  const bool dashed = stored.size() > 3 && stored[3] == '-';
  const std::string a = part(0, 3), b = part(dashed ? 4 : 3, 2), c = part(dashed ? 7 : 5, 4);
  if (Program().LeagueDefaults.UndashedIds) return a + b + c;
  return a + "-" + b + "-" + c;
}

std::string FormatIdNumber(int side, int slot) {
  return FormatIdNumber(SlotBowler(side, slot).Get(bowler::IdNumber));
}

}  // namespace nrx
