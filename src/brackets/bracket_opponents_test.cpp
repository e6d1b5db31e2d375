// The results screen's opponent view over a played week: one summary line an entrant
// over its sets, the entrant list's orders, and an entrant's opponents group by group.
#include "brackets/bracket_opponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brackets/bracket_account.h"
#include "brackets/bracket_entrants.h"
#include "league/files/team_file.h"
#include "league/rosters/bowler_search_list.h"
#include "support/bracket_week_fixture.h"

namespace nrx {
namespace {

const std::vector<std::int16_t> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8};

// Game 1: B11 150-140 B12, B21 200-130 B22, B31 120-160 B32, B41 175-150 B42;
// game 2: B11 160-100 B21, B32 160-125 B41; game 3: B11 170-160 B32.
class BracketOpponentsTest : public test::BracketWeekFixture {
 protected:
  const std::string& LineOf(const TOpponentView& view, int team, int slot) {
    for (const std::string& line : view.EntrantLines)
      if (SummaryField(line, 8) == std::to_string(Id(team, slot))) return line;
    static const std::string kNone;
    ADD_FAILURE() << "no line for B" << team << slot;
    return kNone;
  }
  static std::vector<std::string> Texts(const std::vector<TOpponentLine>& lines) {
    std::vector<std::string> v;
    for (const TOpponentLine& l : lines) v.push_back(l.Text);
    return v;
  }
};

TEST(BracketSummaryLineTest, CountersAreRewrittenWithThreeDigits) {
  std::string line = "000;009;000;999;001;Ann;  4;12;1";
  IncSummaryCounter(line, kSummaryPending);
  AddSummaryCounter(line, kSummaryEntries, 4);
  IncSummaryCounter(line, kSummaryWon);  // past three digits the number grows
  AddSummaryCounter(line, 12, 1);        // no such field
  EXPECT_EQ("000;010;000;1000;005;Ann;  4;12;1", line);
  EXPECT_EQ((std::vector<int>{1}), SummarySets(line));
  EXPECT_EQ((std::vector<int>{1, 3}), SummarySets("1;1;1;1;1;x;1;5;1;3;99"));
}

TEST_F(BracketOpponentsTest, AnEntrantOfTwoSetsHasOneLineWithBoth) {
  Shuffled(1, {kInOrder});
  Shuffled(3, {kInOrder});
  RegisterAll({1, 3});
  Register(1, 1, 3, 2);
  TOpponentView view;
  ASSERT_EQ(0, BuildOpponentView(1, 1, view));
  ASSERT_EQ(8u, view.EntrantLines.size());
  const std::string& winner = LineOf(view, 1, 1);
  EXPECT_EQ("002;000;000;002;003", winner.substr(0, 19));
  EXPECT_EQ((std::vector<int>{1, 3}), SummarySets(winner));
  EXPECT_EQ("002;000;000;002", LineOf(view, 3, 2).substr(0, 15));  // second twice
  EXPECT_EQ("002;000;002;000", LineOf(view, 1, 2).substr(0, 15));  // out in game 1 twice
  const TEntrantColumns c = EntrantColumns(winner);
  EXPECT_EQ("2", c.Entered);
  EXPECT_EQ("--", c.Pending);
  EXPECT_EQ("2", c.Won);

  const std::vector<TOpponentLine> lines = BuildOpponentLines(1, 1, winner);
  EXPECT_EQ((std::vector<std::string>{"A;00;000;0;    8000", "A;01;001;001;    4000",
                                      "A;03;001;001;    4000"}),
            Texts(lines));
  const TOpponentColumns heading = OpponentColumns(lines[0]);
  EXPECT_TRUE(heading.Heading);
  EXPECT_EQ("Brackets Won", heading.Opponent);
  EXPECT_EQ("$80.00", heading.Payout);
  const TOpponentColumns won = OpponentColumns(lines[2]);
  EXPECT_EQ("WINNER!", won.Opponent);
  EXPECT_EQ("3", won.Set);
  EXPECT_EQ("1", won.Bracket);
  EXPECT_EQ("$40.00", won.Payout);
  EXPECT_EQ(3, OpponentLineSet(lines[2]));
  EXPECT_EQ(0, OpponentLineSet(lines[0]));
  EXPECT_EQ("2nd place", OpponentColumns(BuildOpponentLines(1, 1, LineOf(view, 3, 2))[1]).Opponent);
  ExpectNoMessages();
}

// Team 4 has not bowled: B41 and B42 know each other, B11 waits for the winner of the
// other half; in set 2 B41 meets a bye it has not bowled against.
TEST_F(BracketOpponentsTest, AnUnfinishedWeekShowsKnownOpponentsWaitingAndByes) {
  Shuffled(1, {kInOrder});
  Shuffled(2, {{1, 2, 3, 4, 5, 6, 7, 0}});
  RegisterAll({1, 2});
  ClearTeamGames(4);
  TOpponentView view;
  ASSERT_EQ(0, BuildOpponentView(1, 2, view));
  EXPECT_EQ("002;002;000;000;002", LineOf(view, 1, 1).substr(0, 19));
  EXPECT_EQ("002;002;000;000;002", LineOf(view, 4, 1).substr(0, 19));
  EXPECT_EQ("001;001;000;000;002", LineOf(view, 4, 2).substr(0, 19));  // not placed in set 2
  // Name order follows the bowler list; lane order the lanes, each naming its line.
  ASSERT_EQ(8u, view.Listed.size());
  EXPECT_EQ("B11 Bowler",
            SummaryField(view.EntrantLines[static_cast<std::size_t>(view.Listed[0])], 6));
  EXPECT_EQ("B42 Bowler",
            SummaryField(view.EntrantLines[static_cast<std::size_t>(view.Listed[7])], 6));
  EXPECT_EQ("004\t7", view.LaneOrder.back());

  const std::vector<TOpponentLine> b41 = BuildOpponentLines(1, 2, LineOf(view, 4, 1));
  EXPECT_EQ((std::vector<std::string>{"C;00;000", "C;01;001;B42 BOWLER                     ;004",
                                      "D;00;000", "D;02;001"}),
            Texts(b41));
  const TOpponentColumns known = OpponentColumns(b41[1]);
  EXPECT_EQ("B42 BOWLER", known.Opponent);
  EXPECT_EQ("4", known.Lane);
  EXPECT_EQ("Known Opponents", OpponentColumns(b41[0]).Opponent);
  EXPECT_EQ("BYE", OpponentColumns(b41[3]).Opponent);
  EXPECT_EQ(1, b41[1].Bracket);
  EXPECT_EQ(0, b41[0].Bracket);
  EXPECT_EQ((std::vector<std::string>{"B;00;000", "B;01;001", "B;02;001"}),
            Texts(BuildOpponentLines(1, 2, LineOf(view, 1, 1))));
  EXPECT_EQ("Awaiting Opponent",
            OpponentColumns(BuildOpponentLines(1, 2, LineOf(view, 1, 1))[1]).Opponent);
  // The shown set is the one left processed.
  EXPECT_EQ(2, Brackets().Process.Header.Get(bracket_state::SetNumber));
  EXPECT_NE(
      0, StoredAccount(Id(4, 1)).Get(bracket_account::AccountFlags) & bracket_account::kActiveFlag);
  EXPECT_EQ(
      0, StoredAccount(Id(1, 2)).Get(bracket_account::AccountFlags) & bracket_account::kActiveFlag);
}

// A team set lists its teams even when the bowler list is empty.
TEST_F(BracketOpponentsTest, TeamEntrantsFollowAnEmptyBowlerList) {
  Brackets().Block.Def(2).Set(bracket_def::TeamBracket, std::uint8_t{1});
  for (int t = 1; t <= 4; ++t) {
    ASSERT_EQ(0, ReadTeamByNumber(t));
    TBracketAccount a = TeamAccount(CurrentTeam().Team);
    a.Set(bracket_account::Entries[1], static_cast<std::uint8_t>(t % 2 + 1));
    SetTeamAccount(CurrentTeam().Team, a);
    ASSERT_EQ(0, WriteTeamByNumber());
  }
  BowlerSearchList().Clear();
  TOpponentView view;
  ASSERT_EQ(0, BuildOpponentView(1, 2, view));
  ASSERT_EQ(4u, view.EntrantLines.size());
  EXPECT_EQ("30001", SummaryField(view.EntrantLines[0], 8));
  EXPECT_EQ("002", SummaryField(view.EntrantLines[0], kSummaryEntries));
  EXPECT_EQ("30004", SummaryField(view.EntrantLines[static_cast<std::size_t>(view.Listed[3])], 8));
}

}  // namespace
}  // namespace nrx
