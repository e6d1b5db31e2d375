#include "compute/league_week.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "compute/bowler_week.h"
#include "compute/league_tables.h"
#include "compute/pair_handicap.h"
#include "compute/pair_work.h"
#include "compute/prebowl_entry.h"
#include "compute/standing_rows.h"
#include "compute/team_match.h"
#include "foundation/file_lock_state.h"
#include "foundation/text_case.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/team_file.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_lists.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

namespace {

template <class T>
constexpr At<T> InPendingNext(At<T> f) {
  return At<T>{bowler::PendingNext.off + f.off};
}

int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, kMaxTeamNumber);
}

int GamesPerWeek() {
  return std::clamp<int>(Rules().Get(rules::GamesPerWeek), 0, 6);
}

bool Locked(int result) {
  return result == -99 || FileLockState().LeagueLocked != 0;
}

bool IsByeOrDraw(const TTeamRec& t) {
  const char kind = t.Get(team::Kind);
  return kind == 'B' || kind == 'D';
}

// ----- first pass -----

// The league's counters as 16-bit sums, like the rules record holds them.
using TLeagueCounters = std::array<std::int16_t, 5>;

void AddLeagueCounters(const TTeamRec& t, TLeagueCounters& counters) {
  for (std::size_t i = 1; i <= 4; ++i)
    counters[i] = static_cast<std::int16_t>(counters[i] + t.Get(team::MinimumsLeft[i]));
  // The league's open places are its vacancies: the vacancy bowlers on the rosters. The
  // team's own count of open places leaves out every bowler whose class is not entered,
  // so a league of such bowlers would show all its places open.
  int vacancies = 0;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const TNameIndexEntry* e = NameIndexEntry(t.Get(team::RosterID[p]));
    if (e && t.Get(team::RosterID[p]) > 0 && UpperCaseEquals(e->FirstName, "VACANT")) ++vacancies;
  }
  counters[0] = static_cast<std::int16_t>(counters[0] + vacancies);
}

// Adds the week's place points into each team's week points and totals. False when
// the league became locked.
bool AddPlacePointsToTeams() {
  TLeagueRules& r = Rules();
  const TPointTables& points = RulesDerived().PointTables;
  for (int t = 1; t <= TeamCount(); ++t) {
    if (Locked(ReadTeam(1, t))) return false;
    TTeamRec& team = TeamSides()[1].Team;
    const std::int32_t pp = LeagueTables().Rows[static_cast<std::size_t>(t)].PlacePointsDoubled / 2;
    team.Set(team::WeekPointsWon, team.Get(team::WeekPointsWon) + pp);
    team.Set(team::WeekPointsLost, points.PlaceGame * GamesPerWeek() + points.PlaceSeries +
                                       team.Get(team::WeekPointsLost) - pp);
    AccumulateTeamTotals(1, r.Get(rules::CurrentSplitPart));
    if (Locked(WriteTeamIfChanged(1))) return false;
  }
  return true;
}

// The pair sums hold both teams' values: one team's is half of it.
void FinishPairGameSums(int pairs) {
  TPairGameSums& s = PairGameSums();
  const int games = GamesPerWeek();
  for (int i = 1; i <= std::min(pairs, 100); ++i) {
    const auto p = static_cast<std::size_t>(i);
    for (int g = 1; g <= games; ++g) {
      const auto row = static_cast<std::size_t>(g);
      s.Average[row][p] /= 2;
      s.Scratch[row][p] /= 2;
      s.Average[0][p] += s.Average[row][p];
      s.Scratch[0][p] += s.Scratch[row][p];
      s.OverAverage[row][p] = s.Scratch[row][p] - s.Average[row][p];
    }
    if (games > 0) {
      s.Average[0][p] /= games;
      s.Scratch[0][p] /= games;
    }
    s.OverAverage[0][p] = s.Scratch[0][p] - s.Average[0][p];
  }
}

