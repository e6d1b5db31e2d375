// A larger league for the reports: 32 teams of three bowlers in five divisions (teams
// 1, 6, 11 ... in division 1, 2, 7, 12 ... in division 2, and so on), standings by
// division, three games a week, a point a game and a point for the series, week 1
// entered with scores spread so that the divisions' orders differ from the team
// numbers. Created through the league create routine in the test's folder and
// recomputed with the real computation, which the fixture installs. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "compute/league_work.h"
#include "foundation/gcc12_false_warnings.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "support/computed_league_events.h"
#include "support/four_team_league.h"

namespace nrx::test {

inline constexpr const char* kDivisionNames[5] = {"North", "South", "East", "West", "Central"};

class DivisionsLeagueTest : public FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    InstallLeagueEvents(&computed);
  }

  // The score of bowler `slot` (1..3) of team `team` in game `game` (1..3): 100 to 239.
  static int DivisionsScore(int teamNumber, int slot, int game) {
    return 100 + (teamNumber * 37 + slot * 23 + game * 53 + teamNumber * game * 11) % 140;
  }

  // Creates the league `name` with `teams` teams in `divisions` divisions, enters week
  // 1 and recomputes; the league stays open.
  void CreateDivisionsLeague(const std::string& name, int teams = 32, int divisions = 5) {
    ASSERT_EQ(0, Open_League(folder.Path(), name, true, false));
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    r.Set(rules::BowlersPerTeam, std::uint16_t{3});
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::NumWeeks, std::int16_t{30});
    for (std::size_t g : {1, 2, 3, 7}) r.Set(rules::GamePoints[g], std::int16_t{1});
    r.Set(rules::NumTeamDivisions, static_cast<std::uint16_t>(divisions));
    r.Set(rules::DivisionFlags, static_cast<std::uint8_t>(r.Get(rules::DivisionFlags) | 0x01));
    for (int k = 1; k <= divisions && k <= 5; ++k)
      r.Set(rules::TeamDivisionNames[static_cast<std::size_t>(k - 1)], kDivisionNames[k - 1]);
    Create_League();
    for (std::size_t i = 1; i <= static_cast<std::size_t>(teams); ++i)
      OpenLeague().Weeks[1].Set(week::Pairing[i], static_cast<std::uint8_t>(i));
    for (int t = 1; t <= teams; ++t) {
      ASSERT_EQ(0, ReadTeamRoster(1, t));
      TTeamRec& team = TeamSides()[1].Team;
      team.Set(team::Name, "Team " + std::to_string(t));
      team.Set(team::Division, static_cast<std::uint8_t>(1 + (t - 1) % divisions));
      for (int j = 1; j <= 3; ++j) {
        TBowlerRec& b = SlotBowler(1, j);
        b.Set(bowler::LastName, "Bowler");
        // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
        NRX_GCC12_STRING_COPY_BEGIN;
        b.Set(bowler::FirstName, "T" + std::to_string(t) + "-" + std::to_string(j));
        NRX_GCC12_STRING_COPY_END;
        b.Set(bowler::IsVacancyRecord, std::uint8_t{0});
        b.Set(bowler::SexClass, static_cast<std::uint8_t>(1 + (t + j) % 2));
        b.Set(bowler::BookAverage, std::int16_t{160});
        for (std::size_t g = 1; g <= 3; ++g) {
          b.Set(bowler::GameScore[g],
                static_cast<std::int16_t>(DivisionsScore(t, j, static_cast<int>(g))));
          b.Set(bowler::GameCode[g], 'S');
        }
      }
      ASSERT_EQ(0, StoreTeamSlot(1));
    }
    OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
    RecomputeLeagueIfChanged();
    ASSERT_EQ(0, BuildAlphaList());
  }

  TComputedLeagueEvents computed;
};

}  // namespace nrx::test
