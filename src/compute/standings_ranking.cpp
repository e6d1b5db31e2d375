#include "compute/standings_ranking.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/text_case.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

// The highest key a real birthday can have (31 December).
constexpr std::int16_t kLastDayKey = 12 * 31 + 31;

int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, kMaxTeamNumber);
}

// Bowler IDs 1..NextBowlerID - 1 are in use.
int LastBowlerID() {
  return std::clamp<int>(Rules().Get(rules::NextBowlerID) - 1, 0, kMaxBowlerID);
}

const TStandingRow& Row(int team) {
  return LeagueTables().Rows[static_cast<std::size_t>(std::clamp(team, 0, kMaxTeamNumber))];
}

const TBowlerSummary& Entry(int id) {
  return LeagueTables().Summary[static_cast<std::size_t>(std::clamp(id, 0, kMaxBowlerID))];
}

std::int32_t WeekDate(int weekNumber) {
  const auto& weeks = OpenLeague().Weeks;
  weekNumber = std::clamp<int>(weekNumber, 0, static_cast<int>(weeks.size()) - 1);
  return weeks[static_cast<std::size_t>(weekNumber)].Get(week::WeekDate);
}

// The first position 1..last whose key is at least `key`; -1 when none. Only bowlers
// with a birthday count: those without one sort last and mark nothing.
std::int32_t FirstKeyAtLeast(std::int16_t key) {
  const TBirthdayList& list = RankingTables().BirthdayList;
  if (key > kLastDayKey) return -1;
  for (int p = 1; p <= LastBowlerID(); ++p) {
    const std::int16_t k = list.Keys[static_cast<std::size_t>(p)];
    if (k > kLastDayKey) return -1;
    if (k >= key) return p;
  }
  return -1;
}

// Orders ids[0..count) by their bowlers' 16-bit key of column c, highest first, equal
// keys in the order they came in: two counting passes, over the low and then the high
// byte of the key turned round (highest key first), each keeping equal bytes in order.
void SortByWholeKey(std::int16_t* ids, int count, int c) {
  struct TKeyed {
    std::uint16_t Down;
    std::int16_t ID;
  };
  std::array<TKeyed, kMaxBowlerID> first{};
  std::array<TKeyed, kMaxBowlerID> second{};
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, kMaxBowlerID));
  for (std::size_t i = 0; i < n; ++i)
    first[i] = {static_cast<std::uint16_t>(32767 - Entry(ids[i]).Key(c)), ids[i]};
  auto pass = [n](const std::array<TKeyed, kMaxBowlerID>& from,
                  std::array<TKeyed, kMaxBowlerID>& to, int shift) {
    std::array<std::size_t, 257> start{};
    for (std::size_t i = 0; i < n; ++i) ++start[((from[i].Down >> shift) & 0xFFu) + 1];
    for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
    for (std::size_t i = 0; i < n; ++i) to[start[(from[i].Down >> shift) & 0xFFu]++] = from[i];
  };
  pass(first, second, 0);
  pass(second, first, 8);
  for (std::size_t i = 0; i < n; ++i) ids[i] = first[i].ID;
}

}  // namespace

TRankingTables& RankingTables() {
  static TRankingTables tables;
  return tables;
}

std::int16_t BirthdayKey(std::int32_t dayNumber) {
  if (dayNumber <= 0) return kNoBirthdayKey;
  const std::chrono::year_month_day d = DayNumberToDate(dayNumber);
  return static_cast<std::int16_t>(static_cast<unsigned>(d.month()) * 31 +
                                   static_cast<unsigned>(d.day()));
}

void SortTeamColumn(int c, bool byPercentage) {
  if (c < 1 || c > 10) return;
  auto& list = LeagueTables().TeamOrder[static_cast<std::size_t>(c - 1)];
  const auto key = static_cast<std::size_t>(c - 1);
  // Each team's keys are taken once, not at every comparison.
  struct TKeyed {
    std::int32_t Key;
    std::int32_t TieKey;
    float Percent;
    bool Bye;
    std::int16_t Team;
  };
  const auto n = static_cast<std::size_t>(TeamCount());
  std::vector<TKeyed> keyed(n);
  for (std::size_t p = 0; p < n; ++p) {
    const std::int16_t team = list[p + 1];
    const TStandingRow& row = Row(team);
    keyed[p] = {row.ColumnKey[key], c == 9 ? row.SeasonSortKey : row.ReportSortKey, row.WinPercent,
                row.ByeOrDraw != 0, team};
  }
  // "a before b": the order the exchange sort of the standings produces; stable, so
  // rows still equal keep the order they came in.
  auto before = [&](const TKeyed& a, const TKeyed& b) {
    if (c <= 8) {
      if (a.Bye) return false;
      return b.Bye || a.Key > b.Key;
    }
    if (byPercentage) {
      if (a.Percent != b.Percent) return a.Percent > b.Percent;
    } else if (a.Key != b.Key) {
      return a.Key > b.Key;
    }
    return a.TieKey > b.TieKey;
  };
  std::stable_sort(keyed.begin(), keyed.end(), before);
  for (std::size_t p = 0; p < n; ++p) list[p + 1] = keyed[p].Team;
}

