#include "league/rosters/roster_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

// Teams 1..4 hold bowlers (1, 2), (3, 4), (5, 6) and (7, 8); bowler 9 has no team.
class RosterTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    AddSmallTeams();
    loner = AddBowler({"Sam", "Spare", 0, 1, 'S'});
  }

  std::int16_t loner = 0;
};

using Ids = std::vector<std::int16_t>;

TEST_F(RosterTest, QuietMovesLoanOrSubstituteWithoutAsking) {
  // A bowler without a team becomes this week's substitute.
  ReadSlotBowler(1, 0, loner);
  EXPECT_EQ(kRosterWeeklySub, MoveBowlerToTeam(1, 0, 2, true, false));
  EXPECT_EQ((Ids{3, 4, loner}), Roster(2));
  EXPECT_EQ('T', StoredTeam(2).Get(team::RosterLetter[3]));
  EXPECT_EQ('T', StoredBowler(loner).Get(bowler::Status));
  EXPECT_EQ(2, StoredBowler(loner).Get(bowler::TeamNumber));

  // A regular of team 1 is loaned to team 3.
  LoanBowlerOne(0);
  EXPECT_EQ((Ids{2}), Roster(1));
  EXPECT_EQ((Ids{1}), LoanedOut(1));
  EXPECT_EQ(2, StoredTeam(1).Get(team::Lineup1ID[1])) << "the line-ups close up too";
  EXPECT_EQ(0, StoredTeam(1).Get(team::Lineup2ID[2]));
  EXPECT_EQ((Ids{5, 6, 1}), Roster(3));
  EXPECT_EQ('L', StoredTeam(3).Get(team::RosterLetter[3]));
  const TBowlerRec b = StoredBowler(1);
  EXPECT_EQ('L', b.Get(bowler::Status));
  EXPECT_EQ(3, b.Get(bowler::TeamNumber));
  EXPECT_EQ(1, b.Get(bowler::HomeTeam));
  EXPECT_EQ(3, b.Get(bowler::RosterPosition));
  EXPECT_EQ(255, OpenLeague().Rules.Get(rules::NeedsRecompute));
  ExpectNoMessages();
}

TEST_F(RosterTest, ALoanedBowlerGoesBackToItsReturnPlace) {
  struct TCase {
    std::uint8_t returnPlace;
    Ids homeRoster;
    char letter;
  } const cases[] = {
      {0x00, {2, 1}, ' '},     // the first free position
      {0x81, {1, 2}, 'P'},     // position 1, the others moving on; a permanent substitute
      {0x03, {2, 0, 1}, ' '},  // position 3, free already
  };
  for (const TCase& c : cases) {
    const std::string what = "return place " + std::to_string(c.returnPlace);
    AddTeam(1, {1, 2});
    AddTeam(3, {5, 6});
    LoanBowlerOne(c.returnPlace);
    ASSERT_EQ(0, ReadTeamRoster(2, 3));
    ASSERT_EQ(1, SlotBowler(2, 3).Get(bowler::ID)) << what;

    EXPECT_EQ(kRosterDone, RemoveBowlerFromTeam(2, 3, false, true, false)) << what;
    EXPECT_EQ((Ids{5, 6}), Roster(3)) << what;
    EXPECT_EQ(c.homeRoster, Roster(1)) << what;
    EXPECT_EQ(Ids{}, LoanedOut(1)) << what;
    const TBowlerRec b = StoredBowler(1);
    EXPECT_EQ(c.letter, b.Get(bowler::Status)) << what;
    EXPECT_EQ(1, b.Get(bowler::TeamNumber)) << what;
    EXPECT_EQ(0, b.Get(bowler::HomeTeam)) << what;
    EXPECT_EQ(0, b.Get(bowler::ReturnPlace)) << what;
  }
  ExpectNoMessages();
}

