#include "compute/league_week.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "compute/bowler_parts.h"
#include "compute/high_score_selection.h"
#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "compute/standings_ranking.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/record_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/part_totals.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "support/computed_league_events.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

class WeekResultsTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    LeagueTables() = TLeagueTables{};
    ClearStandingsRows();
  }
  void TearDown() override {
    LeagueTables() = TLeagueTables{};
    TeamFixture::TearDown();
  }

  static TLeagueRules& R() { return OpenLeague().Rules; }

  // `teams` teams in week 1 with scores entered (so next week is week 2), in the
  // standings order given (team numbers by place, column 10), divisions by team.
  static void Standings(const std::vector<int>& order, const std::vector<int>& divisions = {}) {
    const int n = static_cast<int>(order.size());
    R().Set(rules::NumTeams, static_cast<std::uint16_t>(n));
    PlainOrder(n);
    AddTeam(0, {});
    // The teams' own records carry their divisions too: the week's writes post the
    // standings rows from them.
    const int highest =
        divisions.empty() ? 1 : *std::max_element(divisions.begin(), divisions.end());
    R().Set(rules::NumTeamDivisions, static_cast<std::uint16_t>(highest));
    for (int t = 1; t <= n; ++t) {
      AddTeam(t, {});
      if (divisions.empty()) continue;
      ASSERT_EQ(0, ReadTeamByNumber(t));
      CurrentTeam().Team.Set(team::Division,
                             static_cast<std::uint8_t>(divisions[static_cast<std::size_t>(t - 1)]));
      ASSERT_EQ(0, WriteTeamByNumber());
    }
    for (int t = 1; t <= n; ++t) {
      TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(t)];
      row.NotPreBowl = 1;
      row.FullLineup = 1;
      row.Division = divisions.empty() ? 1 : static_cast<std::int16_t>(divisions[t - 1]);
      LeagueTables().TeamOrder[9][static_cast<std::size_t>(t)] =
          static_cast<std::int16_t>(order[static_cast<std::size_t>(t - 1)]);
    }
  }
  static std::vector<int> Pairings(int week, int n) {
    std::vector<int> teams;
    for (int k = 1; k <= n; ++k)
      teams.push_back(OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(
          week::Pairing[static_cast<std::size_t>(k)]));
    return teams;
  }

  // A bowler with the average and handicap it brings into next week.
  std::int16_t AddBowlerWithAverage(const std::string& name, std::int16_t average,
                                    std::int16_t handicap) {
    const std::int16_t id = AddBowler({name, "Test", 1});
    TBowlerRec& b = SlotBowler(1, 0);
    b.Set(bowler::CurrentAverage, average);
    b.Set(bowler::CurrentAverageExact, static_cast<float>(average));
    b.Set(bowler::CurrentHandicap, handicap);
    EXPECT_EQ(0, WriteBowler(1, 0)) << name;
    return id;
  }
};

TEST_F(WeekResultsTest, PositionRoundPlacesTeamsFromTheStartPosition) {
  struct Case {
    const char* name;
    std::int8_t start;
    std::vector<int> positions;
  };
  // Standings: team 5 first, then 3, 8, 1, 2, 7, 4, 6.
  const std::vector<int> order = {5, 3, 8, 1, 2, 7, 4, 6};
  const Case cases[] = {
      // Places 1..8 at positions 1..8: first meets second, third meets fourth.
      {"start 1", 1, {5, 3, 8, 1, 2, 7, 4, 6}},
      // Places 1 and 2 at positions 2 and 1, places 3..8 at positions 8 down to 3.
      {"start -1", -1, {3, 5, 6, 4, 7, 2, 1, 8}},
      // Out of range: from position 1.
      {"start 9", 9, {5, 3, 8, 1, 2, 7, 4, 6}},
  };
  for (const Case& c : cases) {
    Standings(order);
    TWeekRec& w = OpenLeague().Weeks[2];
    w.Set(week::PositionRound, std::uint8_t{1});
    w.Set(week::RoundStartPosition, c.start);
    ComputeWeekResults();
    EXPECT_EQ(2, R().Get(rules::NextWeek)) << c.name;
    EXPECT_EQ(c.positions, Pairings(2, 8)) << c.name;
    // Next week's opponents follow the new pairs.
    EXPECT_EQ(c.positions[1], StoredTeam(c.positions[0]).Get(team::NextOpponent)) << c.name;
    EXPECT_EQ(c.positions[0], StoredTeam(c.positions[1]).Get(team::NextOpponent)) << c.name;
  }
}

