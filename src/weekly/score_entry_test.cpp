#include "weekly/score_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/records/team_record.h"
#include "support/score_entry_test_league.h"

namespace nrx {
namespace {

TEST(ParseScoreCellTest, ReadsScoresAndCodes) {
  const struct {
    const char* text;
    bool valid;
    char code;
    int pins;
  } cases[] = {
      {"180", true, 'S', 180},   {" 0 ", true, 'S', 0},    {"300", true, 'S', 300},
      {"a", true, 'A', 0},       {"V150", true, 'V', 150}, {"190x", true, 'X', 190},
      {"k 201", true, 'K', 201}, {"", true, ' ', 0},       {"  ", true, ' ', 0},
      {"301", false, ' ', 0},    {"99999", false, ' ', 0}, {"1B0", false, ' ', 0},
      {"AX", false, ' ', 0},     {"K", false, ' ', 0},     {"-5", false, ' ', 0},
  };
  for (const auto& c : cases) {
    const TScoreInput in = ParseScoreCell(c.text, 300);
    EXPECT_EQ(c.valid, in.Valid) << '"' << c.text << '"';
    EXPECT_EQ(c.valid, in.Problem.empty()) << '"' << c.text << '"';
    if (!c.valid) continue;
    EXPECT_EQ(c.code, in.Code) << '"' << c.text << '"';
    EXPECT_EQ(c.pins, in.Pins) << '"' << c.text << '"';
  }
}

TEST(ParseScoreCellTest, MessagesNameTheProblem) {
  EXPECT_EQ("A game can not be higher than 300.", ParseScoreCell("301", 300).Problem);
  EXPECT_EQ("Only one score code may go with a game.", ParseScoreCell("a1x", 300).Problem);
  EXPECT_EQ("Type the score that goes with the code Y.", ParseScoreCell("y", 300).Problem);
  EXPECT_EQ(
      "\"1q0\" is not a score. Type the pins, with one of the codes S X K I A D V Y P before "
      "or after them when the game was not an ordinary one.",
      ParseScoreCell("1q0", 300).Problem);
}

TEST(GameCellTextTest, ShowsTheCodeUnlessOrdinary) {
  EXPECT_EQ("", GameCellText(' ', 0));
  EXPECT_EQ("180", GameCellText('S', 180));
  EXPECT_EQ("A135", GameCellText('A', 135));
}

class ScoreEntryTest : public test::ScoreLeagueTest {};

TEST_F(ScoreEntryTest, PairsComeFromTheWeekTable) {
  EXPECT_EQ(2, ScorePairCount());
  EXPECT_EQ(3, ScorePairTeam(2, 1));
  EXPECT_EQ(4, ScorePairTeam(2, 2));
  EXPECT_EQ(2, ScorePairOfTeam(4));
  EXPECT_EQ(0, ScorePairOfTeam(9));
  EXPECT_EQ(-1, LoadScorePair(3));
  ASSERT_EQ(0, LoadScorePair(2));
  EXPECT_EQ(2, ScoreEntryState().LanePair);
  EXPECT_EQ(3, TeamSides()[1].Team.Get(team::TeamNumber));
  EXPECT_EQ(3, TeamSides()[2].Team.Get(team::BlockOpponent[1]));
  EXPECT_EQ(ids[2][0], SlotBowler(1, 1).Get(bowler::ID));
  ExpectNoMessages();
}

// Totals and points follow each typed game; each game reaches the files with its
// bowler's line as soon as it is accepted, so that a pair half typed survives a crash.
TEST_F(ScoreEntryTest, TotalsFollowTheTypingAndFinishingWrites) {
  ASSERT_EQ(0, LoadScorePair(1));
  const auto teamsBefore = Bytes(TeamsFile());
  ASSERT_EQ(0, EnterScore(1, 1, 1, "150"));
  ASSERT_EQ(0, EnterScore(1, 2, 1, "140"));
  EXPECT_EQ(290, TeamSides()[1].Team.Get(team::ScratchScore[1]));
  EXPECT_EQ(std::vector<std::string>{}, LineupProblems(1));
  ASSERT_EQ(0, EnterScore(2, 1, 1, "200"));
  EXPECT_EQ(std::vector<std::string>{"Game 1: 1 of 2 scores"}, LineupProblems(2));
  ASSERT_EQ(0, EnterScore(2, 2, 1, "130"));
  EXPECT_EQ(100, TeamSides()[2].Team.Get(team::PointsWon[1]));
  EXPECT_EQ(0, TeamSides()[1].Team.Get(team::PointsWon[1]));
  // Retyping a game replaces it.
  ASSERT_EQ(0, EnterScore(1, 1, 1, "250"));
  EXPECT_EQ(100, TeamSides()[1].Team.Get(team::PointsWon[1]));
  EXPECT_TRUE(ScorePairChanged());
  EXPECT_NE(teamsBefore, Bytes(TeamsFile()));
  {
    TBowlerRec stored;
    ASSERT_EQ(0, read_any_bowler(SlotBowler(1, 1).Get(bowler::ID), stored));
    EXPECT_EQ(250, stored.Get(bowler::GameScore[1]));
    ASSERT_EQ(0, ReadTeamByNumber(TeamSides()[2].Team.Get(team::TeamNumber)));
    EXPECT_EQ(330, CurrentTeam().Team.Get(team::ScratchScore[1]));
  }

  ASSERT_EQ(0, FinishScorePair());
  EXPECT_FALSE(ScorePairChanged());
  TeamSides() = TTeamSides{};
  ASSERT_EQ(0, LoadScorePair(1));
  EXPECT_EQ(250, SlotBowler(1, 1).Get(bowler::GameScore[1]));
  EXPECT_EQ(390, TeamSides()[1].Team.Get(team::ScratchScore[1]));
  ExpectNoMessages();
}

TEST_F(ScoreEntryTest, BadInputIsRefusedAndChangesNothing) {
  ASSERT_EQ(0, LoadScorePair(1));
  ASSERT_EQ(0, EnterScore(1, 1, 2, "160"));
  ASSERT_EQ(0, EnterScore(1, 2, 2, "140"));
  // A third bowler on team 1, so that game 2 would hold one bowler too many.
  TTeamRec& t = TeamSides()[1].Team;
  t.Set(team::RosterID[3], ids[3][0]);
  ASSERT_EQ(0, ReadBowler(1, 3, ids[3][0]));
  ExpectNoMessages();
  const auto teams = Bytes(TeamsFile());
  const auto bowlers = Bytes(BowlersFile());

  const struct {
    int slot, game;
    const char* text;
    const char* message;
  } cases[] = {
      {1, 1, "301", "A game can not be higher than 300."},
      {1, 1, "1o0",
       "\"1o0\" is not a score. Type the pins, with one of the codes S X K I A D V Y P before "
       "or after them when the game was not an ordinary one."},
      {3, 2, "150",
       "Team 1 already has 2 bowlers in game 2, and a line-up holds 2. Use the code X for a "
       "game that does not count for the team."},
      {4, 1, "150", "Put a bowler on this line before typing a score for it."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(-1, EnterScore(1, c.slot, c.game, c.text)) << c.text;
    ExpectMessages({c.message});
    EXPECT_EQ(0, SlotBowler(1, 1).Get(bowler::GameScore[1])) << c.text;
    EXPECT_EQ(' ', SlotBowler(1, 3).Get(bowler::GameCode[2])) << c.text;
    EXPECT_EQ(300, t.Get(team::ScratchScore[2])) << c.text;
    EXPECT_EQ(teams, Bytes(TeamsFile())) << c.text;
    EXPECT_EQ(bowlers, Bytes(BowlersFile())) << c.text;
  }
  // The bowler too many may still bowl a game that does not count for the team.
  EXPECT_EQ(0, EnterScore(1, 3, 2, "150x"));
  EXPECT_EQ(300, t.Get(team::ScratchScore[2]));
  TBowlerRec stored;
  ASSERT_EQ(0, read_any_bowler(ids[3][0], stored));
  EXPECT_EQ('X', stored.Get(bowler::GameCode[2]));
}

TEST_F(ScoreEntryTest, ABowlerIsNeverTwiceInAPairsLineups) {
  ASSERT_EQ(0, LoadScorePair(1));
  const auto teams = Bytes(TeamsFile());
  const struct {
    int side;
    std::int16_t id;
    std::string message;
  } cases[] = {
      {1, ids[0][1], "B12 Bowler is already in the line-up of this pair."},
      {1, ids[1][0], "B21 Bowler is already in the line-up of this pair."},
      {2, 999, "There is no bowler with the ID number 999."},
      {2, 0, "There is no bowler with the ID number 0."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(-1, AddLineupBowler(c.side, c.id)) << c.message;
    ExpectMessages({c.message});
  }
  EXPECT_EQ(teams, Bytes(TeamsFile()));
}

// A bowler of the other pair loaned for the week takes the first open line and bowls.
TEST_F(ScoreEntryTest, ALoanedBowlerJoinsTheLineup) {
  ASSERT_EQ(0, LoadScorePair(1));
  ASSERT_EQ(0, EnterScore(1, 1, 1, "150"));
  messages.Answer(kResultRetry);  // LOAN
  ASSERT_EQ(0, AddLineupBowler(1, ids[2][1]));
  ExpectMessages(
      {"Do you with to permenantly MOVE the bowler from team 3 to 1 or LOAN this "
       "bowler to team 1 for this week?"});
  TTeamRec& t = TeamSides()[1].Team;
  EXPECT_EQ(ids[2][1], t.Get(team::RosterID[3]));
  EXPECT_EQ('L', t.Get(team::RosterLetter[3]));
  // The score typed before the loan was kept.
  EXPECT_EQ(150, SlotBowler(1, 1).Get(bowler::GameScore[1]));
  ASSERT_EQ(0, EnterScore(1, 3, 1, "200"));
  EXPECT_EQ(350, t.Get(team::ScratchScore[1]));
  ExpectNoMessages();
}

TEST_F(ScoreEntryTest, AWeekEnteredPairByPairGivesTheStandings) {
  EnterWeek(test::kWeekScores);
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::NeedsRecompute));
  ExpectWeekOutcome();
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
