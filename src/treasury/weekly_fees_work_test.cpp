#include "treasury/weekly_fees_work.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/gcc12_false_warnings.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/fee_rules.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

constexpr int kR = 1;

class WeeklyFeesWorkTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    RegularFee(1000);
    TBowlerRec& b = TeamSides()[1].Slots[1];
    b.Set(bowler::ID, std::int16_t{7});
    b.Set(bowler::FirstName, "Ann");
    b.Set(bowler::Status, ' ');
    work = std::make_unique<TWeeklyFeesWork>();
    FillFinanceBowler(1, 1, 7, work->Bowlers[1]);
    for (int w = 0; w < kFeeWeeks; ++w) {
      TBowlerWeekMoney& r = work->Line(w, 1);
      ClearFinanceBowler(r);
      r.BowlerID = 7;
      r.Week = static_cast<std::uint16_t>(w);
      // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      r.FeeCode = "R";
      NRX_GCC12_STRING_COPY_END;
      if (w >= 1 && w <= 30) {
        r.Due = 1000;
        r.Paid = 1000;
        r.Loaded = 1;
      }
    }
  }
  static void RegularFee(std::int32_t amount) {
    for (TFeeCodeSet& set : TreasuryFiles().FeeCodesByWeek) {
      for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
      set[kR].Set(fee_code::Amount[0], amount);
      set[kR].Set(fee_code::Amount[1], amount);
    }
    TreasuryFiles().FeeCodes = TreasuryFiles().FeeCodesByWeek[1];
  }
  static void Header(At<std::uint8_t> f, int v) {
    Treasury().Header.Set(f, static_cast<std::uint8_t>(v));
  }
  TBowlerWeekMoney& Line(int w) { return work->Line(w, 1); }

  std::unique_ptr<TWeeklyFeesWork> work;
};

TEST_F(WeeklyFeesWorkTest, ARaisedPaymentRaisesTheBalancesUpToTheFirstWeekNotLoaded) {
  ASSERT_EQ(0, RollBowlerWeeksForward(*work, 1, 1));
  Line(7).Loaded = 0;
  Line(2).Paid += 100;
  ASSERT_EQ(0, RollBowlerWeeksForward(*work, 1, 2));
  for (int w = 1; w <= 9; ++w)
    EXPECT_EQ(w >= 2 && w <= 7 ? 100 : 0, Line(w).FeeBalance) << "week " << w;
  EXPECT_EQ(7 * 1000 + 100, Line(7).PaidToDate);
}

TEST_F(WeeklyFeesWorkTest, TheLastWeeksReleaseWhatTheRemainingWeeksDoNotNeed) {
  OpenLeague().Rules.Set(rules::NumWeeks, std::int16_t{20});
  Header(treasury::HighestNumWeeks, 20);
  Header(treasury::LastWeeksPrepaid, 2);
  Header(treasury::LastWeeksDueWeek, 1);
  Line(3).LastWeeksMovement = 3000;  // 30.00 paid in ahead
  ASSERT_EQ(0, RollBowlerWeeksForward(*work, 1, 1));
  EXPECT_EQ(3000, Line(18).LastWeeksToDate);
  EXPECT_EQ(2000, Line(19).LastWeeksCredit);
  EXPECT_EQ(2000, Line(19).PreviousBalance) << "h = 1: one week left after week 19";
  EXPECT_EQ(1000, Line(19).LastWeeksToDate);
  EXPECT_EQ(1000, Line(20).LastWeeksCredit);
  EXPECT_EQ(0, Line(20).LastWeeksToDate);
  EXPECT_EQ(3000, Line(20).FeeBalance) << "every cent of the fund reached the balance";

  // Without last weeks the fund only grows.
  Header(treasury::LastWeeksPrepaid, 0);
  ASSERT_EQ(0, RollBowlerWeeksForward(*work, 1, 1));
  EXPECT_EQ(3000, Line(20).LastWeeksToDate);
  EXPECT_EQ(0, Line(20).FeeBalance);
}