TEST_F(WeekResultsTest, DivisionRoundLetsTheOddTeamsMeet) {
  // Teams 1-3 in division 1, 4-6 in division 2; standings 4, 1, 5, 2, 6, 3. Each
  // division's third team waits at the end, so teams 6 and 3 meet.
  Standings({4, 1, 5, 2, 6, 3}, {1, 1, 1, 2, 2, 2});
  R().Set(rules::NumTeamDivisions, std::uint16_t{2});
  TWeekRec& w = OpenLeague().Weeks[2];
  w.Set(week::PositionRound, std::uint8_t{2});
  w.Set(week::RoundStartPosition, std::int8_t{1});
  ComputeWeekResults();
  EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 6, 3}), Pairings(2, 6));
}

TEST_F(WeekResultsTest, RoundsAcrossDivisionsVisitEveryDivision) {
  // Four divisions of two teams, each division's teams in standings order.
  struct Case {
    std::uint8_t kind;
    std::vector<int> positions;
  };
  const Case cases[] = {
      {3, {1, 3, 5, 7, 2, 4, 6, 8}},  // divisions 1, 2, 3, 4 each round
      {4, {1, 5, 3, 7, 2, 6, 4, 8}},  // 1, 3, 2, 4
      {5, {1, 7, 3, 5, 2, 8, 4, 6}},  // 1, 4, 2, 3
      {6, {1, 2, 3, 4, 5, 6, 7, 8}},  // divisions 1+2, then 3+4
  };
  for (const Case& c : cases) {
    Standings({1, 2, 3, 4, 5, 6, 7, 8}, {1, 1, 2, 2, 3, 3, 4, 4});
    R().Set(rules::NumTeamDivisions, std::uint16_t{4});
    TWeekRec& w = OpenLeague().Weeks[2];
    w.Set(week::PositionRound, c.kind);
    w.Set(week::RoundStartPosition, std::int8_t{1});
    ComputeWeekResults();
    EXPECT_EQ(c.positions, Pairings(2, 8)) << "kind " << int{c.kind};
  }
}

TEST_F(WeekResultsTest, NextLineupTakesBackLoanedOutBowlers) {
  const std::int16_t a = AddBowlerWithAverage("Al", 150, 20);
  const std::int16_t x = AddBowlerWithAverage("Xavier", 200, 0);  // loaned in this week
  const std::int16_t c = AddBowlerWithAverage("Cy", 180, 10);
  const std::int16_t d = AddBowlerWithAverage("Dot", 170, 12);  // substitute
  const std::int16_t e = AddBowlerWithAverage("Ed", 120, 30);   // on loan to another team
  struct Case {
    const char* name;
    bool loanedOut;
    std::uint8_t lineupSort;
    std::vector<int> next;
    std::int16_t averageSum, handicapSum;
  };
  const Case cases[] = {
      // Ed comes back in the loaned bowler's place; the substitute is dropped.
      {"loaned out returns", true, 0, {a, e, c}, 150 + 120 + 180, 20 + 30 + 10},
      {"no one to return", false, 0, {a, c}, 150 + 180, 20 + 10},
      {"low to high", true, 1, {e, a, c}, 450, 60},
      {"high to low", true, 2, {c, a, e}, 450, 60},
  };
  for (const Case& k : cases) {
    Standings({1, 2, 3, 4});
    R().Set(rules::LineupSort, k.lineupSort);
    R().Set(rules::LeagueFlags3, std::uint16_t{0x0001});
    AddTeam(1, {a, x, c, d});
    TTeamRec& t = CurrentTeam().Team;
    t.Set(team::RosterLetter[2], 'L');
    t.Set(team::RosterLetter[4], 'S');
    t.Set(team::LoanedOut[1], k.loanedOut ? e : std::int16_t{0});
    ASSERT_EQ(0, WriteTeamByNumber());
    ComputeWeekResults();
    const TTeamRec stored = StoredTeam(1);
    std::vector<int> next;
    for (int j = 1; j <= 12 && stored.Get(team::NextLineupID[j]) != 0; ++j)
      next.push_back(stored.Get(team::NextLineupID[j]));
    EXPECT_EQ(k.next, next) << k.name;
    EXPECT_EQ(k.averageSum, stored.Get(team::NextAverage)) << k.name;
    EXPECT_EQ(k.handicapSum, stored.Get(team::NextHandicapSum)) << k.name;
  }
}