void RankTeamStandings(bool byPercentage) {
  TLeagueTables& t = LeagueTables();
  const int n = TeamCount();
  // Column 10 starts from the previous ranking, so teams still equal keep that order.
  for (std::size_t c = 0; c < 9; ++c)
    for (int p = 1; p <= n; ++p)
      t.TeamOrder[c][static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
  for (int c = 1; c <= 10; ++c) SortTeamColumn(c, byPercentage);

  const bool byDivision = (Rules().Get(rules::DivisionFlags) & 0x01) != 0;
  for (int column = 9; column <= 10; ++column) {
    std::array<int, 17> next{};
    next.fill(1);
    const auto& list = t.TeamOrder[static_cast<std::size_t>(column - 1)];
    for (int p = 1; p <= n; ++p) {
      const int team = list[static_cast<std::size_t>(p)];
      if (team < 0 || team > kMaxTeamNumber) continue;
      TStandingRow& row = t.Rows[static_cast<std::size_t>(team)];
      const int d = byDivision ? std::clamp<int>(row.Division, 0, 16) : 1;
      const auto place = static_cast<std::uint8_t>(next[static_cast<std::size_t>(d)]++ & 0xFF);
      (column == 9 ? row.PlaceByColumn9 : row.PlaceByColumn10) = place;
    }
  }
}

void SortBowlerColumn(int c, bool byPercentage) {
  if (c == 16) {
    TBirthdayList& b = RankingTables().BirthdayList;
    const int count = b.IDs[0];
    std::array<std::pair<std::int16_t, std::int16_t>, 1001> pairs{};
    for (int p = 1; p <= count; ++p)
      pairs[static_cast<std::size_t>(p)] = {b.Keys[static_cast<std::size_t>(p)],
                                            b.IDs[static_cast<std::size_t>(p)]};
    std::stable_sort(pairs.begin() + 1, pairs.begin() + 1 + count,
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (int p = 1; p <= count; ++p) {
      b.Keys[static_cast<std::size_t>(p)] = pairs[static_cast<std::size_t>(p)].first;
      b.IDs[static_cast<std::size_t>(p)] = pairs[static_cast<std::size_t>(p)].second;
    }
    return;
  }
  if (c < 1 || c > 15) return;
  TBowlerOrderLists& lists = LeagueTables().BowlerOrder;
  auto& list = lists.Lists[static_cast<std::size_t>(c - 1)];
  const int count = std::clamp<int>(lists.Count, 0, kMaxBowlerID);
  if (c != 15 && !(c == 9 && byPercentage)) {
    SortByWholeKey(list.data() + 1, count, c);
    return;
  }
  // Each bowler's key is taken once, not at every comparison; a double holds every one
  // of them exactly, so the order is the keys' own.
  std::vector<std::pair<double, std::int16_t>> keyed(static_cast<std::size_t>(count));
  for (int p = 1; p <= count; ++p) {
    const std::int16_t id = list[static_cast<std::size_t>(p)];
    const TBowlerSummary& e = Entry(id);
    const double key = c == 15                  ? static_cast<double>(e.Average)
                       : c == 9 && byPercentage ? e.PointsPercent
                                                : static_cast<double>(e.Key(c));
    keyed[static_cast<std::size_t>(p - 1)] = {key, id};
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& x, const auto& y) { return x.first > y.first; });
  for (int p = 1; p <= count; ++p)
    list[static_cast<std::size_t>(p)] = keyed[static_cast<std::size_t>(p - 1)].second;
}

void RankBowlerLists(bool byPercentage) {
  TLeagueTables& t = LeagueTables();
  const int last = LastBowlerID();
  int count = 0;
  for (int id = 1; id <= last; ++id) {
    if (Entry(id).Excluded) continue;
    ++count;
    for (auto& list : t.BowlerOrder.Lists)
      list[static_cast<std::size_t>(count)] = static_cast<std::int16_t>(id);
  }
  t.BowlerOrder.Count = static_cast<std::int16_t>(count);

  TBirthdayList& b = RankingTables().BirthdayList;
  int listed = 0;
  {
    // Nothing between the reads changes a rule, and only the birthdays are looked at.
    TBowlerLookRun look(1, 1);
    for (int id = 1; id <= last; ++id) {
      if (Entry(id).Excluded) continue;
      const TNameIndexEntry* name = NameIndexEntry(id);
      if (name && UpperCaseEquals(name->FirstName, "VACANT")) continue;
      const TBowlerRec& read = look.Look(static_cast<std::int16_t>(id));
      ++listed;
      b.Keys[static_cast<std::size_t>(listed)] = BirthdayKey(read.Get(bowler::Birthday));
      b.IDs[static_cast<std::size_t>(listed)] = static_cast<std::int16_t>(id);
    }
  }
  for (int p = listed + 1; p <= kMaxBowlerID; ++p) {
    b.Keys[static_cast<std::size_t>(p)] = kBirthdayFillerKey;
    b.IDs[static_cast<std::size_t>(p)] = 0;
  }
  b.IDs[0] = static_cast<std::int16_t>(listed);

  for (int c = 1; c <= 16; ++c) SortBowlerColumn(c, byPercentage);
  FindSeasonBirthdayMarks();
  FindUpcomingBirthdays();
}

void FindSeasonBirthdayMarks() {
  const TLeagueRules& r = Rules();
  TBirthdayMarks& m = RankingTables().BirthdayMarks;
  m.SeasonStart = FirstKeyAtLeast(BirthdayKey(WeekDate(1)));
  m.CurrentWeek = FirstKeyAtLeast(BirthdayKey(WeekDate(r.Get(rules::CurrentWeek))));
  const std::int32_t lastDate = WeekDate(r.Get(rules::NumWeeks));
  m.SeasonEnd = FirstKeyAtLeast(BirthdayKey(lastDate > 0 ? lastDate + 6 : 0));
}

void FindUpcomingBirthdays() {
  const TLeagueRules& r = Rules();
  const int current = r.Get(rules::CurrentWeek);
  const int weeks = r.Get(rules::NumWeeks);
  const std::int32_t today = WeekDate(current);
  auto shifted = [](std::int32_t date, int days) { return date > 0 ? date + days : 0; };
  std::int16_t lo = 0;
  std::int16_t hi = 0;
  if (current == 1 || current == 2) {
    lo = BirthdayKey(shifted(today, -15));
    hi = BirthdayKey(WeekDate(current + 2));
  } else if (current == weeks || current == weeks - 1) {
    lo = BirthdayKey(WeekDate(current - 2));
    hi = BirthdayKey(shifted(today, 14));
  } else {
    lo = BirthdayKey(WeekDate(current - 2));
    hi = BirthdayKey(WeekDate(current + 2));
  }

  const TBirthdayList& list = RankingTables().BirthdayList;
  TBirthdayMarks& m = RankingTables().BirthdayMarks;
  m.WindowStart = m.WindowEnd = -1;
  const int last = LastBowlerID();
  auto key = [&](int p) { return list.Keys[static_cast<std::size_t>(p)]; };
  if (lo > kLastDayKey || hi > kLastDayKey) return;  // a week without a date

  if (lo <= hi) {
    for (int p = 1; p <= last; ++p) {
      if (m.WindowStart < 0 && key(p) >= lo && key(p) <= hi) m.WindowStart = p;
      if (m.WindowStart >= 0 && key(p) > hi) break;
      if (m.WindowStart >= 0) m.WindowEnd = p;
    }
    return;
  }
  // Over New Year: the late-December keys (lo..31 Dec) and then the January ones
  // (from 1 Jan up to hi) at the front of the sorted list.
  int firstLate = -1;
  int lastLate = -1;
  int lastEarly = -1;
  for (int p = 1; p <= last; ++p) {
    if (key(p) <= hi) lastEarly = p;
    if (key(p) >= lo && key(p) <= kLastDayKey) {
      if (firstLate < 0) firstLate = p;
      lastLate = p;
    }
  }
  m.WindowStart = firstLate >= 0 ? firstLate : (lastEarly >= 0 ? 1 : -1);
  m.WindowEnd = lastEarly >= 0 ? lastEarly : lastLate;
}

std::vector<std::int16_t> BirthdayWindowIDs() {
  const TBirthdayList& list = RankingTables().BirthdayList;
  const TBirthdayMarks& m = RankingTables().BirthdayMarks;
  std::vector<std::int16_t> ids;
  if (m.WindowStart < 1 || m.WindowEnd < 1) return ids;
  auto id = [&](int p) { return list.IDs[static_cast<std::size_t>(p)]; };
  if (m.WindowStart <= m.WindowEnd) {
    for (int p = m.WindowStart; p <= m.WindowEnd; ++p) ids.push_back(id(p));
    return ids;
  }
  const int count = list.IDs[0];
  for (int p = m.WindowStart; p <= count && list.Keys[static_cast<std::size_t>(p)] <= kLastDayKey;
       ++p)
    ids.push_back(id(p));
  for (int p = 1; p <= m.WindowEnd; ++p) ids.push_back(id(p));
  return ids;
}

}  // namespace nrx
