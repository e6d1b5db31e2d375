#include "league/files/week_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/damaged_file.h"
#include "foundation/dates.h"
#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "league/files/close_league_files.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

constexpr int kStoredWeeks = 100;
constexpr int kPositions = 200;
constexpr std::int32_t kCenturyShift = 109571;  // days from 1 Jan 1600 to 30 Dec 1899
constexpr std::int32_t kDateWindow = 700;

int NumTeams() {
  return Rules().Get(rules::NumTeams);
}
int NumWeeks() {
  return Rules().Get(rules::NumWeeks);
}

std::filesystem::path WeekFilePath() {
  std::filesystem::path p = OpenLeague().LeaguePath;
  p += ".nxl";
  return p;
}

// 1 = Sunday .. 7 = Saturday; day 0 (30 Dec 1899) was a Saturday.
std::uint8_t DayOfWeekOf(double date) {
  // A date no calendar holds (a damaged rules file) counts as day 0.
  const std::int64_t day = DayNumberOf(date);
  return static_cast<std::uint8_t>(((day % 7) + 7 + 6) % 7 + 1);
}

std::int32_t Today() {
  return static_cast<std::int32_t>(std::floor(Now()));
}

void RepairOldWeek(TWeekRec& w, std::int32_t today) {
  const std::uint8_t kind = w.Get(week::PointsKind);
  if (kind > 3) w.Set(week::PointsKind, std::uint8_t{1});  // also a negative signed byte
  std::int32_t date = w.Get(week::WeekDate);
  if (date > today + kDateWindow) date -= kCenturyShift;
  if (date < today - kDateWindow) date += kCenturyShift;
  w.Set(week::WeekDate, date);
}

// Reads the older layout record by record into the first 412 bytes of each week.
int ConvertOldWeekFile(TRecordFile& file, const std::filesystem::path& fileName) {
  RecFileInit(file, week::OldSize, fileName);
  InitWeekTable(NumTeams());
  auto& weeks = OpenLeague().Weeks;
  const std::int32_t today = Today();
  int status = 0;
  for (int i = 0; i < kStoredWeeks; ++i) {
    TWeekRec& w = weeks[static_cast<std::size_t>(i)];
    std::uint8_t old[week::OldSize];
    std::memcpy(old, w.data(), week::OldSize);
    const int read = RecFileRead(file, old, i, 1);
    std::memcpy(w.data(), old, week::OldSize);
    RepairOldWeek(w, today);
    if (read != 0) {
      status = i >= NumTeams() ? 0 : read;
      break;
    }
  }
  RecFileClose(file);
  return status;
}

bool LooksLikeOldLayout(const std::filesystem::path& fileName) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(fileName, ec);
  return !ec && size < kStoredWeeks * TWeekRec::Size && size % week::OldSize == 0;
}

// Stores weeks 0..99; replace writes a new file renamed over the old one (used when an
// older file changes layout, so that a crash leaves one layout or the other).
int WriteWeeks(bool replace) {
  if (OpenLeague().LeaguePath.empty()) return -1;  // no league open: nothing to write to
  TRecordFile& file = OpenLeague().Files.Weeks;
  RecFileInit(file, TWeekRec::Size, WeekFilePath());
  const auto& weeks = OpenLeague().Weeks;
  int status;
  if (replace) {
    status = ReplaceRecordFile(file, weeks.data(), kStoredWeeks);
  } else {
    status = OpenOrCreateMissing(file);
    if (status == 0) status = RecFileWrite(file, weeks.data(), 0, kStoredWeeks);
  }
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return -1;
  }

  const int numWeeks = std::clamp(NumWeeks(), 0, kStoredWeeks - 1);
  int special = 0;
  for (int w = 1; w <= numWeeks; ++w)
    if (weeks[static_cast<std::size_t>(w)].Get(week::PositionRound) != 0) ++special;
  Rules().Set(rules::NumSpecialWeeks, static_cast<std::uint8_t>(special));
  Rules().Set(rules::LastWeekDate,
              static_cast<double>(weeks[static_cast<std::size_t>(numWeeks)].Get(week::WeekDate)));

  if (file.IsOpen && RecFileClose(file) != 0) status = -1;
  BuildSquadTable();
  return status;
}

}  // namespace

void InitWeekTable(int numTeams) {
  OpenLeague().Weeks.fill(NewWeekRecord(numTeams));
}

std::int16_t Read_Lanes(const std::filesystem::path& fileName, bool noRewrite) {
  TRecordFile& file = OpenLeague().Files.Weeks;
  RecFileInit(file, TWeekRec::Size, fileName);
  int status = RecFileOpen(file);
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return static_cast<std::int16_t>(status);
  }
  if (status != 0) {
    InitWeekTable(NumTeams());
    return static_cast<std::int16_t>(status);
  }
  auto& weeks = OpenLeague().Weeks;
  std::vector<TWeekRec> stored(kStoredWeeks);
  status = RecFileRead(file, stored.data(), 0, kStoredWeeks);
  RecFileClose(file);
  if (status == 0) {
    std::copy(stored.begin(), stored.end(), weeks.begin());
  } else if (LooksLikeOldLayout(fileName)) {
    status = ConvertOldWeekFile(file, fileName);
    // Only a file converted whole is replaced by the new layout.
    if (status == 0 && !noRewrite) status = WriteWeeks(true);
  } else {
    ReportDamagedFile(fileName);
  }
  for (int i = 0; i < kStoredWeeks; ++i) {
    TWeekRec& w = weeks[static_cast<std::size_t>(i)];
    if (w.Get(week::PositionRound) > 15) w.Set(week::PositionRound, std::uint8_t{1});
  }
  if (!noRewrite && status == 0) VerifyWeekPairings(Rules().Get(rules::CurrentWeek));
  BuildSquadTable();
  if (status != 0) InitWeekTable(NumTeams());
  return static_cast<std::int16_t>(status);
}

