// The league the score entry tests work on: created through the league create routine
// in a temporary folder, four teams of two bowlers with a book average of 150, three
// games a week, a point a game and a point for the series, pairs 1-2 and 3-4 in week 1.
// The league keeps the new league's book rule (no book games, no book weeks), so the
// book average is not used: before a bowler's first score the average is the vacancy
// score (120, handicap 72), then the week's own pins.
// Header-only, shared by the logic and the screen tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compute/league_recompute.h"
#include "foundation/program_globals.h"
#include "league/bowler_file.h"
#include "league/league_open.h"
#include "league/league_tables.h"
#include "league/league_test_support.h"
#include "league/open_league.h"
#include "league/rules_record.h"
#include "league/team_compute_hooks.h"
#include "league/team_file.h"
#include "league/team_sides.h"

namespace nrx::test {

class ScoreLeagueTest : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    LeagueOpenState() = TLeagueOpenState{};
    TProgramGlobals& g = Program();
    g.ProgramFolder = folder.Path() / "program";
    g.SystemFolder = g.ProgramFolder / "system_files";
    g.ReportDefinitionFile = g.SystemFolder / "nrx2k4.rpt";
    g.CenterLanes = 40;
    std::filesystem::create_directories(g.SystemFolder);
    InstallLeagueRecomputation();
    BuildLeague();
  }
  void TearDown() override {
    ClearOpenLeague();
    LeagueComputation() = TLeagueComputation{};
    TeamComputeHooks() = TTeamComputeHooks{};
    SetBowlerWeekHook(nullptr);
    TeamSides() = TTeamSides{};
    LeagueTest::TearDown();
  }

  void BuildLeague() {
    ASSERT_EQ(0, Open_League(folder.Path(), "SCORES", true, false));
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
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamBowlers(1, t));
      for (int j = 1; j <= 2; ++j) {
        TBowlerRec& b = SlotBowler(1, j);
        ids[t - 1][j - 1] = b.Get(bowler::ID);
        b.Set(bowler::FirstName, "B" + std::to_string(t) + std::to_string(j));
        b.Set(bowler::LastName, "Bowler");
        b.Set(bowler::IsVacancyRecord, std::uint8_t{0});
        b.Set(bowler::SexClass, std::uint8_t{1});
        b.Set(bowler::BookAverage, std::int16_t{150});
      }
      ASSERT_EQ(0, SaveTeamSlot(1));
    }
    TeamSides() = TTeamSides{};
    ExpectNoMessages();
  }

  std::filesystem::path TeamsFile() const { return folder.Path() / "SCORES.nxt"; }
  std::filesystem::path BowlersFile() const { return folder.Path() / "SCORES.nxb"; }

  // IDs of team t's bowlers 1 and 2: ids[t - 1][j - 1].
  std::int16_t ids[4][2] = {};
};

// The week of the league cycle worked out by hand:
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

}  // namespace nrx::test