TEST_F(WeekResultsTest, WithoutScoresNextLineupIsThisWeeks) {
  const std::int16_t a = AddBowlerWithAverage("Al", 150, 20);
  const std::int16_t b = AddBowlerWithAverage("Bo", 160, 15);
  Standings({1, 2, 3, 4});
  for (int t = 1; t <= 4; ++t) LeagueTables().Rows[static_cast<std::size_t>(t)].NotPreBowl = 0;
  AddTeam(1, {b, 0, a});
  ComputeWeekResults();
  EXPECT_EQ(1, R().Get(rules::NextWeek));
  const TTeamRec stored = StoredTeam(1);
  EXPECT_EQ(b, stored.Get(team::NextLineupID[1]));
  EXPECT_EQ(0, stored.Get(team::NextLineupID[2]));
  EXPECT_EQ(a, stored.Get(team::NextLineupID[3]));
  EXPECT_EQ(310, stored.Get(team::NextAverage));
}

TEST_F(WeekResultsTest, PlacesAndLeagueFlagsComeFromTheRows) {
  Standings({2, 1, 3, 4});
  TStandingRow& row = LeagueTables().Rows[2];
  row.PlaceByColumn9 = 3;
  row.PlaceByColumn10 = 1;
  LeagueTables().Rows[4].FullLineup = 0;
  R().Set(rules::CurrentSplitPart, std::uint8_t{1});
  R().Set(rules::NeedsRecompute, std::uint8_t{255});
  ComputeWeekResults();
  const TTeamRec t = StoredTeam(2);
  EXPECT_EQ(3, t.Get(team::SeasonPlace));
  EXPECT_EQ(3, t.bytes[1075]);
  EXPECT_EQ(1, t.bytes[984]);
  EXPECT_EQ(1, t.bytes[62 + 91 + 12]) << "place in part 1's block";
  EXPECT_EQ(1, R().Get(rules::ScoresEntered));
  EXPECT_EQ(1, R().Get(rules::ScoresEnteredCopy));
  EXPECT_EQ(1, R().Get(rules::ShortLineupSeen));
  EXPECT_EQ(4, R().Get(rules::LastShortLineupTeam));
  EXPECT_EQ(0, R().Get(rules::NeedsRecompute));
}