// ----- second pass: next week's line-up -----

struct TNextLineup {
  std::array<std::int16_t, 13> IDs{};
  std::array<char, 13> Letters{};
  std::array<float, 13> Averages{};
  std::array<std::int16_t, 13> Handicaps{};
  int Count = 0;
};

// The average and handicap a bowler brings into next week; the exact average when its
// whole part is the stored average.
void TakeAverage(TBowlerLookRun& look, std::int16_t id, float& average, std::int16_t& handicap) {
  const TBowlerRec& b = look.Look(id);
  if (b.Get(bowler::IsPendingNext) == 1) {
    average = b.Get(InPendingNext(pending::GameAverage[0]));
    handicap = b.Get(InPendingNext(pending::GameHandicap[0]));
    return;
  }
  const std::int16_t whole = b.Get(bowler::CurrentAverage);
  const float exact = b.Get(bowler::CurrentAverageExact);
  average = std::trunc(exact) == static_cast<float>(whole) ? exact : static_cast<float>(whole);
  handicap = b.Get(bowler::CurrentHandicap);
}

// Moves entry n toward the front past the earlier entries the league's line-up order
// puts after it; equal averages keep their order.
void OrderByAverage(TNextLineup& l, int n) {
  const TLeagueRules& r = Rules();
  const int sort = r.Get(rules::LineupSort);
  if (sort == 0 || n <= 1 || (r.Get(rules::LeagueFlags3) & 0x01) == 0) return;
  auto after = [&](int earlier, int later) {
    const float a = l.Averages[static_cast<std::size_t>(earlier)];
    const float b = l.Averages[static_cast<std::size_t>(later)];
    return sort == 1 ? a > b : a < b;
  };
  for (int j = n; j > 1 && after(j - 1, j); --j) {
    const auto x = static_cast<std::size_t>(j);
    std::swap(l.IDs[x], l.IDs[x - 1]);
    std::swap(l.Letters[x], l.Letters[x - 1]);
    std::swap(l.Averages[x], l.Averages[x - 1]);
    std::swap(l.Handicaps[x], l.Handicaps[x - 1]);
  }
}

void Append(TBowlerLookRun& look, TNextLineup& l, std::int16_t id, char letter) {
  const auto c = static_cast<std::size_t>(++l.Count);
  l.IDs[c] = id;
  l.Letters[c] = letter;
  TakeAverage(look, id, l.Averages[c], l.Handicaps[c]);
  OrderByAverage(l, l.Count);
}

// The next of the team's bowlers on loan elsewhere comes back into the line-up.
void FillLineupFromLoanedOut(TBowlerLookRun& look, const TTeamRec& t, TNextLineup& l, int& k) {
  if (k > kRosterSlots || l.Count == kRosterSlots) return;
  const std::int16_t id = t.Get(team::LoanedOut[k]);
  if (id >= 1 && id <= Rules().Get(rules::NextBowlerID)) Append(look, l, id, ' ');
  ++k;
}

void StoreNextLineup(TTeamRec& t, const TNextLineup& l) {
  const int bowlers = std::clamp<int>(Rules().Get(rules::BowlersPerTeam), 0, kRosterSlots);
  std::int32_t average = 0;
  std::int32_t handicap = 0;
  for (int j = 1; j <= bowlers; ++j) {
    if (j > l.Count) continue;  // entries past the line-up count as 0
    average += static_cast<std::int32_t>(l.Averages[static_cast<std::size_t>(j)]);
    handicap += l.Handicaps[static_cast<std::size_t>(j)];
  }
  for (int j = 1; j <= kRosterSlots; ++j) {
    t.Set(team::NextLineupID[j], l.IDs[static_cast<std::size_t>(j)]);
    t.Set(team::NextLineupLetter[j], l.Letters[static_cast<std::size_t>(j)]);
  }
  t.Set(team::NextAverage, static_cast<std::int16_t>(average));
  t.Set(team::NextHandicapSum, static_cast<std::int16_t>(handicap));
  t.Set(team::NextTeamHandicap, static_cast<std::int16_t>(handicap));
}