TEST_F(WeeklyFeesWorkTest, ATeamFeeIsDueFromItsStartWeekAndChargedThereOnly) {
  const std::size_t slot = treasury::TeamFeeSlot(0).off;
  Treasury().Header.Set(At<std::int32_t>{slot + fee_slot::Amount.off}, 2500);
  Treasury().Header.Set(At<std::uint8_t>{slot + fee_slot::DueWeek.off}, std::uint8_t{5});
  Treasury().Header.Set(At<std::uint8_t>{slot + fee_slot::Optional.off}, std::uint8_t{0});
  for (int w = 1; w <= 10; ++w) work->TeamWeeks[static_cast<std::size_t>(w)].Loaded = 1;
  work->TeamWeeks[7].OneTimePaid[1] = 1000;
  RollTeamWeeksForward(*work, 1);
  for (int w = 1; w <= 9; ++w) {
    const TTeamWeekMoney& m = work->TeamWeeks[static_cast<std::size_t>(w)];
    EXPECT_EQ(w >= 5 ? 2500 : 0, m.OneTimeDue[1]) << w;
    EXPECT_EQ(w < 5 ? 0 : w < 7 ? -2500 : -1500, m.OneTimeBalance[1]) << w;
  }
  // Optional, and the team said no: nothing is due.
  Treasury().Header.Set(At<std::uint8_t>{slot + fee_slot::Optional.off}, std::uint8_t{1});
  RollTeamWeeksForward(*work, 1);
  EXPECT_EQ(0, work->TeamWeeks[6].OneTimeDue[1]);
  TeamSides()[1].Team.Set(team::AccountLineFlag[3], std::uint8_t{1});  // it will pay
  RollTeamWeeksForward(*work, 1);
  EXPECT_EQ(2500, work->TeamWeeks[6].OneTimeDue[1]);
}

// A new fee for a week whose pending transaction holds a typed payment adds the due's
// difference; the payment stays.
TEST_F(WeeklyFeesWorkTest, ADueChangeKeepsAPaymentAlreadyTyped) {
  Header(treasury::HighestNumWeeks, 30);
  Treasury().Header.Set(treasury::TreasurerWeek, std::uint8_t{3});
  ASSERT_EQ(0, RollBowlerWeeksForward(*work, 1, 1));
  TBowlerPayRec& t = work->LinePay(3, 1);
  BuildBowlerTransactionDelta(Line(3), t, 1000, 1500, 0, 0);  // 5.00 more paid
  Line(3).Paid = 1500;
  RegularFee(1200);
  ASSERT_EQ(0, RecomputeTeamWeeksFrom(*work, 3));
  EXPECT_EQ(500, t.Get(bowler_pay::Paid));
  EXPECT_EQ(200, t.Get(bowler_pay::Due));
  EXPECT_EQ(1200, Line(3).Due);
  EXPECT_EQ(1, work->LinePay(4, 1).Changed) << "a week without a typed payment gets one";
  EXPECT_EQ(200, work->LinePay(4, 1).Get(bowler_pay::Due));
  EXPECT_EQ(0, work->LinePay(4, 1).Get(bowler_pay::Paid));
  const TTeamWeekMoney& m = work->TeamWeeks[3];
  EXPECT_EQ(1200, m.Due);
  EXPECT_EQ(1500, m.Paid);
}

// The weekly fees screen and the reports roll the same season to the same balances.
TEST_F(WeeklyFeesWorkTest, TheScreenAndTheReportsRollTheSameSeason) {
  Header(treasury::HighestNumWeeks, 30);
  Header(treasury::LastWeeksPrepaid, 3);
  Header(treasury::LastWeeksDueWeek, 2);
  const std::size_t slot = treasury::BowlerFeeSlot(0).off;
  Treasury().Header.Set(At<std::int32_t>{slot + fee_slot::Amount.off}, 1500);
  Treasury().Header.Set(At<std::uint8_t>{slot + fee_slot::DueWeek.off}, std::uint8_t{4});
  FillFinanceBowler(1, 1, 7, work->Bowlers[1]);
  for (int w : {2, 3}) Line(w).LastWeeksMovement = 1500;  // 30.00 ahead
  Line(6).OneTimePaid[1] = 1500;
  Line(9).Paid = 0;      // missed a week
  Line(12).Paid = 2000;  // and caught up
  Line(10).FineLevied = 300;
  Line(11).FinePaid = 300;
  Line(29).LastWeeksMovement = -1000;  // the treasurer took one week from the fund
  Line(30).Paid = 0;
  ASSERT_EQ(0, RollBowlerWeeksForward(*work, 1, 1));
  std::vector<TBowlerWeekMoney> reports(31);
  for (int w = 0; w <= 30; ++w) {
    reports[static_cast<std::size_t>(w)] = Line(w);
    reports[static_cast<std::size_t>(w)].FeeBalance = 0;
  }
  ASSERT_EQ(0, ComputeBowlerBalances(reports, 30, 1, 1));
  for (int w = 1; w <= 30; ++w) {
    const TBowlerWeekMoney& r = reports[static_cast<std::size_t>(w)];
    EXPECT_EQ(r.FeeBalance, Line(w).FeeBalance) << "week " << w;
    EXPECT_EQ(r.LastWeeksToDate, Line(w).LastWeeksToDate) << "week " << w;
    EXPECT_EQ(r.OneTimeBalance[1], Line(w).OneTimeBalance[1]) << "week " << w;
  }
  EXPECT_EQ(0, Line(30).LastWeeksToDate);
  EXPECT_EQ(2000, Line(30).FeeBalance) << "the fund's 30.00 paid weeks 28 to 30 and more";
}