TEST_F(RosterTest, AHomeTeamFilledMeanwhileLeavesTheBowlerWithoutATeamAndSaysSo) {
  LoanBowlerOne(0x01);
  ASSERT_EQ(0, ReadTeamByNumber(1));
  for (int p = 2; p <= 12; ++p)
    CurrentTeam().Team.Set(team::RosterID[p], static_cast<std::int16_t>(100 + p));
  ASSERT_EQ(0, WriteTeamByNumber());
  const Ids full = Roster(1);

  ASSERT_EQ(0, ReadTeamRoster(2, 3));
  EXPECT_EQ(kRosterDone, RemoveBowlerFromTeam(2, 3, false, true, false));
  ExpectMessages(
      {"Unable to return the bowler to team 1 because the team already has 12 bowlers or 12 "
       "bowlers and vacants. The bowler is now without a team."});
  EXPECT_EQ(full, Roster(1)) << "nobody loses a place";
  EXPECT_EQ(Ids{}, LoanedOut(1));
  EXPECT_EQ(0, StoredBowler(1).Get(bowler::TeamNumber));
  EXPECT_EQ('S', StoredBowler(1).Get(bowler::Status));
}

TEST_F(RosterTest, MovesThatChangeNothing) {
  const auto bowlers = test::ReadBytes(BowlersFile());

  // Already on the team and in the side's roster.
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  EXPECT_EQ(kRosterDone, MoveBowlerToTeam(1, 1, 1, false, false));
  // Cancelled.
  messages.Answer(kResultCancel);
  EXPECT_EQ(kRosterDone, MoveBowlerToTeam(1, 1, 2, false, false));
  // A full team.
  ASSERT_EQ(0, ReadTeamByNumber(2));
  for (int p = 3; p <= 12; ++p)
    CurrentTeam().Team.Set(team::RosterID[p], static_cast<std::int16_t>(100 + p));
  ASSERT_EQ(0, WriteTeamByNumber());
  const auto fullTeams = test::ReadBytes(TeamsFile());
  messages.Answer(kResultOk);
  EXPECT_EQ(kRosterTeamFull, MoveBowlerToTeam(1, 1, 2, false, false));

  ExpectMessages(
      {"Do you with to permenantly MOVE the bowler from team 1 to 2 or LOAN this "
       "bowler to team 2 for this week?",
       "Do you with to permenantly MOVE the bowler from team 1 to 2 or LOAN this "
       "bowler to team 2 for this week?",
       "Unable to add bowler to the team because the team already has 12 bowlers or "
       "12 bowlers and vacants. Remove a bowler or vacant from the team and try "
       "again."});
  EXPECT_EQ(fullTeams, test::ReadBytes(TeamsFile()));
  EXPECT_EQ(bowlers, test::ReadBytes(BowlersFile()));
}

TEST_F(RosterTest, TheAnswerChoosesHowTheBowlerJoins) {
  struct TCase {
    int fromTeam;
    int answer;
    int result;
    char letter;
    int homeTeam;
  } const cases[] = {
      {1, kResultOk, kRosterDone, ' ', 0},       // Move
      {2, kResultRetry, kRosterLoaned, 'L', 2},  // Loan
  };
  for (const TCase& c : cases) {
    const std::string what = "from team " + std::to_string(c.fromTeam);
    ASSERT_EQ(0, ReadTeamRoster(1, c.fromTeam));
    const std::int16_t id = SlotBowler(1, 2).Get(bowler::ID);
    messages.Answer(c.answer);
    EXPECT_EQ(c.result, MoveBowlerToTeam(1, 2, 4, false, true)) << what;
    EXPECT_EQ(1u, messages.Take().size()) << what;
    const TBowlerRec b = StoredBowler(id);
    EXPECT_EQ(c.letter, b.Get(bowler::Status)) << what;
    EXPECT_EQ(4, b.Get(bowler::TeamNumber)) << what;
    EXPECT_EQ(c.homeTeam, b.Get(bowler::HomeTeam)) << what;
    EXPECT_EQ(1u, Roster(c.fromTeam).size()) << what;
    // Saved and refreshed: the side now holds the new team with the bowler.
    EXPECT_EQ(4, TeamSides()[1].Team.Get(team::TeamNumber)) << what;
  }
  EXPECT_EQ((Ids{7, 8, 2, 4}), Roster(4));
  EXPECT_EQ((Ids{4}), LoanedOut(2));
}