void PrepareNextLineup(TBowlerLookRun& look, TTeamRec& t, bool scoresEntered) {
  TNextLineup l;
  l.Letters.fill(' ');
  if (scoresEntered) {
    int k = 1;
    for (int j = 1; j <= kRosterSlots; ++j) {
      const std::int16_t id = t.Get(team::RosterID[j]);
      const char letter = t.Get(team::RosterLetter[j]);
      if (id <= 0 || letter == 'L')
        FillLineupFromLoanedOut(look, t, l, k);
      else if (letter == 'P' || letter == ' ')
        Append(look, l, id, letter);
    }
    while (k <= kRosterSlots && l.Count < kRosterSlots) FillLineupFromLoanedOut(look, t, l, k);
  } else {
    // This week's line-up again; the letters stay as they were.
    for (int j = 1; j <= kRosterSlots; ++j) {
      const auto x = static_cast<std::size_t>(j);
      l.IDs[x] = t.Get(team::RosterID[j]);
      l.Letters[x] = t.Get(team::NextLineupLetter[j]);
      l.Count = j;
      if (l.IDs[x] > 0) {
        TakeAverage(look, l.IDs[x], l.Averages[x], l.Handicaps[x]);
        OrderByAverage(l, j);
      }
    }
  }
  StoreNextLineup(t, l);
}

void ClearNextLineup(TTeamRec& t) {
  for (int j = 1; j <= kRosterSlots; ++j) {
    t.Set(team::NextLineupID[j], std::int16_t{0});
    t.Set(team::NextLineupLetter[j], ' ');
  }
  t.Set(team::NextAverage, std::int16_t{0});
  t.Set(team::NextHandicapSum, std::int16_t{0});
}

// ----- second pass: next week's position round -----

// Team numbers by standings place 1..NumTeams.
std::array<int, kMaxTeamNumber + 1> StandingsOrder() {
  const int column = (Rules().Get(rules::SplitFlags) & 0x40) ? 9 : 10;
  const auto& list = LeagueTables().TeamOrder[static_cast<std::size_t>(column - 1)];
  std::array<int, kMaxTeamNumber + 1> order{};
  for (int p = 1; p <= TeamCount(); ++p)
    order[static_cast<std::size_t>(p)] = list[static_cast<std::size_t>(p)];
  return order;
}

int TeamDivision(int team) {
  return LeagueTables()
      .Rows[static_cast<std::size_t>(std::clamp(team, 0, kMaxTeamNumber))]
      .Division;
}