// A team fee starting after the treasurer's week touches the weeks up to its start; only
// its start week and later take the new due, the stored transactions with them.
TEST_F(WeeklyFeesWorkTest, ChangingATeamFeeSpreadsItFromItsStartWeek) {
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  TTeamPayRec stored;
  ClearTeamTransaction(stored);
  stored.Set(team_pay::Number, 1);
  stored.Set(team_pay::Week, std::uint8_t{6});
  test::Bytes b(256, 0);
  b.insert(b.end(), stored.bytes.begin(), stored.bytes.end());
  CloseFinanceFiles();
  test::WriteBytes(File(".py4"), b);
  Treasury().Header.Set(treasury::TeamTransactionCount, 1);
  const std::size_t slot = treasury::TeamFeeSlot(1).off;
  Treasury().Header.Set(At<std::uint8_t>{slot + fee_slot::DueWeek.off}, std::uint8_t{6});
  Treasury().Header.Set(treasury::TreasurerWeek, std::uint8_t{3});
  work->TeamWeeks[6].Folded[0] = 1;
  ASSERT_EQ(0, ApplyTeamOneTimeFee(*work, 2, 1800, true));
  for (int w = 1; w <= 8; ++w) {
    const TTeamWeekMoney& m = work->TeamWeeks[static_cast<std::size_t>(w)];
    const TTeamPayRec& t = work->TeamPays[static_cast<std::size_t>(w)];
    EXPECT_EQ(w == 6 ? 1800 : 0, m.OneTimeDue[2]) << w;
    EXPECT_EQ(w <= 6 ? 1 : 0, t.Get(team_pay::Changed)) << w;
  }
  EXPECT_EQ(1, TeamSides()[1].Team.Get(team::AccountLineFlag[4])) << "the team's answer";
  ReadTeamTransaction(stored, 1);
  EXPECT_EQ(1800, stored.Get(team_pay::OneTimeDue[2]));
  EXPECT_EQ(1800, stored.Get(team_pay::OneTimeDue[0]));
}

TEST_F(WeeklyFeesWorkTest, RenumberingALineRewritesItsStoredTransactions) {
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  TBowlerPayRec stored;
  ClearBowlerTransaction(stored);
  stored.Set(bowler_pay::Number, 1);
  stored.Set(bowler_pay::LineNumber, std::uint8_t{1});
  test::Bytes b(128, 0);
  b.insert(b.end(), stored.bytes.begin(), stored.bytes.end());
  CloseFinanceFiles();
  test::WriteBytes(File(".py3"), b);
  Treasury().Header.Set(treasury::BowlerTransactionCount, 1);
  Line(4).Folded[0] = 1;
  for (int ignored : {-1, 100}) EXPECT_EQ(0, RenumberBowlerLine(*work, ignored, 5));
  ASSERT_EQ(0, RenumberBowlerLine(*work, 1, 5));
  ReadBowlerTransaction(stored, 1);
  EXPECT_EQ(5, stored.Get(bowler_pay::LineNumber));
  EXPECT_EQ(5, Line(9).LineNumber);
  EXPECT_EQ(5, work->LinePay(9, 1).Get(bowler_pay::LineNumber));
  // A stored transaction that cannot be read as itself is never written over.
  Line(4).Folded[1] = 7;
  EXPECT_EQ(-1, RenumberBowlerLine(*work, 1, 6));
  ReadBowlerTransaction(stored, 1);
  EXPECT_EQ(5, stored.Get(bowler_pay::LineNumber)) << "the change was undone";
  EXPECT_EQ(5, Line(0).LineNumber);
}

}  // namespace
}  // namespace nrx