// Four teams of four bowlers, three games, a scratch league: 1 point a game and 1 for
// the series, place points of 4, 3, 2, 1 for each game, standings by the points of the
// part with games won first as the tie-break. Every bowler of a team bowls the same
// score, so a team's game is four times it.
class LeagueSeasonTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    LeagueTables() = TLeagueTables{};
    ClearStandingsRows();
    HighScoreResultLists() = THighScoreResultLists{};
    InstallLeagueEvents(&computed);
    TeamSides().RecomputeOnRead = true;
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumWeeks, std::int16_t{3});
    r.Set(rules::OpponentsPerWeek, std::uint8_t{1});
    r.Set(rules::LegalLineup, std::uint16_t{3});
    r.Set(rules::FromRoster, std::uint16_t{0});
    r.Set(rules::LeagueFlags1, std::uint8_t{0x02});
    r.Set(rules::LeagueFlags5, std::uint8_t{0x04});
    r.Set(rules::TeamZeroHdcp, std::uint8_t{1});
    r.Set(rules::SplitParts, std::uint8_t{1});
    r.Set(rules::CurrentSplitPart, std::uint8_t{1});
    for (std::size_t g : {1u, 2u, 3u, 7u}) r.Set(rules::GamePoints[g], std::int16_t{1});
    r.Set(rules::PlacePointsGame, std::int16_t{4});
    for (int w = 1; w <= 3; ++w) {
      TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
      week.Set(week::PointsKind, std::uint8_t{1});
      week.Set(week::PositionRound, static_cast<std::uint8_t>(w > 1 ? 1 : 0));
      week.Set(week::RoundStartPosition, std::int8_t{1});
    }
    RefreshRulesDerived(r);
    AddTeam(0, {});
    for (int t = 1; t <= 4; ++t) {
      std::vector<std::int16_t> roster;
      for (int b = 1; b <= 4; ++b)
        roster.push_back(AddBowler({"B" + std::to_string(b), "Team" + std::to_string(t), t}));
      rosters.push_back(roster);
      AddTeam(t, roster);
    }
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
  }
  NRX_GCC12_STRING_COPY_END;
  void TearDown() override {
    LeagueTables() = TLeagueTables{};
    HighScoreResultLists() = THighScoreResultLists{};
    TeamFixture::TearDown();
  }

  // Each bowler of team t bowls scores[t - 1] in games 1..3.
  void EnterScores(const std::vector<std::vector<std::int16_t>>& scores) {
    for (std::size_t t = 0; t < rosters.size(); ++t)
      for (std::int16_t id : rosters[t]) {
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(id, b));
        for (std::size_t g = 1; g <= 3; ++g) {
          b.Set(bowler::GameScore[g], scores[t][g - 1]);
          b.Set(bowler::GameCode[g], 'S');
        }
        ASSERT_EQ(0, WriteAnyBowler(id, b));
      }
  }
  // The league recompute: both passes with the rankings between and after them.
  static void Recompute() {
    ComputeLeagueWeek();
    RankTeamStandings(false);
    ComputeWeekResults();
    RankTeamStandings(false);
  }
  // Closes the week for every team and bowler and moves to the next week.
  void NextWeek() {
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeam(1, t));
      StoreTeamPartTotals(TeamSides()[1].Team, 1);
      ASSERT_EQ(0, WriteTeam(1));
    }
    for (const auto& roster : rosters)
      for (std::int16_t id : roster) {
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(id, b));
        StartBowlerPart(b, 1, true, false);
        ASSERT_EQ(0, WriteAnyBowler(id, b));
      }
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::CurrentWeek, static_cast<std::int16_t>(r.Get(rules::CurrentWeek) + 1));
    RefreshRulesDerived(r);
  }

  static std::vector<int> WeekPointsWon() {
    std::vector<int> v;
    for (int t = 1; t <= 4; ++t)
      v.push_back(LeagueTables().Rows[static_cast<std::size_t>(t)].WeekPointsWon);
    return v;
  }
  static std::vector<int> PartPoints() {
    std::vector<int> v;
    for (int t = 1; t <= 4; ++t)
      v.push_back(LeagueTables().Rows[static_cast<std::size_t>(t)].ColumnKey[9]);
    return v;
  }
  static std::vector<int> Standing() {
    std::vector<int> v;
    for (int p = 1; p <= 4; ++p)
      v.push_back(LeagueTables().TeamOrder[9][static_cast<std::size_t>(p)]);
    return v;
  }
  static std::vector<int> Pairs(int week) {
    std::vector<int> v;
    for (std::size_t k = 1; k <= 4; ++k)
      v.push_back(OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::Pairing[k]));
    return v;
  }
  std::vector<int> StoredWeekLost() const {
    std::vector<int> v;
    for (int t = 1; t <= 4; ++t) v.push_back(StoredTeam(t).Get(team::WeekPointsLost));
    return v;
  }

  std::vector<std::vector<std::int16_t>> rosters;
  test::TComputedLeagueEvents computed;
};