// Builds the list of teams in the order a division position round meets them.
std::array<int, kMaxTeamNumber + 1> DivisionRoundList(int kind) {
  const int n = TeamCount();
  const int divisions = std::clamp<int>(Rules().Get(rules::NumTeamDivisions), 0, 16);
  const auto order = StandingsOrder();
  std::array<int, kMaxTeamNumber + 1> list{};
  for (int i = 0; i <= kMaxTeamNumber; ++i) list[static_cast<std::size_t>(i)] = i;
  int c = 0;
  int e = n;
  auto teamsOf = [&](int d) {
    std::array<int, kMaxTeamNumber + 1> teams{};
    int count = 0;
    for (int p = 1; p <= n; ++p) {
      const int team = order[static_cast<std::size_t>(p)];
      if (TeamDivision(team) == d) teams[static_cast<std::size_t>(++count)] = team;
    }
    teams[0] = count;
    return teams;
  };
  auto append = [&](int team) {
    if (c < kMaxTeamNumber) list[static_cast<std::size_t>(++c)] = team;
  };
  // An odd team out waits at the end, to meet the odd team of another group.
  auto moveOddToEnd = [&](int appended) {
    if (appended % 2 == 0 || c < 1 || e < 1) return;
    list[static_cast<std::size_t>(e--)] = list[static_cast<std::size_t>(c--)];
  };

  if (kind == 2) {
    for (int d = 1; d <= divisions; ++d) {
      const auto teams = teamsOf(d);
      for (int i = 1; i <= teams[0]; ++i) append(teams[static_cast<std::size_t>(i)]);
      moveOddToEnd(teams[0]);
    }
  } else if (kind >= 3 && kind <= 5) {
    std::array<std::array<int, kMaxTeamNumber + 1>, 17> byDivision{};
    for (int d = 1; d <= divisions; ++d) byDivision[static_cast<std::size_t>(d)] = teamsOf(d);
    const int odd = (divisions + 1) / 2;
    auto visit = [&](int q) {
      if (kind == 3) return q;
      if (kind == 4) return q <= odd ? 2 * q - 1 : 2 * (q - odd);  // 1, 3, 5, ..., 2, 4, ...
      const int d = q / 2 + 1;                                     // 1, last, 2, last - 1, ...
      return q % 2 == 0 ? divisions - d + 2 : d;
    };
    for (int round = 1; round <= n && c < n; ++round)
      for (int q = 1; q <= divisions && c < n; ++q) {
        const auto& teams = byDivision[static_cast<std::size_t>(visit(q))];
        if (round <= teams[0]) append(teams[static_cast<std::size_t>(round)]);
      }
  } else if (kind == 6) {
    for (int q = 1; q <= divisions / 2; ++q) {
      int appended = 0;
      for (int p = 1; p <= n; ++p) {
        const int team = order[static_cast<std::size_t>(p)];
        const int d = TeamDivision(team);
        if (d == 2 * q - 1 || d == 2 * q) {
          append(team);
          ++appended;
        }
      }
      moveOddToEnd(appended);
    }
  }
  return list;
}

// Places teams[1..NumTeams] from the week's start position; the other positions of
// the week's rounds stay, those beyond them hold their own number.
void PlaceFromStart(TWeekRec& w, const std::array<int, kMaxTeamNumber + 1>& teams) {
  const int n = TeamCount();
  if (n < 1) return;
  const int start = w.Get(week::RoundStartPosition);
  int s = std::abs(start);
  if (s < 1 || s > n) s = 1;
  int direction = 1;
  if (start < 0) {
    direction = -1;
    s += 1;
    if (s > n) s = 1;  // a start of -NumTeams begins at the first position
  }
  for (int i = 1; i <= n; ++i) {
    w.Set(week::Pairing[static_cast<std::size_t>(s)],
          static_cast<std::uint8_t>(teams[static_cast<std::size_t>(i)]));
    s += direction;
    if (s > n) s = 1;
    if (s < 1) s = n;
  }
  // A league meets at least one opponent a week, whatever the byte holds.
  const int rounds = std::max<int>(Rules().Get(rules::OpponentsPerWeek), 1);
  for (int k = rounds * n + 1; k <= kMaxTeamNumber; ++k)
    w.Set(week::Pairing[static_cast<std::size_t>(k)], static_cast<std::uint8_t>(k));
}

// Fills next week's position round. False when the week's pairings are only checked.
bool FillPositionRound(TWeekRec& w, int nextWeek) {
  const int kind = w.Get(week::PositionRound);
  if (kind < 1 || kind > 6) return true;
  if (w.Get(week::WeekFlags) & week::HandLanesFlag) {
    VerifyWeekPairings(nextWeek);
    return false;
  }
  PlaceFromStart(w, kind == 1 ? StandingsOrder() : DivisionRoundList(kind));
  return true;
}

