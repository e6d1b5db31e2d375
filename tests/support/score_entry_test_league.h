// The league the score entry tests work on: the four-team league of
// support/four_team_league.h with its bowlers named "B<team><slot> Bowler" and no
// scores yet. With the new league's book rule the book average is not used: before a
// bowler's first score the average is the vacancy score (120, handicap 72), then the
// week's own pins. The week to type and its outcome are kWeekScores and kWeekOutcome.
// Header-only, shared by the logic and the screen tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compute/league_tables.h"
#include "league/files/bowler_file.h"
#include "league/records/bowler_record.h"
#include "league/rosters/team_sides.h"
#include "support/computed_league_events.h"
#include "support/four_team_league.h"
#include "weekly/score_entry.h"

namespace nrx::test {

class ScoreLeagueTest : public FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    // The pair shown last is kept over the evening; each case starts at the first.
    ScoreEntryState() = TScoreEntryState{};
    InstallLeagueEvents(&computed);
    BuildLeague();
  }

  void BuildLeague() {
    CreateFourTeamLeague("SCORES");
    FillNumberedBowlers(false);
    TeamSides() = TTeamSides{};
    ExpectNoMessages();
  }

  // The pairs of week 1 in every week of the season.
  static void SamePairsEveryWeek() {
    for (std::size_t w = 2; w <= 10; ++w)
      for (std::size_t i = 1; i <= 4; ++i)
        OpenLeague().Weeks[w].Set(week::Pairing[i], static_cast<std::uint8_t>(i));
  }

  // Types the week's games pair by pair as score entry takes them, then closes the
  // evening as the screen does.
  void EnterWeek(const int scores[4][2][3]) {
    for (int pair = 1; pair <= 2; ++pair) {
      ASSERT_EQ(0, LoadScorePair(pair));
      for (int side = 1; side <= 2; ++side) {
        const int t = ScorePairTeam(pair, side);
        for (int j = 1; j <= 2; ++j)
          for (int g = 1; g <= 3; ++g)
            ASSERT_EQ(0, EnterScore(side, j, g, std::to_string(scores[t - 1][j - 1][g - 1])));
      }
      ASSERT_EQ(0, FinishScorePair());
    }
    AfterScoreEntry();
  }

  // The standings and each bowler's average and handicap as kWeekOutcome gives them once
  // kWeekScores are in.
  void ExpectWeekOutcome() const {
    for (const TWeekOutcome& w : kWeekOutcome) {
      const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(w.team)];
      EXPECT_EQ(w.won, row.PeriodPointsWon) << "team " << w.team;
      EXPECT_EQ(w.lost, row.PeriodPointsLost) << "team " << w.team;
      EXPECT_EQ(w.place, row.PlaceByColumn10) << "team " << w.team;
      for (int j = 0; j < 2; ++j) {
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(ids[w.team - 1][j], b));
        EXPECT_EQ(w.averages[j], b.Get(bowler::CurrentAverage)) << "team " << w.team;
        EXPECT_EQ(w.handicaps[j], b.Get(bowler::CurrentHandicap)) << "team " << w.team;
      }
    }
  }

  std::filesystem::path TeamsFile() const { return folder.Path() / "SCORES.nxt"; }
  std::filesystem::path BowlersFile() const { return folder.Path() / "SCORES.nxb"; }

  TComputedLeagueEvents computed;
};

}  // namespace nrx::test
