#include "compute/high_score_selection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "compute/league_tables.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

constexpr int kMaxPlaceHolders = 50;

int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, kMaxTeamNumber);
}

int BowlerCount() {
  return std::clamp<int>(LeagueTables().BowlerOrder.Count, 0, kMaxBowlerID);
}

TStandingRow& Row(int team) {
  return LeagueTables().Rows[static_cast<std::size_t>(std::clamp(team, 0, kMaxTeamNumber))];
}

TBowlerSummary& Entry(int id) {
  return LeagueTables().Summary[static_cast<std::size_t>(std::clamp(id, 0, kMaxBowlerID))];
}

int TeamAt(int column, int position) {
  return LeagueTables()
      .TeamOrder[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(position)];
}

int BowlerAt(int column, int position) {
  return LeagueTables()
      .BowlerOrder.Lists[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(position)];
}

double TeamKey(int team, int column) {
  return Row(team).ColumnKey[static_cast<std::size_t>(column - 1)];
}

bool TeamNotEligible(int team, int column) {
  return column <= 9 && Row(team).NotEligible[static_cast<std::size_t>(column - 1)] != 0;
}

double BowlerKey(int id, int column) {
  const TBowlerSummary& e = Entry(id);
  return column == 15 ? static_cast<double>(e.Average) : static_cast<double>(e.Key(column));
}

bool BowlerNotEligible(int id, int column) {
  return column <= 15 && Entry(id).NotEligible[static_cast<std::size_t>(column - 1)] != 0;
}

void SetBowlerMark(int id, int column, bool notEligible) {
  Entry(id).NotEligible[static_cast<std::size_t>(column - 1)] = notEligible ? 1 : 0;
}

bool PassesBowlerFilters(int id, int division, int sex) {
  const TBowlerSummary& e = Entry(id);
  return (division == 0 || e.Division == division) && (sex == 0 || e.SexClass == sex);
}

// Walks `length` list entries from the top and collects the holders of `place`:
// entries the filter refuses or whose key is 0 or below are passed over.
std::vector<int> FindAtPlace(int place, int tieRule, int length, const std::function<int(int)>& at,
                             const std::function<bool(int)>& accept,
                             const std::function<double(int)>& key) {
  std::vector<int> found;
  int current = 0;
  int walked = 0;
  bool first = true;
  double previous = 0;
  for (int p = 1; p <= length; ++p) {
    const int id = at(p);
    if (!accept(id) || key(id) <= 0) continue;
    ++walked;
    if (first || key(id) != previous) current = tieRule == 0 ? current + 1 : walked;
    first = false;
    previous = key(id);
    if (current > place) break;
    if (current == place && static_cast<int>(found.size()) < kMaxPlaceHolders) found.push_back(id);
  }
  return found;
}

std::vector<int> TeamsAtPlace(int place, int column, int division, int tieRule) {
  if (column < 1 || column > 10) return {};
  return FindAtPlace(
      place, tieRule, TeamCount(), [column](int p) { return TeamAt(column, p); },
      [column, division](int team) {
        return !TeamNotEligible(team, column) && (division == 0 || Row(team).Division == division);
      },
      [column](int team) { return TeamKey(team, column); });
}

std::vector<int> BowlersAtPlace(int place, int column, int division, int sex, int tieRule) {
  if (column < 1 || column > 15) return {};
  return FindAtPlace(
      place, tieRule, BowlerCount(), [column](int p) { return BowlerAt(column, p); },
      [column, division, sex](int id) {
        return !BowlerNotEligible(id, column) && PassesBowlerFilters(id, division, sex);
      },
      [column](int id) { return BowlerKey(id, column); });
}

// The priority work table of a setting: row k says winners in its first column become
// not eligible in its other columns (0 = none).
std::array<std::array<int, 4>, 4> PriorityTable(int setting, int raise) {
  std::array<std::array<int, 4>, 4> table{};
  const std::array<int, 4> t = AwardPriorityColumns(setting);
  if (t[0] == 0) return table;
  if (setting <= 6) {
    for (std::size_t k = 0; k < 4; ++k) {
      table[k][0] = t[k];
      std::size_t j = 1;
      for (std::size_t o = 0; o < 4; ++o)
        if (o != k) table[k][j++] = t[o];
    }
  } else {
    table[0] = {t[0], t[1], 0, 0};
    table[1] = {t[1], t[0], 0, 0};
    table[2] = {t[2], t[3], 0, 0};
    table[3] = {t[3], t[2], 0, 0};
  }
  for (auto& row : table)
    for (int& c : row)
      if (c) c += raise;
  return table;
}