void CheckPairings(const TWeekRec& w) {
  TLeagueRules& r = Rules();
  const int n = TeamCount();
  std::array<int, kMaxTeamNumber + 1> seen{};
  for (int k = 1; k <= n; ++k) {
    const int team = w.Get(week::Pairing[static_cast<std::size_t>(k)]);
    if (team >= 1 && team <= n) ++seen[static_cast<std::size_t>(team)];
  }
  for (int t = 1; t <= n; ++t)
    if (seen[static_cast<std::size_t>(t)] != 1 &&
        r.Get(rules::CurrentWeek) != r.Get(rules::NumWeeks))
      r.Set(rules::PairingProblem, rules::kPairingProblemSet);
}

// Next week's lanes, opponents and team handicaps. False when the league became locked.
bool PrepareNextPairs(const TWeekRec& w) {
  const TLeagueRules& r = Rules();
  for (int p = 1; p <= TeamCount() / 2; ++p) {
    const int t1 = w.Get(week::Pairing[static_cast<std::size_t>(2 * p - 1)]);
    const int t2 = w.Get(week::Pairing[static_cast<std::size_t>(2 * p)]);
    if (Locked(ReadTeam(1, t1))) return false;
    TTeamRec& one = TeamSides()[1].Team;
    one.Set(team::NextLane, r.Get(rules::LaneTable[static_cast<std::size_t>(2 * p - 1)]));
    one.Set(team::NextOpponent, static_cast<std::uint8_t>(t2));
    if (Locked(ReadTeam(2, t2))) return false;
    TTeamRec& two = TeamSides()[2].Team;
    two.Set(team::NextLane, r.Get(rules::LaneTable[static_cast<std::size_t>(2 * p)]));
    two.Set(team::NextOpponent, static_cast<std::uint8_t>(t1));

    std::int16_t average1 = one.Get(team::NextAverage);
    std::int16_t handicap1 = one.Get(team::NextTeamHandicap);
    std::int16_t average2 = two.Get(team::NextAverage);
    std::int16_t handicap2 = two.Get(team::NextTeamHandicap);
    ComputePairHandicaps(average1, handicap1, handicap2, average2);
    one.Set(team::NextAverage, average1);
    one.Set(team::NextTeamHandicap, handicap1);
    two.Set(team::NextAverage, average2);
    two.Set(team::NextTeamHandicap, handicap2);
    if (Locked(WriteTeamIfChanged(1)) || Locked(WriteTeamIfChanged(2))) return false;
  }
  return true;
}

}  // namespace

void ComputeLeagueWeek() {
  TLeagueRules& r = Rules();
  TPairGameSums& sums = PairGameSums();
  for (auto* table : {&sums.Average, &sums.Scratch})
    for (auto& row : *table) row.fill(0);

  const int pairs = TeamCount() / 2;
  // The counters reach the rules record once they are counted: the reads of the pairs
  // go by the rules record, and nothing they do looks at the counters.
  TLeagueCounters counters{};
  auto storeCounters = [&] {
    for (std::size_t i = 0; i < 5; ++i) r.Set(rules::LeagueCounters[i], counters[i]);
  };
  for (int p = 1; p <= pairs; ++p) {
    if (Locked(LoadWeekPair(p, 1))) {
      storeCounters();
      return;
    }
    AddLeagueCounters(TeamSides()[1].Team, counters);
    AddLeagueCounters(TeamSides()[2].Team, counters);
  }
  storeCounters();
  if (r.Get(rules::OpponentsPerWeek) == 2) {
    const int firstGame = r.Get(rules::GamesPerWeek) == 4 ? 3 : 4;
    for (int p = 1; p <= pairs; ++p)
      if (Locked(LoadWeekPair(pairs + p, firstGame))) return;
  }

  const TPointTables& points = RulesDerived().PointTables;
  if (points.PlaceGame + points.PlaceSeries > 0) {
    AssignPlacePoints();
    if (!AddPlacePointsToTeams()) {
      CloseLeagueFiles();
      return;
    }
  }
  FinishPairGameSums(pairs);
}