TEST_F(LeagueSeasonTest, SeasonWeekByWeek) {
  // Week 1, teams 1-2 and 3-4. Team games: T1 600 640 680 (1920), T2 600 600 728
  // (1928), T3 560 680 640 (1880), T4 640 560 600 (1800).
  // Points: T1 tie 0.50 + game 2 = 1.50, T2 0.50 + game 3 + series = 2.50; T3 games
  // 2, 3 and series = 3.00, T4 game 1 = 1.00.
  // Place points (4, 3, 2, 1): game 1 T4 4, T1 and T2 tie for second (3 + 2) / 2 =
  // 2.50 each, T3 1; game 2 T3 4, T1 3, T2 2, T4 1; game 3 T2 4, T1 3, T3 2, T4 1.
  // So T1 1.50 + 8.50 = 10.00, T2 2.50 + 8.50 = 11.00, T3 3 + 7 = 10.00, T4 1 + 6 = 7.00,
  // each out of 16 (4 + 12 place points).
  EnterScores({{150, 160, 170}, {150, 150, 182}, {140, 170, 160}, {160, 140, 150}});
  Recompute();
  EXPECT_EQ((std::vector<int>{1000, 1100, 1000, 700}), WeekPointsWon()) << "week 1";
  EXPECT_EQ((std::vector<int>{600, 500, 600, 900}), StoredWeekLost()) << "week 1";
  // T1 and T3 tie at 10.00: T3 won 2 games (4 halves), T1 1 and a tie (3 halves).
  EXPECT_EQ((std::vector<int>{2, 3, 1, 4}), Standing()) << "week 1";
  EXPECT_EQ(1, LeagueTables().Rows[2].PlaceByColumn10);
  EXPECT_EQ(2, LeagueTables().Rows[3].PlaceByColumn10);
  EXPECT_EQ(3, LeagueTables().Rows[1].PlaceByColumn10);
  // Week 2 is a position round by the standings: 2-3 and 1-4.
  EXPECT_EQ((std::vector<int>{2, 3, 1, 4}), Pairs(2));
  EXPECT_EQ(3, StoredTeam(2).Get(team::NextOpponent));
  EXPECT_EQ(4, StoredTeam(1).Get(team::NextOpponent));

  // Team "One only: SG, SS, HG, HS" over the season highs (no handicap, so the
  // handicap highs are the scratch ones): T2 takes SG (728), SS goes to the best
  // remaining T1 (1920), HG to T3 (680 over T4's 640), HS to T4.
  OpenLeague().Rules.Set(rules::TeamSeasonPriority, std::uint8_t{2});
  SelectHighScoreEntries(1, 0, 0, 1, 3, 2, 4, true, 2, false, false, false);
  const std::vector<int> winners = {
      HighScoreResultLists()[0].IDs[1], HighScoreResultLists()[1].IDs[1],
      HighScoreResultLists()[2].IDs[1], HighScoreResultLists()[3].IDs[1]};
  EXPECT_EQ((std::vector<int>{2, 1, 3, 4}), winners);

  // Week 2, 2-3 and 1-4. Games: T1 680 x 3 (2040), T2 600 x 3, T3 640 x 3, T4 560 720 560.
  // T3 sweeps T2 (4.00 to 0); T1 takes games 1, 3 and the series (3.00), T4 game 2.
  // Place points: T1 4 + 3 + 4, T2 2 + 1 + 2, T3 3 + 2 + 3, T4 1 + 4 + 1.
  NextWeek();
  EnterScores({{170, 170, 170}, {150, 150, 150}, {160, 160, 160}, {140, 180, 140}});
  Recompute();
  EXPECT_EQ((std::vector<int>{1400, 500, 1200, 700}), WeekPointsWon()) << "week 2";
  EXPECT_EQ((std::vector<int>{2400, 1600, 2200, 1400}), PartPoints()) << "week 2";
  EXPECT_EQ((std::vector<int>{1, 3, 2, 4}), Standing()) << "week 2";
  EXPECT_EQ((std::vector<int>{1, 3, 2, 4}), Pairs(3));

  // Week 3 (the last), 1-3 and 2-4. Games: T1 600 x 3, T2 660 x 3, T3 640 640 700,
  // T4 620 x 3. T3 and T2 sweep. Place points: T2 4 + 4 + 3, T3 3 + 3 + 4,
  // T4 2 + 2 + 2, T1 1 + 1 + 1.
  NextWeek();
  EnterScores({{150, 150, 150}, {165, 165, 165}, {160, 160, 175}, {155, 155, 155}});
  Recompute();
  EXPECT_EQ((std::vector<int>{300, 1500, 1400, 600}), WeekPointsWon()) << "week 3";
  EXPECT_EQ((std::vector<int>{2700, 3100, 3600, 2000}), PartPoints()) << "season";
  EXPECT_EQ((std::vector<int>{3, 2, 1, 4}), Standing()) << "season";
  EXPECT_EQ(0, OpenLeague().Rules.bytes[3350]) << "no pairing problem in the last week";
}

