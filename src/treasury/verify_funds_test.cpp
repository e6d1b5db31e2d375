#include "treasury/verify_funds.h"

#include <gtest/gtest.h>

#include "support/weekly_fees_fixture.h"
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

}  // namespace
}  // namespace nrx