std::int16_t ListValue(int column, double key) {
  if (!HighScoreColumnHasValue(column)) return 0;
  return static_cast<std::int16_t>(std::clamp(std::lround(key), -32768L, 32767L));
}

void EmptyList(THighScoreResultList& list) {
  list.IDs.fill(0);
  list.Values.fill(0);
}

int FillTeamList(THighScoreResultList& list, int c, int division, int count) {
  int filled = 0;
  bool any = false;
  double previous = 0;
  for (int p = 1; p <= TeamCount(); ++p) {
    const int team = TeamAt(c, p);
    if (division != 0 && Row(team).Division != division) continue;
    if (c != 9 && TeamNotEligible(team, c)) continue;
    const bool tied = any && TeamKey(team, c) == previous;
    if (filled + 1 > count && !tied) break;
    if (filled >= kHighScoreListLength) break;
    list.IDs[static_cast<std::size_t>(++filled)] = static_cast<std::int16_t>(team);
    list.Values[static_cast<std::size_t>(filled)] = ListValue(c, TeamKey(team, c));
    any = true;
    previous = TeamKey(team, c);
    if (c == 9 && filled > count) break;
  }
  return filled;
}

bool AcceptedStatus(int id, bool permanent, bool temporary, bool regulars) {
  switch (Entry(id).StatusClass) {
    case 1:
      return regulars;
    case 0:
      return temporary;
    case 5:
      return permanent;
    default:
      return false;
  }
}

int FillBowlerList(THighScoreResultList& list, int c, int count, int division, int sex,
                   bool permanent, bool temporary, bool regulars) {
  const int tieRule = Rules().Get(rules::BowlerTieRule);
  const int keyColumn = c == 16 ? 10 : c;
  const int listColumn = c == 16 ? 10 : c;
  int start = 1;
  int stop = BowlerCount() + 1;
  int step = 1;
  if (c == 16) {
    start = 0;
    for (int p = BowlerCount(); p >= 1; --p)
      if (BowlerKey(BowlerAt(listColumn, p), 10) >= -3000) {
        start = p;
        break;
      }
    stop = 0;
    step = -1;
  }
  int filled = 0;
  int walked = 0;
  int place = 0;
  bool any = false;
  double previous = 0;
  for (int p = start; p != stop && p >= 1; p += step) {
    const int id = BowlerAt(listColumn, p);
    if (!PassesBowlerFilters(id, division, sex)) continue;
    if (!AcceptedStatus(id, permanent, temporary, regulars)) continue;
    if (c != 16 && BowlerNotEligible(id, c)) continue;
    const double key = BowlerKey(id, keyColumn);
    const bool tied = any && key == previous;
    ++walked;
    if (c <= 8) {
      if (!tied) place = tieRule == 0 ? place + 1 : walked;
      if (!tied && place > count) break;
    } else if (filled >= count && !tied) {
      break;
    }
    if (filled < kHighScoreListLength) {
      list.IDs[static_cast<std::size_t>(++filled)] = static_cast<std::int16_t>(id);
      list.Values[static_cast<std::size_t>(filled)] = ListValue(c, key);
    }
    any = true;
    previous = key;
    if (c > 8 && filled > count) break;
  }
  return filled;
}

}  // namespace

THighScoreResultLists& HighScoreResultLists() {
  static THighScoreResultLists lists;
  return lists;
}

bool HighScoreColumnHasValue(int column) {
  return (column >= 1 && column <= 8) || (column >= 11 && column <= 14);
}

