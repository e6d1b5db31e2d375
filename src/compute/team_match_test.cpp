#include "compute/team_match.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "league/records/team_record.h"
#include "support/match_fixture.h"

namespace nrx {
namespace {

using test::kTeam1;
using test::kTeam2;
using test::TMatchTeam;

// Team 3: averages 600 a game; scratch 590 (10 under), 589 (11 under), 610.
const TMatchTeam kTeam3{3,
                        ' ',
                        {{31, ' ', 150, 45, {150, 150, 160}},
                         {32, ' ', 150, 45, {140, 150, 150}},
                         {33, ' ', 150, 45, {150, 150, 150}},
                         {34, ' ', 150, 45, {150, 139, 150}}}};
// Team 4: one regular bowls, two substitutes ("S") bowl, one regular is absent: four
// counted positions but fewer than the two regulars a legal line-up needs.
const TMatchTeam kTeam4{4,
                        ' ',
                        {{41, ' ', 160, 36, {170, 160, 150}},
                         {42, 'S', 150, 45, {150, 150, 150}},
                         {43, 'S', 140, 54, {140, 140, 140}},
                         {44, ' ', 150, 45, {140, 140, 140}, "AAA"}}};
// Team 3 against the bye: scratch 600 (exactly its averages), 599, 610 (series 1809).
const TMatchTeam kTeam3VsBye{3,
                             ' ',
                             {{31, ' ', 150, 45, {160, 150, 160}},
                              {32, ' ', 150, 45, {150, 149, 150}},
                              {33, ' ', 150, 45, {150, 150, 150}},
                              {34, ' ', 150, 45, {140, 150, 150}}}};
const TMatchTeam kBye{4, 'B', {}};

template <class T>
T WeekField(int side, At<T> f) {
  return TeamSides()[side].Team.Get(team::InBlock(teamblock::Week, f));
}

struct TWeekPoints {
  std::int32_t Won, Lost, Unearned;
};

TWeekPoints WeekPoints(int side) {
  const TTeamRec& t = TeamSides()[side].Team;
  return {t.Get(team::WeekPointsWon), t.Get(team::WeekPointsLost), t.Get(team::WeekPointsUnearned)};
}

void ExpectPoints(const TWeekPoints& want, int side, const std::string& name) {
  const TWeekPoints got = WeekPoints(side);
  EXPECT_EQ(want.Won, got.Won) << name << " side " << side << " won";
  EXPECT_EQ(want.Lost, got.Lost) << name << " side " << side << " lost";
  EXPECT_EQ(want.Unearned, got.Unearned) << name << " side " << side << " unearned";
}

class TeamMatchTest : public test::MatchFixture {};

TEST_F(TeamMatchTest, HandicapGamesWithATieSplitThePoints) {
  ComputePair(kTeam1, kTeam2);
  // Handicap games 783-765, 773-773, 813-805; series 2369-2343.
  EXPECT_EQ("1411", HdcpCodes(1));
  EXPECT_EQ("2422", HdcpCodes(2));
  // Scratch 630-630, 620-638, 660-670; series 1910-1938.
  std::string scratch;
  for (int i : {1, 2, 3, 7})
    scratch += static_cast<char>('0' + Team(1).Get(team::ScratchResult[i]));
  EXPECT_EQ("4222", scratch);

  // 100 a game, half of it each for the tie, 200 for the series.
  EXPECT_EQ(100, Team(1).Get(team::PointsWon[1]));
  EXPECT_EQ(50, Team(1).Get(team::PointsWon[2]));
  EXPECT_EQ(50, Team(2).Get(team::PointsWon[2]));
  EXPECT_EQ(50, Team(2).Get(team::PointsLost[2]));
  EXPECT_EQ(200, Team(1).Get(team::PointsWon[7]));
  ExpectPoints({100 + 50 + 100 + 200, 50, 0}, 1, "pair 1");
  ExpectPoints({50, 100 + 50 + 100 + 200, 0}, 2, "pair 1");

  // Half games: 2 + 1 + 2 won and the tie's 1 lost; the series in halves.
  EXPECT_EQ(5, WeekField(1, teamblock::GamesWon));
  EXPECT_EQ(1, WeekField(1, teamblock::GamesLost));
  EXPECT_EQ(2, WeekField(1, teamblock::SeriesWon));
  EXPECT_EQ(2, WeekField(2, teamblock::SeriesLost));
  EXPECT_EQ(660, WeekField(1, teamblock::HighScratchGame));
  EXPECT_EQ(1910, WeekField(1, teamblock::ScratchSeries));
  EXPECT_EQ(813, WeekField(1, teamblock::HighHdcpGame));
  EXPECT_EQ(2369, WeekField(1, teamblock::HdcpSeries));
  EXPECT_EQ(2343, WeekField(2, teamblock::HdcpSeries));
  EXPECT_EQ(450, WeekField(1, teamblock::PointsWon));
  EXPECT_EQ(1910, WeekField(1, teamblock::ScratchPins));
  EXPECT_EQ(12, WeekField(1, teamblock::GamesBowled));  // 4 regulars x 3 games
  // More points wins the match by points.
  EXPECT_EQ(2, WeekField(1, teamblock::MatchesWon));
  EXPECT_EQ(0, WeekField(1, teamblock::MatchesLost));
  EXPECT_EQ(2, WeekField(2, teamblock::MatchesLost));
  EXPECT_EQ(2, Team(1).Get(team::ScratchResult[0]));
  EXPECT_EQ(1, Team(2).Get(team::ScratchResult[0]));
  EXPECT_EQ(1, Team(1).Get(team::FullLineupEveryGame));
  EXPECT_EQ(2, Team(1).Get(team::BlockOpponent[1]));
}

// The zero-handicap flag is a yes/no byte: the default rules store 255 for yes. Without
// team handicap (a scratch league) the handicap highs are the scratch highs only when
// it is set; with handicap it does not matter.
TEST_F(TeamMatchTest, TeamHighsWithoutHandicapKeptWhenTheFlagIsSet) {
  struct Case {
    int flag;
    bool scratchLeague;
    int highHdcpGame, hdcpSeries;
  } cases[] = {
      {0, true, 0, 0},       {1, true, 660, 1910},  {255, true, 660, 1910},
      {0, false, 813, 2369}, {1, false, 813, 2369}, {255, false, 813, 2369},
  };
  for (const Case& c : cases) {
    Fresh();
    SetRule(rules::TeamZeroHdcp, c.flag);
    SetRule(rules::LeagueFlags1, c.scratchLeague ? 0x02 : 0);
    ComputePair(kTeam1, kTeam2);
    const std::string name = "flag " + std::to_string(c.flag) +
                             (c.scratchLeague ? ", scratch league" : ", handicap league");
    EXPECT_EQ(c.highHdcpGame, WeekField(1, teamblock::HighHdcpGame)) << name;
    EXPECT_EQ(c.hdcpSeries, WeekField(1, teamblock::HdcpSeries)) << name;
    const auto report = [](At<std::int16_t> f) {
      return Team(1).Get(team::InBlock(teamblock::Report, f));
    };
    EXPECT_EQ(c.highHdcpGame, report(teamblock::HighHdcpGame)) << name;
    EXPECT_EQ(c.hdcpSeries, report(teamblock::HdcpSeries)) << name;
  }
}

TEST_F(TeamMatchTest, ForfeitAgainstATeamWithTooFewRegulars) {
  // Team 3 is computed first, while team 4 holds no results yet.
  ComputePair(kTeam3, kTeam4);
  // Team 4: one regular of the two needed: not legal (4) with too few regulars (8).
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(12, Team(2).Get(team::GameFlags[g])) << "game " << g;
  EXPECT_EQ("3333", HdcpCodes(2));
  // Team 3 against averages 600 less 10: 590 holds, 589 forfeits; series 1789 against
  // 1800 less 30 holds.
  EXPECT_EQ("1611", HdcpCodes(1));
  EXPECT_EQ(100, Team(1).Get(team::PointsLost[2]));
  EXPECT_EQ(100, Team(1).Get(team::PointsUnearned[2]));
  ExpectPoints({100 + 100 + 200, 100, 100}, 1, "forfeit");
  // Every game lost; the series code 3 sets the series loss to its 200.
  ExpectPoints({0, 300 + 200, 0}, 2, "forfeit");
  EXPECT_EQ(4, WeekField(1, teamblock::GamesWon));
  EXPECT_EQ(2, WeekField(1, teamblock::GamesLost));
  EXPECT_EQ(6, WeekField(2, teamblock::GamesLost));
  EXPECT_EQ(0, WeekField(2, teamblock::ScratchSeries));  // games not bowled count nothing
  EXPECT_EQ(2, WeekField(1, teamblock::MatchesWon));
}

TEST_F(TeamMatchTest, ByeIsBeatenAtExactlyTheAverageSum) {
  ComputePair(kTeam3VsBye, kBye);
  // 600 on averages 600 wins, 599 forfeits, 610 wins; series 1809 on 1800.
  EXPECT_EQ("1611", HdcpCodes(1));
  ExpectPoints({100 + 100 + 200, 100, 100}, 1, "bye");
  // A bye gets no points and its results become "won, not earned".
  EXPECT_EQ("7777", HdcpCodes(2));
  ExpectPoints({0, 0, 0}, 2, "bye");
  EXPECT_EQ(2, WeekField(1, teamblock::MatchesWon));
  EXPECT_EQ(2, WeekField(2, teamblock::MatchesLost));
}

TEST_F(TeamMatchTest, ByeKeepsItsPointsWhenTheLeagueSaysSo) {
  SetRule(rules::ByePointsMode, 1);
  Derive();
  ComputePair(kTeam3VsBye, kBye);
  // The bye loses games 1 and 3 and the series and wins the forfeited game 2.
  EXPECT_EQ("2122", HdcpCodes(2));
  ExpectPoints({100, 100 + 100 + 200, 0}, 2, "bye keeps");
  ExpectPoints({100 + 100 + 200, 100, 100}, 1, "bye keeps");
}

TEST_F(TeamMatchTest, LowerTeamGetsAPercentageOfTheDifference) {
  SetRule(rules::TeamHdcpMethod, 2);
  SetRule(rules::TeamHdcpPercent, 90);
  ComputePair(kTeam1, kTeam2);
  // Averages 630 and 650 a game: team 1 gets trunc(20 x 0.9) = 18, team 2 none.
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(18, Team(1).Get(team::TeamHandicap[g])) << "game " << g;
    EXPECT_EQ(0, Team(2).Get(team::TeamHandicap[g])) << "game " << g;
    EXPECT_EQ(153, Team(1).Get(team::HdcpBeforePair[g])) << "game " << g;
    EXPECT_EQ(135, Team(2).Get(team::HdcpBeforePair[g])) << "game " << g;
  }
  // 648-630, 638-638, 678-670; series 1964-1938.
  EXPECT_EQ("1411", HdcpCodes(1));
  EXPECT_EQ(1964, Team(1).Get(team::HdcpScore[7]));
  EXPECT_EQ(678, WeekField(1, teamblock::HighHdcpGame));
  // Without a team handicap there is no handicap high, and a handicap series equal to
  // the scratch series is not kept.
  EXPECT_EQ(0, WeekField(2, teamblock::HighHdcpGame));
  EXPECT_EQ(0, WeekField(2, teamblock::HdcpSeries));
}

TEST_F(TeamMatchTest, ResultsWithoutPointsAndPointOverrides) {
  struct TCase {
    const char* Name;
    int WeekKind;
    std::int32_t Override;  // the week's points won of both teams; 32765 none
    const char* Codes1;
    TWeekPoints Want1, Want2;
    std::int16_t MatchesWon1, MatchesWon2;  // in halves
    std::uint8_t MatchCode;                 // of team 1
  };
  const TCase cases[] = {
      {"no points this week", 0, team::NoOverride, "1411", {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      // Double points: 900 = 2 x 450.
      {"double points", 2, team::NoOverride, "1411", {900, 100, 0}, {100, 900, 0}, 2, 0, 2},
      {"equal points by override", 1, 300, "1411", {300, 50, 0}, {300, 450, 0}, 1, 1, 4},
  };
  for (const TCase& c : cases) {
    Fresh();
    SetWeekPoints(c.WeekKind);
    Load(1, kTeam1);
    Load(2, kTeam2);
    for (int s = 1; s <= 2; ++s) Team(s).Set(team::OverridePointsWon, c.Override);
    ComputeTeamMatch(1, 1);
    ComputeTeamMatch(2, 1);
    EXPECT_EQ(c.Codes1, HdcpCodes(1)) << c.Name;
    ExpectPoints(c.Want1, 1, c.Name);
    ExpectPoints(c.Want2, 2, c.Name);
    EXPECT_EQ(c.MatchesWon1, WeekField(1, teamblock::MatchesWon)) << c.Name;
    EXPECT_EQ(c.MatchesWon2, WeekField(2, teamblock::MatchesWon)) << c.Name;
    EXPECT_EQ(c.MatchCode, Team(1).Get(team::ScratchResult[0])) << c.Name;
  }
}

TEST_F(TeamMatchTest, ForcedResultOverridesTheScores) {
  Load(1, kTeam1);
  Load(2, kTeam2);
  Team(2).Set(team::ForcedResult[1], std::uint8_t{1});  // team 2 is given game 1
  ComputeTeamMatch(1, 1);
  ComputeTeamMatch(2, 1);
  EXPECT_EQ("2411", HdcpCodes(1));
  EXPECT_EQ("1422", HdcpCodes(2));
  ExpectPoints({50 + 100 + 200, 100 + 50, 0}, 1, "forced");
}

TEST_F(TeamMatchTest, BlockSeriesCodesOfAOneOpponentWeek) {
  Load(1, kTeam1);
  Load(2, kTeam2);
  Team(1).Set(team::HdcpResult[8], std::uint8_t{6});
  Team(1).Set(team::HdcpResult[9], std::uint8_t{5});
  ComputeTeamMatch(1, 1);
  // Index 8 starts as not bowled with the series and is cleared with it once a game is
  // legal; index 9 belongs to a second opponent and keeps what it held.
  EXPECT_EQ(0, Team(1).Get(team::HdcpResult[8]));
  EXPECT_EQ(5, Team(1).Get(team::HdcpResult[9]));
}

TEST_F(TeamMatchTest, TwoOpponentsDecideABlockSeriesEach) {
  // Two games, one against each opponent; here both blocks are bowled against team 2.
  SetRule(rules::GamesPerWeek, 2);
  SetRule(rules::OpponentsPerWeek, 2);
  Load(1, kTeam1);
  Load(2, kTeam2);
  for (int firstGame : {1, 2}) {
    ComputeTeamMatch(1, firstGame);
    ComputeTeamMatch(2, firstGame);
  }
  // Block 1 is game 1 (783-765), block 2 game 2 (773-773).
  EXPECT_EQ(630, Team(1).Get(team::BlockScratchSeries[1]));
  EXPECT_EQ(620, Team(1).Get(team::BlockScratchSeries[2]));
  EXPECT_EQ(783, Team(1).Get(team::BlockHdcpSeries[1]));
  EXPECT_EQ(773, Team(1).Get(team::BlockHdcpSeries[2]));
  EXPECT_EQ(1, Team(1).Get(team::HdcpResult[8]));
  EXPECT_EQ(4, Team(1).Get(team::HdcpResult[9]));
  EXPECT_EQ(2, Team(2).Get(team::HdcpResult[8]));
  // Game 1 100, the tied game 50 each way, block series 200 won and 100 each way.
  ExpectPoints({100 + 50 + 200 + 100, 50 + 100, 0}, 1, "two opponents");
  ExpectPoints({50 + 100, 100 + 50 + 200 + 100, 0}, 2, "two opponents");
  EXPECT_EQ(3, WeekField(1, teamblock::SeriesWon));
  EXPECT_EQ(1, WeekField(1, teamblock::SeriesLost));
}

// A game's totals count each line-up position by its code and letter: bowled pins and
// regulars or others for S, I, K (and a vacancy the league counts as bowled), substitute
// pins for A, D and V/Y, nothing for P, X or a blank code. The sums are 16 bits and wrap.
TEST_F(TeamMatchTest, GameTotalsCountEachPositionByItsCode) {
  const TMatchTeam everyCode{5,
                             ' ',
                             {{51, ' ', 160, 36, {180, 180, 180}},
                              {52, ' ', 150, 45, {170, 170, 170}},
                              {53, 'S', 140, 54, {150, 150, 150}, "III"},
                              {54, ' ', 150, 45, {140, 140, 140}, "AAA"},
                              {55, ' ', 100, 90, {100, 100, 100}, "VVV"},
                              {56, 'S', 120, 72, {120, 120, 120}, "KKK"},
                              {57, ' ', 150, 45, {200, 200, 200}, "PPP"},
                              {58, ' ', 150, 45, {300, 300, 300}, "XXX"},
                              {59, ' ', 150, 45, {250, 250, 250}, "   "},
                              {60, ' ', 130, 63, {130, 130, 130}, "DDD"}}};
  const TMatchTeam bigScores{5,
                             ' ',
                             {{51, ' ', 150, 45, {20000, 20000, 20000}},
                              {52, ' ', 150, 45, {20000, 20000, 20000}},
                              {53, ' ', 150, 30000, {20000, 20000, 20000}},
                              {54, ' ', 150, 30000, {20000, 20000, 20000}}}};
  struct Case {
    const char* name;
    const TMatchTeam* team;
    int vacancyCount;
    // Game 1: handicaps, bowled, substitute and scratch pins, regulars, substitutes,
    // others and counted positions.
    std::array<int, 8> totals;
  };
  const Case cases[] = {
      {"every code", &everyCode, 0, {405, 620, 370, 990, 2, 3, 2, 7}},
      {"vacancy counted as bowled", &everyCode, 9, {405, 720, 270, 990, 3, 2, 2, 7}},
      {"sums past 16 bits", &bigScores, 0, {-5446, 14464, 0, 14464, 4, 0, 0, 4}},
  };
  for (const Case& c : cases) {
    Fresh();
    SetRule(rules::VacancyCount, c.vacancyCount);
    ComputePair(*c.team, kTeam2);
    const TTeamRec& t = Team(1);
    const std::array<int, 8> got = {
        t.Get(team::HandicapSum[1]),    t.Get(team::BowledPins[1]),
        t.Get(team::SubstitutePins[1]), t.Get(team::ScratchScore[1]),
        t.Get(team::RegularsBowled[1]), t.Get(team::SubstitutesCounted[1]),
        t.Get(team::OthersBowled[1]),   t.Get(team::CountedPositions[1])};
    EXPECT_EQ(c.totals, got) << c.name;
    EXPECT_EQ(1, t.Get(team::AnyNotPrebowl)) << c.name;
  }
}

TEST_F(TeamMatchTest, PostingCopiesTheBowlersWeek) {
  Load(1, kTeam4);
  const TTeamRec& t = Team(1);
  // Position 4: absent in every game; status letters come from the bowlers.
  EXPECT_EQ('A', t.Get(team::GameCode(4, 1)));
  EXPECT_EQ('A', t.Get(team::GameCode(4, 7)));
  EXPECT_EQ('S', t.Get(team::RosterLetter[2]));
  EXPECT_EQ(450, t.Get(team::GameAverage(2, 7)));   // 3 x 150
  EXPECT_EQ(480, t.Get(team::GameScore(1, 7)));     // 170 + 160 + 150
  EXPECT_EQ(108, t.Get(team::GameHandicap(1, 7)));  // 3 x 36
  EXPECT_EQ(3, Slot(1, 3).Get(bowler::RosterPosition));
}

}  // namespace
}  // namespace nrx
