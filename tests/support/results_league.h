// A small league with one computed week, for the results and bowler search screens:
// four teams of two bowlers, three games, a point a game and a point for the series,
// pairs 1-2 and 3-4. Team 3 wins 3 to 1, team 2 2.5 to 1.5, so the standings are
// 3, 2, 1, 4 once the league computation is installed (InstallLeagueRecomputation);
// without it the week is only entered.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/program_globals.h"
#include "league/bowler_file.h"
#include "league/league_open.h"
#include "league/league_tables.h"
#include "league/league_test_support.h"
#include "league/name_index.h"
#include "league/open_league.h"
#include "league/rules_record.h"
#include "league/team_compute_hooks.h"
#include "league/team_file.h"
#include "league/team_sides.h"

namespace nrx::test {

class ResultsLeagueTest : public LeagueTest {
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
  }
  void TearDown() override {
    ClearOpenLeague();
    LeagueComputation() = TLeagueComputation{};
    TeamComputeHooks() = TTeamComputeHooks{};
    SetBowlerWeekHook(nullptr);
    LeagueTest::TearDown();
  }

  // Last and first names by team and roster slot.
  static constexpr const char* kNames[4][2][2] = {{{"Adams", "Al"}, {"Baker", "Bo"}},
                                                  {{"Carter", "Cy"}, {"Davis", "Dot"}},
                                                  {{"Evans", "Ed"}, {"Adler", "Ann"}},
                                                  {{"Young", "Yul"}, {"Zimmer", "Zoe"}}};

  // Creates the league, enters the week and recomputes; ids[t][j] are the bowlers.
  void BuildLeague() {
    ASSERT_EQ(0, Open_League(folder.Path(), "RESULTS", true, false));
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
    ExpectNoMessages();

    const int scores[4][2][3] = {{{150, 160, 170}, {140, 140, 140}},
                                 {{200, 100, 150}, {130, 150, 170}},
                                 {{120, 180, 150}, {160, 160, 160}},
                                 {{175, 125, 150}, {150, 150, 150}}};
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamBowlers(1, t));
      for (int j = 1; j <= 2; ++j) {
        TBowlerRec& b = SlotBowler(1, j);
        ids[t - 1][j - 1] = b.Get(bowler::ID);
        b.Set(bowler::LastName, kNames[t - 1][j - 1][0]);
        b.Set(bowler::FirstName, kNames[t - 1][j - 1][1]);
        b.Set(bowler::IsVacancyRecord, std::uint8_t{0});
        b.Set(bowler::SexClass, std::uint8_t{1});
        b.Set(bowler::BookAverage, std::int16_t{150});
        for (std::size_t g = 1; g <= 3; ++g) {
          b.Set(bowler::GameScore[g], static_cast<std::int16_t>(scores[t - 1][j - 1][g - 1]));
          b.Set(bowler::GameCode[g], 'S');
        }
      }
      ASSERT_EQ(0, SaveTeamSlot(1));
    }
    r.Set(rules::NeedsRecompute, std::uint8_t{255});
    RecomputeLeagueIfChanged();
    ASSERT_EQ(0, BuildAlphaList());
    ExpectNoMessages();
  }

  std::int16_t ids[4][2] = {};
};

}  // namespace nrx::test