// A pass run again over the records it has just worked on takes every bowler's week as
// worked out before: what the passes count for the league (its openings, the bye team)
// reaches the rules record only once it is counted, so the rules the reads go by stay
// as they were and the weeks kept under them still hold.
TEST_F(LeagueSeasonTest, APassRunAgainWorksOutNoBowlerWeekAgain) {
  TBowlerRec vacancy;
  ASSERT_EQ(0, read_any_bowler(rosters[0][0], vacancy));
  vacancy.Set(bowler::FirstName, std::string("Vacant"));
  ASSERT_EQ(0, WriteAnyBowler(rosters[0][0], vacancy));
  ASSERT_EQ(0, ReadTeam(1, 4));
  TeamSides()[1].Team.Set(team::Kind, 'B');
  ASSERT_EQ(0, WriteTeam(1));
  EnterScores({{150, 160, 170}, {150, 150, 182}, {140, 170, 160}, {160, 140, 150}});
  struct Case {
    const char* name;
    void (*pass)();
  };
  const Case cases[] = {{"league week", &ComputeLeagueWeek}, {"week results", &ComputeWeekResults}};
  for (const Case& c : cases) {
    TRecordReadCache once;
    // The first recompute sets what the week has not had yet; the second finds it set.
    Recompute();
    Recompute();
    const std::uint64_t before = ReadWeeksWorkedOut();
    c.pass();
    EXPECT_EQ(before, ReadWeeksWorkedOut()) << c.name;
    EXPECT_EQ(1, OpenLeague().Rules.Get(rules::LeagueCounters[0])) << c.name << ": the opening";
    EXPECT_EQ(4, OpenLeague().Rules.Get(rules::ByeTeamNumber)) << c.name;
  }
}

TEST_F(LeagueSeasonTest, ByeTeamGetsNoPointsAndStaysLast) {
  // Team 4 is the bye; no place points. T3 against the bye: the bye rule (pins
  // rule, 0 pins allowed) gives T3 every game and the series: 4.00. T1-T2 as in
  // week 1 of the season: 1.50 and 2.50.
  OpenLeague().Rules.Set(rules::PlacePointsGame, std::int16_t{0});
  RefreshRulesDerived(OpenLeague().Rules);
  ASSERT_EQ(0, ReadTeam(1, 4));
  TeamSides()[1].Team.Set(team::Kind, 'B');
  ASSERT_EQ(0, WriteTeam(1));
  EnterScores({{150, 160, 170}, {150, 150, 182}, {140, 170, 160}, {160, 140, 150}});
  Recompute();
  EXPECT_EQ((std::vector<int>{150, 250, 400, 0}), WeekPointsWon());
  const TStandingRow& bye = LeagueTables().Rows[4];
  EXPECT_EQ(1, bye.ByeOrDraw);
  EXPECT_EQ(-1, bye.ColumnKey[9]);
  EXPECT_EQ(0, bye.ColumnKey[0]) << "the bye's high game does not count";
  EXPECT_EQ((std::vector<int>{3, 2, 1, 4}), Standing());
  EXPECT_EQ(4, OpenLeague().Rules.Get(rules::ByeTeamNumber));
}

}  // namespace
}  // namespace nrx