TEST_F(RosterTest, EnteredScoresAreLostOnlyWhenTheUserAgrees) {
  struct TCase {
    int answer;
    int result;
    Ids roster;
  } const cases[] = {{kResultNo, kRosterKeptScores, {1, 2}}, {kResultYes, kRosterDone, {2}}};
  for (const TCase& c : cases) {
    ASSERT_EQ(0, ReadTeamRoster(1, 1));
    SlotBowler(1, 1).Set(bowler::GameScore[2], std::int16_t{180});
    messages.Answer(c.answer);
    EXPECT_EQ(c.result, RemoveBowlerFromTeam(1, 1, false, true, true)) << c.answer;
    ExpectMessages(
        {"Scores are entered for this bowler. Removing the bowler will lose the scores! Remove "
         "bowler from team anyway?"});
    EXPECT_EQ(c.roster, Roster(1)) << c.answer;
  }
  EXPECT_EQ(0, StoredBowler(1).Get(bowler::GameScore[2]));
  EXPECT_EQ(0, StoredBowler(1).Get(bowler::TeamNumber));
  EXPECT_EQ('S', StoredBowler(1).Get(bowler::Status));
}

TEST_F(RosterTest, AJoiningBowlersLetterDependsOnTheRegularsAlready) {
  struct TCase {
    int regulars;
    char asked;
    char given;
  } const cases[] = {
      {5, 'R', ' '}, {5, 'X', '?'}, {5, 'N', '?'}, {5, 'P', 'P'},
      {5, 'T', 'T'}, {4, 'X', ' '}, {4, 'R', ' '},
  };
  for (const TCase& c : cases) {
    TTeamRec& t = TeamSides()[1].Team;
    ClearTeam(t);
    for (int p = 1; p <= c.regulars; ++p) t.Set(team::RosterID[p], static_cast<std::int16_t>(p));
    t.Set(team::RosterID[6], std::int16_t{6});
    t.Set(team::RosterLetter[6], 'S');
    EXPECT_EQ(c.given, RosterStatusLetter(1, c.asked))
        << c.regulars << " regulars, letter " << c.asked;
  }
}

TEST_F(RosterTest, TheBowlerLimitWarnsNearTheEndAndStopsAtIt) {
  struct TCase {
    int counter;
    bool allowed;
    int kind;
    const char* message;
  } const cases[] = {
      {993, true, 0, nullptr},
      {994, true, kKindInformation,
       "You only have room for 6 bowlers\r\nin this league/tournament data file\r\nConsider "
       "deleting bowlers you don't need."},
      {997, true, kKindInformation,
       "You only have room for 3 bowlers\r\nin this league/tournament data file\r\nConsider "
       "deleting bowlers you don't need."},
      {998, true, kKindWarning,
       "You may add only 1 more bowler\r\nafter adding this bowler.\r\nConsider deleting "
       "bowlers you don't need."},
      {999, true, kKindOops,
       "Limit of 999 bowlers! This is the LAST \r\nbowler you may add to this file.\r\nWe urge "
       "you to delete bowlers you don't need!"},
      {1000, false, kKindSevereProblem,
       "No more bowlers may be added. You are\r\nattempting to exceed the limit of 999 "
       "bowlers.\r\nDELETE BOWLERS YOU DON'T NEED!!!\r\nIndicate \"Quit the League\" on the "
       "bowler maintenance screen\r\nthen do DELETE QUITTERS from the UTILITY menu."},
  };
  for (const TCase& c : cases) {
    OpenLeague().Rules.Set(rules::NextBowlerID, static_cast<std::int16_t>(c.counter));
    EXPECT_EQ(c.allowed, CheckBowlerLimit()) << c.counter;
    const std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(c.message ? 1u : 0u, shown.size()) << c.counter;
    if (c.message) {
      EXPECT_EQ(c.message, shown[0].Message) << c.counter;
      EXPECT_EQ(c.kind, shown[0].Kind) << c.counter;
    }
  }
}

}  // namespace
}  // namespace nrx
