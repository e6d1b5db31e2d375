#include "league/rosters/roster_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/rosters/roster_ops.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

using Ids = std::vector<std::int16_t>;

class RosterEditingTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    AddSmallTeams();
  }
  Ids Roster(int r) const {
    const TTeamRec t = StoredTeam(r);
    Ids out;
    for (int p = 1; p <= 12; ++p)
      if (t.Get(team::RosterID[p]) != 0) out.push_back(t.Get(team::RosterID[p]));
    return out;
  }
  static void FillRoster(int side) {
    for (int p = 1; p <= 12; ++p)
      if (TeamSides()[side].Team.Get(team::RosterID[p]) == 0)
        TeamSides()[side].Team.Set(team::RosterID[p], static_cast<std::int16_t>(100 + p));
  }
};

TEST_F(RosterEditingTest, TypedTextFindsOneLiveBowler) {
  // A second Smith, and a deleted bowler whose ID would be reused.
  AddBowler({"Pat", "Smith", 0, 1, 'S'});                 // 9
  const std::int16_t gone = AddBowler({"Old", "Timer"});  // 10
  ReadSlotBowler(1, 0, gone);
  SlotBowler(1, 0).Set(bowler::FirstName, "DELETED");
  ASSERT_EQ(0, WriteSlotBowler(1, 0));
  struct TCase {
    const char* text;
    int id;
  } const cases[] = {
      {"Smith, John", 1},
      {"  john smith ", 1},
      {"SMITH,PAT", 9},
      {"Zeller", 4},
      {"Smith", 0},  // two Smiths: the user must say which
      {"3", 3},
      {"0", 0},
      {"10", 0},
      {"11", 0},
      {"99999", 0},
      {"Nobody", 0},
      {"", 0},
      {"Timer", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.id, FindLeagueBowler(c.text)) << '"' << c.text << '"';
}

TEST_F(RosterEditingTest, TypedNamesSplitIntoFirstAndLast) {
  struct TCase {
    const char* text;
    const char* first;
    const char* last;
  } const cases[] = {
      {"Doe, Jane", "Jane", "Doe"},          {" Jane  Doe ", "Jane", "Doe"},
      {"Mary Ann Lee", "Mary Ann", "Lee"},   {"Cher", "", "Cher"},
      {"Van Dyke,Dick", "Dick", "Van Dyke"},
  };
  for (const auto& c : cases) {
    const TTypedName n = SplitTypedName(c.text);
    EXPECT_EQ(c.first, n.FirstName) << c.text;
    EXPECT_EQ(c.last, n.LastName) << c.text;
  }
}

TEST_F(RosterEditingTest, NewBowlerJoinsAsARegularAtTheFirstFreePlace) {
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  ASSERT_EQ(3, AddNewRosterBowler(1, {"Jane", "Doe"}, 2));
  ASSERT_EQ(4, AddRosterVacancy(1));
  EXPECT_EQ((Ids{1, 2, 9, 10}), Roster(1));
  const TTeamRec t = StoredTeam(1);
  EXPECT_EQ(' ', t.Get(team::RosterLetter[3]));
  EXPECT_EQ(' ', t.Get(team::RosterLetter[4]));

  const TBowlerRec jane = StoredBowler(9);
  EXPECT_EQ("Jane", jane.Get(bowler::FirstName));
  EXPECT_EQ("Doe", jane.Get(bowler::LastName));
  EXPECT_EQ(' ', jane.Get(bowler::Status)) << "a regular, not a substitute";
  EXPECT_EQ(1, jane.Get(bowler::TeamNumber));
  EXPECT_EQ(3, jane.Get(bowler::RosterPosition));
  EXPECT_EQ(2, jane.Get(bowler::SexClass));
  const TBowlerRec vacant = StoredBowler(10);
  EXPECT_EQ("VACANT", vacant.Get(bowler::FirstName));
  EXPECT_EQ(1, vacant.Get(bowler::IsVacancyRecord));
  EXPECT_EQ(1, vacant.Get(bowler::TeamNumber));
  EXPECT_EQ(11, OpenLeague().Rules.Get(rules::NextBowlerID));
  EXPECT_EQ(255, OpenLeague().Rules.Get(rules::NeedsRecompute));
  EXPECT_EQ(9, FindLeagueBowler("Doe, Jane"));
  ExpectNoMessages();
}

// "Deleted" marks a deleted bowler whose ID a new bowler may take: typed as a first name
// it is refused. A bowler an older version let be called so still bowls for its team: it
// is not cleared at the next open, and its ID is never given to the next new bowler; a
// deleted bowler's is.
TEST_F(RosterEditingTest, TheFirstNameDeletedIsRefusedAndARosteredOneKeepsItsId) {
  ReadSlotBowler(1, 0, 1);  // John Smith of team 1
  SlotBowler(1, 0).Set(bowler::FirstName, "Deleted");
  ASSERT_EQ(0, WriteSlotBowler(1, 0));
  const std::int16_t gone = AddBowler({"Old", "Timer"});  // 9, on no team
  ReadSlotBowler(1, 0, gone);
  SlotBowler(1, 0).Set(bowler::FirstName, "DELETED");
  ASSERT_EQ(0, WriteSlotBowler(1, 0));

  // The next open's rebuild of the bowler list clears the deleted bowler, not John.
  ASSERT_EQ(0, BuildAlphaListAsStored());
  EXPECT_EQ("Smith", StoredBowler(1).Get(bowler::LastName));
  EXPECT_EQ(1, StoredBowler(1).Get(bowler::TeamNumber));
  EXPECT_EQ("", StoredBowler(gone).Get(bowler::LastName));

  ASSERT_EQ(0, ReadTeamRoster(1, 2));
  const auto bowlers = test::ReadBytes(BowlersFile());
  for (const std::string typed : {"Deleted", "DELETED", "deleted"}) {
    EXPECT_EQ(-1, AddNewRosterBowler(1, {typed, "Doe"}, 1)) << typed;
    ExpectMessages({"\"" + typed +
                    "\" cannot be a bowler's first name: the program marks deleted bowlers with "
                    "it, and a new bowler may be given their ID. Type another first name."});
  }
  EXPECT_EQ(bowlers, test::ReadBytes(BowlersFile()));
  EXPECT_EQ((Ids{3, 4}), Roster(2));

  ASSERT_EQ(3, AddNewRosterBowler(1, {"Jane", "Doe"}, 2));
  ASSERT_EQ(4, AddNewRosterBowler(1, {"Kim", "Lee"}, 2));
  EXPECT_EQ((Ids{3, 4, 9, 10}), Roster(2));
  EXPECT_EQ((Ids{1, 2}), Roster(1));
  EXPECT_EQ("Deleted", StoredBowler(1).Get(bowler::FirstName));
  EXPECT_EQ("Smith", StoredBowler(1).Get(bowler::LastName));
  EXPECT_EQ("Jane", StoredBowler(9).Get(bowler::FirstName));
  EXPECT_EQ("Kim", StoredBowler(10).Get(bowler::FirstName));
  ExpectNoMessages();
}

TEST_F(RosterEditingTest, FullTeamOrFullLeagueAddsNobody) {
  const std::string teamFull =
      "Unable to add bowler to the team because the team already has 12 bowlers or 12 "
      "bowlers and vacants. Remove a bowler or vacant from the team and try again.";
  const std::string leagueFull =
      "No more bowlers may be added. You are\r\n"
      "attempting to exceed the limit of 999 bowlers.\r\n"
      "DELETE BOWLERS YOU DON'T NEED!!!\r\n"
      "Indicate \"Quit the League\" on the bowler maintenance screen\r\n"
      "then do DELETE QUITTERS from the UTILITY menu.";
  struct TCase {
    const char* what;
    bool fullTeam;
    std::int16_t nextId;
    int result;
    const std::string& message;
  } const cases[] = {
      {"team of 12", true, 9, kRosterTeamFull, teamFull},
      {"999 bowlers", false, 1000, -1, leagueFull},
  };
  for (const auto& c : cases) {
    for (bool vacancy : {false, true}) {
      ASSERT_EQ(0, ReadTeamRoster(1, 1));
      if (c.fullTeam) FillRoster(1);
      OpenLeague().Rules.Set(rules::NextBowlerID, c.nextId);
      const auto bowlers = test::ReadBytes(BowlersFile());
      const auto teams = test::ReadBytes(TeamsFile());
      EXPECT_EQ(c.result, vacancy ? AddRosterVacancy(1) : AddNewRosterBowler(1, {"A", "B"}, 1))
          << c.what;
      ExpectMessages({c.message});
      EXPECT_EQ(bowlers, test::ReadBytes(BowlersFile())) << c.what;
      EXPECT_EQ(teams, test::ReadBytes(TeamsFile())) << c.what;
    }
  }
}

TEST_F(RosterEditingTest, LoanedBowlerReturnsToItsOwnPlace) {
  // Fay Quinn (8) is a permanent substitute in place 2 of team 4; team 2 borrows her.
  ASSERT_EQ(0, ReadTeamRoster(1, 2));
  messages.Answer(kResultRetry);  // Loan
  EXPECT_EQ(kRosterLoaned, AddPickedBowler(1, 8));
  ExpectMessages(
      {"Do you with to permenantly MOVE the bowler from team 4 to 2 or LOAN this bowler to "
       "team 2 for this week?"});
  EXPECT_EQ((Ids{7}), Roster(4));
  EXPECT_EQ((Ids{3, 4, 8}), Roster(2));
  // Team 4 fills the gap meanwhile; she gets her place back, the others move down.
  ASSERT_EQ(0, ReadTeamByNumber(4));
  CurrentTeam().Team.Set(team::RosterID[2], std::int16_t{5});
  ASSERT_EQ(0, WriteTeamByNumber());

  EXPECT_EQ(kRosterDone, DropRosterBowler(1, 3));
  EXPECT_EQ((Ids{3, 4}), Roster(2));
  EXPECT_EQ((Ids{7, 8, 5}), Roster(4));
  const TBowlerRec fay = StoredBowler(8);
  EXPECT_EQ(4, fay.Get(bowler::TeamNumber));
  EXPECT_EQ('P', fay.Get(bowler::Status));
  EXPECT_EQ(0, fay.Get(bowler::HomeTeam));
  EXPECT_EQ(0, fay.Get(bowler::ReturnPlace));
  EXPECT_EQ(0, StoredTeam(4).Get(team::LoanedOut[1]));

  // A move for good leaves nothing to return to.
  messages.Answer(kResultOk);  // Move
  EXPECT_EQ(kRosterDone, AddPickedBowler(1, 7));
  messages.Take();
  EXPECT_EQ(0, StoredBowler(7).Get(bowler::ReturnPlace));
  EXPECT_EQ(7, TeamSides()[1].Team.Get(team::RosterID[3]));
}

TEST_F(RosterEditingTest, DroppedVacancyFreesItsId) {
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  ASSERT_EQ(3, AddRosterVacancy(1));
  EXPECT_EQ(kRosterDone, DropRosterBowler(1, 3));
  EXPECT_EQ("DELETED", StoredBowler(9).Get(bowler::FirstName));
  EXPECT_EQ((Ids{1, 2}), Roster(1));
  ASSERT_EQ(3, AddNewRosterBowler(1, {"Jane", "Doe"}, 2));
  EXPECT_EQ((Ids{1, 2, 9}), Roster(1)) << "the new bowler takes the vacancy's ID";

  // A regular dropped stays in the league as a substitute without a team.
  EXPECT_EQ(kRosterDone, DropRosterBowler(1, 1));
  EXPECT_EQ((Ids{2, 9}), Roster(1));
  EXPECT_EQ('S', StoredBowler(1).Get(bowler::Status));
  EXPECT_EQ(0, StoredBowler(1).Get(bowler::TeamNumber));
  EXPECT_EQ("John", StoredBowler(1).Get(bowler::FirstName));
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
