#include "treasury/quick_pay.h"

#include <gtest/gtest.h>

#include "support/weekly_fees_fixture.h"

namespace nrx {
namespace {

class QuickPayTest : public test::WeeklyFeesFixture {
 protected:
  static void TeamOnly() { OpenLeague().Rules.Set(rules::TreasuryOptions, std::uint8_t{0x01}); }
  static const TTeamWeekMoney& Week(int w) {
    return S().Work.TeamWeeks[static_cast<std::size_t>(w)];
  }
};

// Paying per team: the team is charged its bowlers per team at the regular fee and
// credited the same; a second charge sets the count again rather than adding to it.
TEST_F(QuickPayTest, ChargingATeamTwiceLeavesTheCountAtTheBowlersPerTeam) {
  TeamOnly();
  Show(1);
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(ChargeCheckedTeams({1, 2}, true));
    ASSERT_EQ(0, ReloadTeamAt(1));
    EXPECT_EQ(2, Week(kTreasurerWeek).Lineage[1]) << "round " << round;
    EXPECT_EQ(2, Week(kTreasurerWeek).Lineage[0]) << "round " << round;
    EXPECT_EQ(2 * kRegularFee, Week(kTreasurerWeek).Due) << "round " << round;
    EXPECT_EQ(2 * kRegularFee, Week(kTreasurerWeek).Paid) << "round " << round;
    EXPECT_EQ(2, Treasury().BowlersCharged[kTreasurerWeek][1]) << "team 2, round " << round;
  }
  ExpectNoMessages();
}

// A vacant position costs nothing within the vacancy grace weeks.
TEST_F(QuickPayTest, VacantFeesCountOnlyAfterTheGraceWeeks) {
  Treasury().Header.Set(treasury::VacancyGraceWeeks, std::uint8_t{3});
  for (std::size_t w = 1; w <= 5; ++w)
    TreasuryFiles().FeeCodesByWeek[w][3].Set(fee_code::Amount[0], 600);
  const struct {
    int week;
    std::int32_t due;
  } cases[] = {{3, 0}, {4, 1200}};
  for (const auto& c : cases) {
    TTeamWeekMoney week;
    week.TeamNumber = 1;
    TTeamPayRec pending;
    ClearTeamTransaction(pending);
    pending.Set(team_pay::Changed, std::uint8_t{0});
    EXPECT_TRUE(ChargeTeamRegularFees(week, pending, c.week, 2, 3)) << "week " << c.week;
    EXPECT_EQ(c.due, week.Due) << "week " << c.week;
    EXPECT_EQ(2, week.Lineage[3]) << "week " << c.week;
    EXPECT_EQ(2, pending.Get(team_pay::Lineage[3])) << "week " << c.week;
  }
}

// The question before charging: NO charges nothing and closes, Abort keeps the list;
// Yes charges and credits every bowler of the marked teams.
TEST_F(QuickPayTest, TheQuestionDecidesWhetherTheMarkedTeamsAreCharged) {
  Show(1);
  const char* question = "Do you wish to charge the marked teams before closing?";
  for (int answer : {kResultNo, kResultAbort}) {
    messages.Answer(answer);
    EXPECT_EQ(answer == kResultNo, ChargeCheckedTeams({1}, false));
    ExpectMessages({question});
    ASSERT_EQ(0, ReloadTeamAt(1));
    EXPECT_EQ(0, Week(kTreasurerWeek).Paid);
  }
  messages.Answer(kResultYes);
  EXPECT_TRUE(ChargeCheckedTeams({1, 2}, false));
  ExpectMessages({question});
  ASSERT_EQ(0, ReloadTeamAt(2));
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(kRegularFee, RowWeek(row, kTreasurerWeek).Due) << "row " << row;
    EXPECT_EQ(kRegularFee, RowWeek(row, kTreasurerWeek).Paid) << "row " << row;
  }
  EXPECT_TRUE(ChargeCheckedTeams({}, false)) << "nothing marked: nothing asked";
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