void ComputeWeekResults() {
  TLeagueRules& r = Rules();
  const int n = TeamCount();
  std::uint8_t scoresEntered = 0;
  r.Set(rules::ShortLineupSeen, std::uint8_t{0});
  r.Set(rules::LastShortLineupTeam, std::uint8_t{0});
  for (int t = 1; t <= n; ++t) {
    const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(t)];
    if (row.NotPreBowl) scoresEntered = 1;
    if (!row.FullLineup) {
      r.Set(rules::ShortLineupSeen, std::uint8_t{1});
      r.Set(rules::LastShortLineupTeam, static_cast<std::uint8_t>(t));
    }
  }
  r.Set(rules::ScoresEntered, scoresEntered);
  r.Set(rules::ScoresEnteredCopy, scoresEntered);
  const int currentWeek = r.Get(rules::CurrentWeek);
  r.Set(rules::NextWeek, static_cast<std::uint8_t>((currentWeek + scoresEntered) & 0xFF));
  const int nextWeek = r.Get(rules::NextWeek);

  r.Set(rules::NeedsRecompute, std::uint8_t{0});
  r.Set(rules::ResultsPassMark, std::uint8_t{0});
  r.Set(rules::PairingProblem, std::uint8_t{0});
  // The bye team's number, like the counters, reaches the rules record after the teams.
  std::uint8_t byeTeam = 0;
  auto storeByeTeam = [&] { r.Set(rules::ByeTeamNumber, byeTeam); };

  const bool singles = (r.Get(rules::LeagueFlags2) & 0x01) != 0;
  const int part = r.Get(rules::CurrentSplitPart);
  // The line-ups' averages are read one bowler after another, into a slot that is only
  // looked at: between the teams only team records are read and written, and nothing
  // changes a rule the reads go by.
  TBowlerLookRun look(1, 1);
  for (int t = 1; t <= n; ++t) {
    const int read = ReadTeam(1, t);
    if (Locked(read)) {
      look.Finish();
      storeByeTeam();
      CloseLeagueFiles();
      return;
    }
    TTeamRec& team = TeamSides()[1].Team;
    if (IsByeOrDraw(team)) byeTeam = static_cast<std::uint8_t>(t);

    const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(t)];
    team.Set(team::SeasonPlace, row.PlaceByColumn9);
    team.Set(team::InBlock(teamblock::Season, teamblock::Place), row.PlaceByColumn9);
    team.Set(team::InBlock(teamblock::PartToDate, teamblock::Place), row.PlaceByColumn10);
    if (part >= 1 && part <= 8)
      team.Set(team::InBlock(part, teamblock::Place), row.PlaceByColumn10);

    PrepareNextLineup(look, team, nextWeek != currentWeek);
    if (singles) ClearNextLineup(team);
    AssignTeamDivision(1);
    if (IsByeOrDraw(team)) {
      team.Set(team::NextAverage, std::int16_t{0});
      team.Set(team::NextHandicapSum, std::int16_t{0});
      team.Set(team::NextTeamHandicap, std::int16_t{0});
    }
    if (Locked(WriteTeamIfChanged(1))) {
      look.Finish();
      storeByeTeam();
      CloseLeagueFiles();
      return;
    }
  }
  look.Finish();
  storeByeTeam();

  auto& weeks = OpenLeague().Weeks;
  if (nextWeek < 0 || nextWeek >= static_cast<int>(weeks.size())) return;
  TWeekRec& w = weeks[static_cast<std::size_t>(nextWeek)];
  bool checkOnly = false;
  if (nextWeek > currentWeek) checkOnly = !FillPositionRound(w, nextWeek);
  if (!checkOnly) {
    CheckPairings(w);
    VerifyWeekPairings(nextWeek);
    if (w.Get(week::PositionRound) > 0) WriteLanes();
  }
  if (!PrepareNextPairs(w)) CloseLeagueFiles();
}

}  // namespace nrx