std::array<int, 4> AwardPriorityColumns(int setting) {
  static constexpr std::array<std::array<int, 4>, 11> kTable = {{
      {0, 0, 0, 0},  // "All awards: SG, SS, HG, HS"
      {3, 1, 4, 2},  // "One only: SS, SG, HS, HG"
      {1, 3, 2, 4},  // "One only: SG, SS, HG, HS"
      {4, 2, 3, 1},  // "One only: HS, HG, SS, SG"
      {2, 4, 1, 3},  // "One only: HG, HS, SG, SS"
      {3, 4, 1, 2},  // "One only: SS, HS, SG, HG"
      {4, 3, 2, 1},  // "One only: HS, SS, HG, SG"
      {3, 1, 4, 2},  // "One: HS, HG and one: SS, SG"
      {1, 3, 2, 4},  // "One: HG, HS and one: SG, SS"
      {3, 4, 1, 2},  // "One: SS, HS and one: SG, HG"
      {4, 3, 2, 1},  // "One: HS, SS and one: HG, SG"
  }};
  if (setting < 0 || setting > 10) return {0, 0, 0, 0};
  return kTable[static_cast<std::size_t>(setting)];
}

void ResetAwardEligibility() {
  TLeagueTables& t = LeagueTables();
  for (TStandingRow& row : t.Rows)
    for (std::size_t c = 0; c < 9; ++c) row.NotEligible[c] = row.ColumnKey[c] == 0 ? 1 : 0;

  const TLeagueRules& r = Rules();
  const int last = std::clamp<int>(r.Get(rules::NextBowlerID) - 1, -1, kMaxBowlerID);
  const int gamesNeeded = r.Get(rules::HighAverageGames);
  for (int id = 0; id <= last; ++id) {
    TBowlerSummary& e = Entry(id);
    const bool notLeague = e.NotLeagueAwardEligible != 0;
    for (int c : {1, 2, 3, 4, 9, 11, 12}) SetBowlerMark(id, c, notLeague || e.Key(c) == 0);
    for (int c = 5; c <= 8; ++c) SetBowlerMark(id, c, e.Key(c) == 0);
    // Without an established average there is no improvement to rank: such a bowler is
    // short of the games the most improved lists ask for.
    SetBowlerMark(id, 10, notLeague || e.Key(10) == kNoImprovement);
    SetBowlerMark(id, 13, false);
    SetBowlerMark(id, 14, false);
    SetBowlerMark(id, 15, notLeague || e.Average == 0 || e.Games < gamesNeeded);
  }
}

std::vector<int> FindTeamsAtPlace(int place, int column, int division) {
  return TeamsAtPlace(place, column, division, Rules().Get(rules::TeamTieRule) & 1);
}

std::vector<int> FindBowlersAtPlace(int place, int column, int division, int sex) {
  return BowlersAtPlace(place, column, division, sex, Rules().Get(rules::BowlerTieRule));
}

namespace {

void MarkPriority(int places, int setting, int raise,
                  const std::function<std::vector<int>(int place, int column)>& find,
                  const std::function<void(int id, int column)>& mark) {
  if (setting <= 0) return;
  const auto table = PriorityTable(setting, raise);
  if (table[0][0] == 0) return;
  for (int p = 1; p <= places; ++p)
    for (const auto& row : table)
      for (int id : find(p, row[0]))
        for (std::size_t k = 1; k < 4; ++k)
          if (row[k]) mark(id, row[k]);
}

// The weekly settings work on this week's columns 5..8.
void MarkTeams(int places, int setting, bool weekly, int tieRule, int division) {
  MarkPriority(
      places, setting, weekly ? 4 : 0,
      [division, tieRule](int place, int column) {
        return TeamsAtPlace(place, column, division, tieRule);
      },
      [](int team, int column) {
        Row(team).NotEligible[static_cast<std::size_t>(column - 1)] = 1;
      });
}

void MarkBowlers(int places, int setting, bool weekly, int tieRule, int division, int sex) {
  MarkPriority(
      places, setting, weekly ? 4 : 0,
      [division, sex, tieRule](int place, int column) {
        return BowlersAtPlace(place, column, division, sex, tieRule);
      },
      [](int id, int column) { SetBowlerMark(id, column, true); });
}

}  // namespace

void MarkTeamAwardPriority(int places, int setting, int tieRule, int division) {
  MarkTeams(places, setting, false, tieRule, division);
}

void MarkBowlerAwardPriority(int places, int setting, int tieRule, int division, int sex) {
  MarkBowlers(places, setting, false, tieRule, division, sex);
}

void ApplyTeamAwardPriority(int places, int division) {
  const TLeagueRules& r = Rules();
  const int tieRule = r.Get(rules::TeamTieRule) & 1;
  MarkTeams(places, r.Get(rules::TeamSeasonPriority), false, tieRule, division);
  MarkTeams(places, r.Get(rules::TeamWeeklyPriority), true, tieRule, division);
}

