#include "treasury/verify_funds.h"

#include <gtest/gtest.h>

#include "support/weekly_fees_fixture.h"
#include "treasury/account_transactions.h"
#include "treasury/fee_entry.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {
namespace {

class VerifyFundsTest : public test::WeeklyFeesFixture {
 protected:
  static void Pay(int row, const char* code, const char* amount) {
    TypeBowlerCell(row, kColCode, code);
    ASSERT_EQ(0, ValidateBowlerCell());
    TypeBowlerCell(row, kColPaid, amount);
    ASSERT_EQ(0, ValidateBowlerCell());
  }
  static std::int64_t WeekIncome(int w) {
    std::int64_t income = 0;
    for (std::size_t i = 0; i < kLineItems; ++i)
      income += TreasuryFiles().Summary[static_cast<std::size_t>(w)].Get(summary::WeekIncome[i]);
    return income;
  }
  static std::int32_t Lines() { return Treasury().Header.Get(treasury::JournalCount); }
};

// Verifying a week twice: each payment counted once, the cleared weekly fee line left
// alone, and the summary what the payments add up to.
TEST_F(VerifyFundsTest, AVerifiedWeekCountsEveryPaymentOnce) {
  Show(1);
  Pay(1, "R", "10.00");
  Pay(2, "R", "10.00");
  ASSERT_EQ(0, SaveTeamMoney());
  ASSERT_EQ(0, FlushWeekFeesLine(S().Work.Pending, -1));
  ASSERT_EQ(1, Lines());
  const std::int64_t saved = WeekIncome(kTreasurerWeek);
  EXPECT_GT(saved, 0);
  for (int round = 1; round <= 2; ++round) {
    ASSERT_EQ(0, VerifyWeek(kTreasurerWeek, false));
    EXPECT_EQ(saved, WeekIncome(kTreasurerWeek)) << "round " << round;
    EXPECT_EQ(1 + round, Lines()) << "one new line, the old one cleared, round " << round;
  }
  S().MoneyChanged = false;
  ASSERT_EQ(0, VerifyChangedWeeks(kTreasurerWeek));
  EXPECT_EQ(3, Lines()) << "nothing changed: nothing verified";
  ExpectNoMessages();
}

// A transfer's save counts it in its week's gross income and payments too: verifying
// the week keeps every figure of the week as the save left it.
TEST_F(VerifyFundsTest, AVerifyKeepsTheGrossFiguresOfASavedTransfer) {
  Show(1);
  TAccountTransaction t;
  BeginAccountTransaction(t, kTransferKind, 3);
  SetAccountLineAmount(t, 0, 1200);  // out of the first fund line
  LayoutAccountPanel(t);
  ASSERT_TRUE(CheckTransferTarget(t, 2, true));
  ASSERT_EQ(1, SaveAccountTransaction(t, LayoutAccountPanel(t).Note));
  const TMoneySummaryRec saved = TreasuryFiles().Summary[3];
  ASSERT_EQ(1200, saved.Get(summary::WeekIncome[0]));
  ASSERT_EQ(1200, saved.Get(summary::WeekPayments[0]));
  ASSERT_EQ(0, VerifyWeek(3, false));
  const TMoneySummaryRec& now = TreasuryFiles().Summary[3];
  for (std::size_t i = 0; i < kLineItems; ++i) {
    EXPECT_EQ(saved.Get(summary::WeekIncome[i]), now.Get(summary::WeekIncome[i])) << i;
    EXPECT_EQ(saved.Get(summary::WeekPayments[i]), now.Get(summary::WeekPayments[i])) << i;
  }
  EXPECT_EQ(saved.Get(summary::BankBalance), now.Get(summary::BankBalance));
  ExpectNoMessages();
}

// A head whose next skips the record that follows it, cut off from its bowler with the
// record after it: the head links to it again and both get the bowler back. A chain that
// is whole is left as it is.
TEST_F(VerifyFundsTest, RelinkingMendsTheFirstLinkOfABrokenChain) {
  const std::int16_t mary = ids[1], other = ids[2];
  for (int w = 1; w <= 3; ++w) StoreBowlerPay(mary, 1, w, kRegularFee, kRegularFee);
  for (int w = 1; w <= 2; ++w) StoreBowlerPay(other, 2, w, kRegularFee, kRegularFee);
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(mary, b));
  const std::int32_t head = b.Get(bowler::FeeChainHead);
  TBowlerPayRec a, second, third;
  ReadBowlerTransaction(a, head);
  const std::int32_t n2 = a.Get(bowler_pay::Next);
  ReadBowlerTransaction(second, n2);
  const std::int32_t n3 = second.Get(bowler_pay::Next);
  ASSERT_GT(n2, head);
  ASSERT_GT(n3, n2);
  a.Set(bowler_pay::Next, n3 + 1);  // skips past both
  ASSERT_GE(WriteBowlerTransaction(a, head), 0);
  second.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(-mary));
  ASSERT_GE(WriteBowlerTransaction(second, n2), 0);
  ReadBowlerTransaction(third, n3);
  third.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(-mary));
  ASSERT_GE(WriteBowlerTransaction(third, n3), 0);
  ASSERT_EQ(0, read_any_bowler(other, b));
  TBowlerPayRec whole;
  ReadBowlerTransaction(whole, b.Get(bowler::FeeChainHead));
  messages.Reset();

  ASSERT_EQ(0, RelinkBowlerPayments());
  ExpectMessages({"Relinking finished. Records restored to prior state."});
  ReadBowlerTransaction(a, head);
  ReadBowlerTransaction(second, n2);
  ReadBowlerTransaction(third, n3);
  EXPECT_EQ(n2, a.Get(bowler_pay::Next));
  EXPECT_EQ(mary, second.Get(bowler_pay::BowlerID));
  EXPECT_EQ(mary, third.Get(bowler_pay::BowlerID));
  TBowlerPayRec after;
  ReadBowlerTransaction(after, b.Get(bowler::FeeChainHead));
  EXPECT_EQ(whole.bytes, after.bytes);
}

}  // namespace
}  // namespace nrx