std::int16_t WriteLanes() {
  return static_cast<std::int16_t>(WriteWeeks(false));
}

void BuildLaneTable(int firstLane) {
  TLeagueRules& r = Rules();
  const int lanes = Program().CenterLanes;
  auto lane = [&](int i) { return r.Get(rules::LaneTable[static_cast<std::size_t>(i)]); };
  auto setLane = [&](int i, int v) {
    if (i >= 1 && i <= kPositions)
      r.Set(rules::LaneTable[static_cast<std::size_t>(i)], static_cast<std::uint8_t>(v));
  };
  setLane(1, std::min(lanes - 1, firstLane));
  for (int i = 1; i < kPositions; ++i) setLane(i + 1, lane(i) == lanes ? 1 : lane(i) + 1);

  const int teams = NumTeams();
  const int rounds = r.Get(rules::OpponentsPerWeek);
  if (rounds > 1 && r.Get(rules::DivisionSchedule) == 0) {
    for (int s = 1; s < rounds; ++s)
      for (int j = 1; j <= std::min(teams, kPositions); ++j) setLane(teams * s + j, lane(j));
  }
  if (r.Get(rules::DivisionSchedule) != 0) {
    const int divisions = std::max<int>(r.Get(rules::NumTeamDivisions), 1);
    const int per = kPositions / divisions;
    int base = 0;
    for (int d = 1; d < divisions && d < static_cast<int>(rules::TeamDivisionSizes.count); ++d) {
      base += r.Get(rules::TeamDivisionSizes[static_cast<std::size_t>(d)]);
      for (int j = 1; j <= per; ++j) setLane(d * per + j, (base + j + lane(1) - 1) & 0xFF);
    }
  }
}

void BuildSquadTable() {
  TLeagueRules& r = Rules();
  const int lanes = Program().CenterLanes;
  // Also built for a league's header in the league list, whose rules are not repaired:
  // the lane table's positions bound a hostile team count.
  const int teams = std::min(NumTeams(), kPositions);
  const std::uint8_t dow = DayOfWeekOf(r.Get(rules::StartDate));
  auto cap = [&](int v) { return static_cast<std::uint8_t>(std::min(v, lanes) & 0xFF); };

  r.Set(rules::NumSquads, std::uint8_t{1});
  r.Set(squad::Number(0), std::uint8_t{1});
  r.Set(squad::StartTime(0), r.Get(rules::BowlingTime));
  r.Set(squad::DayOfWeek(0), dow);
  r.Set(squad::LanesUsed(0), cap(teams));
  r.Set(squad::Name(0), "Squad 1");
  std::memcpy(r.data() + squad::Number(1).off, r.data() + squad::Number(0).off, squad::kEntrySize);
  r.Set(squad::LanesUsed(1), std::uint8_t{2});

  int count = 1;
  if (teams > 2) {
    const int pairs = teams / 2;
    for (int a = 2; a <= pairs; ++a) {
      const int k = 2 * a - 1;
      auto lane = [&](int i) { return r.Get(rules::LaneTable[static_cast<std::size_t>(i)]); };
      if (lane(k) < lane(k - 2) && count + 1 < static_cast<int>(squad::kCount)) {
        ++count;
        const auto e = static_cast<std::size_t>(count);
        r.Set(squad::Number(e), static_cast<std::uint8_t>(k));
        r.Set(squad::LanesUsed(e), std::uint8_t{0});
        r.Set(squad::StartTime(e), r.Get(squad::StartTime(e - 1)) + 1.0 / 12.0);
        r.Set(squad::DayOfWeek(e), dow);
      }
      const auto e = static_cast<std::size_t>(count);
      r.Set(squad::LanesUsed(e), cap(r.Get(squad::LanesUsed(e)) + 2));
    }
  }
  r.Set(rules::NumSquads, static_cast<std::uint8_t>(count));
  if (count < 2) r.Set(squad::LanesUsed(1), r.Get(squad::LanesUsed(0)));
}

void VerifyWeekPairings(int week) {
  if (week < 0 || week >= kStoredWeeks) week = 1;
  TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(week)];
  const int count = std::min<int>(w.Get(week::WeekTeamCount), kPositions);
  std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
  bool corrected = false;
  for (int k = 1; k <= count; ++k) {
    const int team = w.Get(week::Pairing[static_cast<std::size_t>(k)]);
    if (team == 0 || team > count || seen[static_cast<std::size_t>(team)]) {
      if (team != 0) corrected = true;
      w.Set(week::Pairing[static_cast<std::size_t>(k)], std::uint8_t{0});
    } else {
      seen[static_cast<std::size_t>(team)] = true;
    }
  }
  int free = 1;
  for (int team = 1; team <= count; ++team) {
    if (seen[static_cast<std::size_t>(team)]) continue;
    while (w.Get(week::Pairing[static_cast<std::size_t>(free)]) != 0) ++free;
    w.Set(week::Pairing[static_cast<std::size_t>(free)], static_cast<std::uint8_t>(team));
    ShowInfo("Team #" + std::to_string(team) + " is missing from week " + std::to_string(week) +
             "'s lane assignments.");
    corrected = true;
  }
  if (corrected)
    ShowInfo(
        " ** Corrections were made ** But you must verify the lane assignments to insure results "
        "are correct!!!");
}

}  // namespace nrx
