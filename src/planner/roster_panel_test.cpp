#include "planner/roster_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "planner/address_book.h"
#include "support/address_book_fixture.h"

namespace nrx {
namespace {

using test::ReadBytes;

class RosterPanelTest : public test::AddressBookFixture {
 protected:
  std::vector<std::int16_t> StoredRoster(int teamNumber) const {
    const TTeamRec t = StoredTeam(teamNumber);
    std::vector<std::int16_t> out;
    for (int p = 1; p <= 12; ++p) out.push_back(t.Get(team::RosterID[p]));
    return out;
  }
  static void Show(std::int16_t id) { ASSERT_EQ(0, ReadBowler(2, 0, id)); }
};

TEST_F(RosterPanelTest, MoveIsOfferedOnlyBetweenBowlers) {
  FillTeam(1, 4);
  ASSERT_EQ(0, ShowTeamRoster(1));
  struct Case {
    int row;
    bool up, down, add, drop;
  } cases[] = {{0, false, true, false, true},
               {1, true, true, false, true},
               {3, true, false, false, true},
               {4, false, false, false, false},
               {-1, false, false, true, false}};
  for (const Case& c : cases) {
    const TRosterButtons b = RosterButtonStates(c.row);
    EXPECT_EQ(c.up, b.MoveUp) << c.row;
    EXPECT_EQ(c.down, b.MoveDown) << c.row;
    EXPECT_EQ(c.add, b.AddToTeam) << c.row;
    EXPECT_EQ(c.drop, b.DropFromTeam) << c.row;
  }
  const std::vector<TRosterRow> rows = RosterPanelRows();
  ASSERT_EQ(12u, rows.size());
  EXPECT_EQ(ids[0], rows[0].ID);
  EXPECT_EQ("Smith, John", rows[0].Name);
  EXPECT_EQ(0, rows[4].ID);
}

TEST_F(RosterPanelTest, SwappingPlacesMovesTheBowlersWithThem) {
  ASSERT_EQ(0, ShowTeamRoster(1));
  Show(ids[0]);
  ASSERT_EQ(0, SwapRosterSlots(1, 2));
  EXPECT_EQ(ids[1], StoredRoster(1)[0]);
  EXPECT_EQ(ids[0], StoredRoster(1)[1]);
  EXPECT_EQ(2, StoredBowler(ids[0]).Get(bowler::RosterPosition));
  EXPECT_EQ(1, StoredBowler(ids[1]).Get(bowler::RosterPosition));
  EXPECT_EQ(2, WorkBowler().Get(bowler::RosterPosition)) << "the bowler on screen too";
  EXPECT_EQ(1, RosterRowOf(ids[0]));
}

TEST_F(RosterPanelTest, AFullTeamRefusesTheBowlerAndNothingChanges) {
  FillTeam(2, 12);
  ASSERT_EQ(0, ShowTeamRoster(2));
  Show(gus);
  const auto teams = ReadBytes(TeamsFile());
  const auto bowlers = ReadBytes(BowlersFile());
  messages.Answer(kResultOk);  // for good, not as this week's substitute
  EXPECT_NE(0, AddWorkBowlerToTeam());
  const auto shown = messages.Take();
  ASSERT_EQ(2u, shown.size());
  EXPECT_EQ(
      "Unable to add bowler to the team because the team already has 12 bowlers or 12 bowlers "
      "and vacants. Remove a bowler or vacant from the team and try again.",
      shown[1].Message);
  EXPECT_EQ(teams, ReadBytes(TeamsFile()));
  EXPECT_EQ(bowlers, ReadBytes(BowlersFile()));
  EXPECT_EQ(0, WorkBowler().Get(bowler::TeamNumber));
}

TEST_F(RosterPanelTest, ABowlerJoinsAndLeavesTheTeamShown) {
  ASSERT_EQ(0, ShowTeamRoster(3));
  Show(gus);
  messages.Answer(kResultOk);
  EXPECT_EQ(0, AddWorkBowlerToTeam());
  EXPECT_EQ(1u, messages.Take().size());
  EXPECT_EQ(gus, StoredRoster(3)[2]);
  EXPECT_EQ(3, StoredBowler(gus).Get(bowler::TeamNumber));
  EXPECT_EQ(2, RosterRowOf(gus)) << "the panel shows the team as stored";
  EXPECT_EQ(0, DropWorkBowlerFromTeam());
  EXPECT_EQ(0, StoredRoster(3)[2]);
  EXPECT_EQ(0, StoredBowler(gus).Get(bowler::TeamNumber));
  EXPECT_EQ('S', StoredBowler(gus).Get(bowler::Status));
}

// "Add NEW Bowler" on a team of eleven: the new bowler is to take row 11, and once it
// has a name and is left it stands in place 12, written with the team and the rules.
TEST_F(RosterPanelTest, ANewBowlerForTheTeamTakesItsFreePlace) {
  FillTeam(3, 11);
  ApplyShowTag(kTabD * 100000 + 1);
  ASSERT_EQ(0, ShowTeamRoster(3));
  EXPECT_EQ(11, NewBowlerForTeam());
  TBowlerRec& b = WorkBowler();
  b.Set(bowler::FirstName, "Nell");
  b.Set(bowler::LastName, "Dale");
  AddrBookState().Modified = true;
  const std::int16_t next = Rules().Get(rules::NextBowlerID);
  ASSERT_EQ(0, SaveCurrentEntry());
  EXPECT_EQ(next, StoredRoster(3)[11]);
  EXPECT_EQ(12, StoredBowler(next).Get(bowler::RosterPosition));
  EXPECT_EQ(3, StoredBowler(next).Get(bowler::TeamNumber));
  EXPECT_EQ(next + 1, StoredNextBowlerID());
  EXPECT_EQ(11, RosterRowOf(next));
  // A team with no room: the new bowler is written on no team.
  EXPECT_EQ(-1, NewBowlerForTeam());
  WorkBowler().Set(bowler::LastName, "Dole");
  AddrBookState().Modified = true;
  ASSERT_EQ(0, SaveCurrentEntry());
  EXPECT_EQ(0, StoredBowler(next + 1).Get(bowler::TeamNumber));
}

TEST_F(RosterPanelTest, TheTeamBoxAndTheStatusButtons) {
  ApplyShowTag(kTabD * 100000 + 1);
  ASSERT_EQ(davis, WorkBowler().Get(bowler::ID));
  EXPECT_EQ(kTeamBoxSubstitute, TeamBoxIndex());
  messages.Answer(kResultOk);
  EXPECT_EQ(0, ChooseTeamBoxItem(kTeamBoxSubstitute + 4));
  EXPECT_EQ(1u, messages.Take().size());
  EXPECT_EQ(4, StoredBowler(davis).Get(bowler::TeamNumber));
  EXPECT_EQ(kTeamBoxSubstitute + 4, TeamBoxIndex());
  MarkWorkBowlerSubstitute('P');
  EXPECT_EQ('P', WorkBowler().Get(bowler::Status));
  EXPECT_FALSE(CanDeleteWorkBowler()) << "on a team";
  EXPECT_EQ(0, ChooseTeamBoxItem(kTeamBoxNotOnLeague));
  EXPECT_EQ('X', StoredBowler(davis).Get(bowler::Status));
  EXPECT_EQ(kTeamBoxNotOnLeague, TeamBoxIndex());
  EXPECT_EQ(0, ChooseTeamBoxItem(kTeamBoxQuit));
  EXPECT_EQ('Q', StoredBowler(davis).Get(bowler::Status));
}

TEST_F(RosterPanelTest, DeletingFreesTheIdAndThePosts) {
  ApplyShowTag(kTabD * 100000 + 2);
  ASSERT_EQ(dodd, WorkBowler().Get(bowler::ID));
  Rules().Set(rules::PresidentID, dodd);
  ASSERT_TRUE(CanDeleteWorkBowler());
  EXPECT_EQ(0, DeleteWorkBowler());
  EXPECT_EQ("DELETED", StoredBowler(dodd).Get(bowler::FirstName));
  EXPECT_EQ(0, Rules().Get(rules::PresidentID));
  EXPECT_EQ((std::vector<std::string>{"Davis, Dan", "Dunn, Don"}), TabNames(kTabD));
}

}  // namespace
}  // namespace nrx
