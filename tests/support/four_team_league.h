// The small league several tests work on: created through the league create routine in
// a temporary folder, four teams of two bowlers with a book average of 150, three games
// a week, a point a game and a point for the series, pairs 1-2 and 3-4 in week 1. The
// league keeps a new league's book rule (no book games, no book weeks), so the book
// average is not used. Header-only; the computation is installed by the tests that need
// it, so league-only tests can use it too.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compute/league_tables.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "support/league_test_support.h"

namespace nrx::test {

// The week of the league worked out by hand:
//   team 1: 150 160 170 / 140 140 140      team 2: 200 100 150 / 130 150 170
//   team 3: 120 180 150 / 160 160 160      team 4: 175 125 150 / 150 150 150
// 1-2: team 2 takes games 1 and 3, team 1 game 2, the series ties: 1.5 to 2.5.
// 3-4: team 4 takes game 1, team 3 games 2, 3 and the series: 3 to 1.
// Averages pins / games, the next handicap 90% of 200 less the average, truncated.
inline constexpr int kWeekScores[4][2][3] = {{{150, 160, 170}, {140, 140, 140}},
                                             {{200, 100, 150}, {130, 150, 170}},
                                             {{120, 180, 150}, {160, 160, 160}},
                                             {{175, 125, 150}, {150, 150, 150}}};

struct TWeekOutcome {
  int team;
  std::int32_t won, lost;
  int place;
  int averages[2], handicaps[2];
};
inline constexpr TWeekOutcome kWeekOutcome[] = {
    {1, 150, 250, 3, {160, 140}, {36, 54}},
    {2, 250, 150, 2, {150, 150}, {45, 45}},
    {3, 300, 100, 1, {150, 160}, {45, 36}},
    {4, 100, 300, 4, {150, 150}, {45, 45}},
};

class FourTeamLeagueTest : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    LeagueOpenState() = TLeagueOpenState{};
    TProgramGlobals& g = Program();
    g.ProgramFolder = folder.Path() / "program";
    g.SystemFolder = g.ProgramFolder / "system_files";
    g.ReportDefinitionFile = g.SystemFolder / "nrx2k4.rpt";
    // The font and graphics sets of its own, never those of a test running beside it.
    g.FontGraphicsStem = g.SystemFolder / "nrx2k4";
    // Bracket types and payout methods of its own too: a test that saves them leaves
    // nothing in the folder it runs from.
    g.BracketTemplatesFolder = g.ProgramFolder / "Templates" / "Brackets";
    g.CenterLanes = 40;
    std::filesystem::create_directories(g.SystemFolder);
    std::filesystem::create_directories(g.BracketTemplatesFolder);
  }
  void TearDown() override {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    LeagueTest::TearDown();
  }

  // Creates the league `name` in the test's folder and leaves it open.
  void CreateFourTeamLeague(const std::string& name) {
    ASSERT_EQ(0, Open_League(folder.Path(), name, true, false));
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, std::uint16_t{4});
    r.Set(rules::BowlersPerTeam, std::uint16_t{2});
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::NumWeeks, std::int16_t{10});
    for (std::size_t g : {1, 2, 3, 7}) r.Set(rules::GamePoints[g], std::int16_t{1});
    r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) & ~1u));
    Create_League();
    for (std::size_t i = 1; i <= 4; ++i)
      OpenLeague().Weeks[1].Set(week::Pairing[i], static_cast<std::uint8_t>(i));
  }

  // Turns each team's two vacancies into bowlers of class 1 with a book average of 150,
  // named by `last` and `first` of (team, slot) from 1, and with the week's scores when
  // `withScores`; stores the teams. ids[t - 1][j - 1] are the bowlers.
  template <class LastName, class FirstName>
  void FillBowlers(LastName last, FirstName first, bool withScores) {
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamRoster(1, t));
      for (int j = 1; j <= 2; ++j) {
        TBowlerRec& b = SlotBowler(1, j);
        ids[t - 1][j - 1] = b.Get(bowler::ID);
        b.Set(bowler::LastName, std::string(last(t, j)));
        b.Set(bowler::FirstName, std::string(first(t, j)));
        b.Set(bowler::IsVacancyRecord, std::uint8_t{0});
        b.Set(bowler::SexClass, std::uint8_t{1});
        b.Set(bowler::BookAverage, std::int16_t{150});
        if (!withScores) continue;
        for (std::size_t g = 1; g <= 3; ++g) {
          b.Set(bowler::GameScore[g], static_cast<std::int16_t>(kWeekScores[t - 1][j - 1][g - 1]));
          b.Set(bowler::GameCode[g], 'S');
        }
      }
      ASSERT_EQ(0, StoreTeamSlot(1));
    }
  }

  // Takes team t's games of the week out again, as if its pair had not bowled yet.
  void ClearTeamGames(int t) {
    ASSERT_EQ(0, ReadTeamRoster(1, t));
    for (int j = 1; j <= 2; ++j)
      for (std::size_t g = 1; g <= 3; ++g) {
        SlotBowler(1, j).Set(bowler::GameScore[g], std::int16_t{0});
        SlotBowler(1, j).Set(bowler::GameCode[g], ' ');
      }
    ASSERT_EQ(0, StoreTeamSlot(1));
  }

  // "B<team><slot> Bowler".
  void FillNumberedBowlers(bool withScores) {
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    FillBowlers([](int, int) { return std::string("Bowler"); },
                [](int t, int j) { return "B" + std::to_string(t) + std::to_string(j); },
                withScores);
    NRX_GCC12_STRING_COPY_END;
  }

  std::int16_t ids[4][2] = {};
};

}  // namespace nrx::test