void ApplyBowlerAwardPriority(int places, int division, int sex) {
  const TLeagueRules& r = Rules();
  const int tieRule = r.Get(rules::BowlerTieRule);
  MarkBowlers(places, r.Get(rules::BowlerSeasonPriority), false, tieRule, division, sex);
  MarkBowlers(places, r.Get(rules::BowlerWeeklyPriority), true, tieRule, division, sex);
}

int FindNthEligibleBowler(int column, int n, int division, int sex) {
  if (column < 1 || column > 15 || n < 1) return -1;
  int seen = 0;
  for (int p = 1; p <= BowlerCount(); ++p) {
    const int id = BowlerAt(column, p);
    if (!PassesBowlerFilters(id, division, sex) || BowlerNotEligible(id, column)) continue;
    if (++seen == n) return id;
  }
  return -1;
}

// The exclusions only ever add marks: a bowler already not eligible in a column (no
// score there, or no league awards at all) stays so.
void ExcludeHighAverageBowler(int division, int sex) {
  const int id = FindNthEligibleBowler(15, 1, division, sex);
  if (id < 0) return;
  const TLeagueRules& r = Rules();
  if (r.Get(rules::HighAverageExcluded) != 0)
    for (int c : {1, 2, 3, 4, 11, 12}) SetBowlerMark(id, c, true);
  if (r.Get(rules::HighAverageNoMostImproved) != 0) SetBowlerMark(id, 10, true);
}

void ExcludeMostImprovedBowler(int division, int sex) {
  const int id = FindNthEligibleBowler(10, 1, division, sex);
  if (id < 0) return;
  if (Rules().Get(rules::MostImprovedExcluded) != 0)
    for (int c : {1, 2, 3, 4, 11, 12}) SetBowlerMark(id, c, true);
}

int SelectHighScoreEntries(int count, int division, int sex, int col1, int col2, int col3, int col4,
                           bool teams, std::uint8_t applyPriority, bool acceptPermanentSubs,
                           bool acceptTemporarySubs, bool acceptRegulars) {
  const TLeagueRules& r = Rules();
  ResetAwardEligibility();
  if (r.Get(rules::HighAverageExcluded) || r.Get(rules::HighAverageNoMostImproved))
    ExcludeHighAverageBowler(division, sex);
  if (r.Get(rules::MostImprovedExcluded)) ExcludeMostImprovedBowler(division, sex);

  std::array<int, 4> cols = {col1, col2, col3, col4};
  if (applyPriority > 0 && (col1 == 1 || col1 == 5)) {
    const bool weekly = col1 == 5;
    const int setting =
        teams ? r.Get(weekly ? rules::TeamWeeklyPriority : rules::TeamSeasonPriority)
              : r.Get(weekly ? rules::BowlerWeeklyPriority : rules::BowlerSeasonPriority);
    if (teams)
      MarkTeams(count * 4, setting, weekly, r.Get(rules::TeamTieRule) & 1, division);
    else
      MarkBowlers(count * 4, setting, weekly, r.Get(rules::BowlerTieRule), division, sex);
    const std::array<int, 4> t = AwardPriorityColumns(setting);
    if (t[0] != 0)
      for (std::size_t k = 0; k < 4; ++k) cols[k] = t[k] + (weekly ? 4 : 0);
  }

  int longest = 0;
  THighScoreResultLists& lists = HighScoreResultLists();
  for (std::size_t k = 0; k < 4; ++k) {
    const int c = cols[k];
    THighScoreResultList& list = lists[k];
    if (c == -1) EmptyList(list);
    if (c <= 0) continue;
    EmptyList(list);
    list.Column = static_cast<std::uint8_t>(c);
    list.Sex = static_cast<std::uint8_t>(sex);
    const int filled =
        teams ? (c <= 10 ? FillTeamList(list, c, division, count) : 0)
              : (c <= 16 ? FillBowlerList(list, c, count, division, sex, acceptPermanentSubs,
                                          acceptTemporarySubs, acceptRegulars)
                         : 0);
    longest = std::max(longest, filled);
  }
  return longest;
}

}  // namespace nrx
