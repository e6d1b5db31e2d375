#include "treasury/payment_summary.h"

#include <gtest/gtest.h>

#include "foundation/money.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/transaction_list.h"

namespace nrx {
namespace {

class PaymentSummaryTest : public test::WeeklyFeesFixture {
 protected:
  static std::string Field(const TPaymentSummary& s, int item, int field) {
    return TransField(PaymentSummaryItem(s, item), field);
  }
  static constexpr int kName = 2, kWeekly = 3, kTotal = 14, kArrears = 15;
};

TEST_F(PaymentSummaryTest, ByWeekATeamARowThenASeparatorAndTheTotals) {
  StoreBowlerPay(ids[0], 1, 2, 1000, 1000);
  StoreBowlerPay(ids[2], 2, 2, 1000, 800);
  StoreBowlerPay(ids[0], 1, 3, 1000, 500);  // another week
  TPaymentSummary s;
  BuildTeamPaymentSummary(s, true, 2, 0, "");
  ASSERT_EQ(4, s.Rows);
  ASSERT_EQ(6, PaymentSummaryItems(s));
  EXPECT_EQ("1", Field(s, 0, 1));
  EXPECT_EQ(CentsToMoney(1000), Field(s, 0, kWeekly));
  EXPECT_EQ(CentsToMoney(1000), Field(s, 0, kTotal));
  EXPECT_EQ(CentsToMoney(800), Field(s, 1, kWeekly));
  EXPECT_EQ("", Field(s, 2, kWeekly)) << "nothing paid shows nothing";
  EXPECT_EQ(0u, PaymentSummaryItem(s, 4).rfind("\t\t - -", 0));
  EXPECT_EQ(2u + 222u, PaymentSummaryItem(s, 4).size());
  EXPECT_EQ("TOTAL", Field(s, 5, kName));
  EXPECT_EQ(CentsToMoney(1800), Field(s, 5, kWeekly));
  EXPECT_EQ("", Field(s, 5, kArrears)) << "the totals owe nothing";
  EXPECT_EQ("", PaymentSummaryItem(s, 6));
}

TEST_F(PaymentSummaryTest, ByTeamAWeekARow) {
  StoreBowlerPay(ids[0], 1, 2, 1000, 1000);
  StoreBowlerPay(ids[1], 1, 3, 1000, 500);
  StoreBowlerPay(ids[2], 2, 3, 1000, 800);  // another team
  TPaymentSummary s;
  BuildTeamPaymentSummary(s, false, 2, 1, "Team 1");
  ASSERT_EQ(30, s.Rows);
  EXPECT_EQ("Week 2", Field(s, 1, kName));
  EXPECT_EQ(CentsToMoney(1000), Field(s, 1, kWeekly));
  EXPECT_EQ(CentsToMoney(500), Field(s, 2, kWeekly));
  EXPECT_EQ(CentsToMoney(1500), Field(s, 31, kWeekly));
  EXPECT_EQ("Payments Summary by Week for Team 1", PaymentSummaryCaption(s, "Team 1"));
}

TEST_F(PaymentSummaryTest, TheHeaderShowsTheFeesTheSetupHas) {
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{0});
  OneTimeFee(true, 2, 1500, "Banquet", 3, false);
  const TPaymentSummaryHeader h = PaymentSummaryHeader(false, 4);
  EXPECT_EQ("Week", h.Captions[1]);
  EXPECT_EQ("Sponser Fee", h.Captions[4]);
  EXPECT_FALSE(h.Shown[3]) << "Lst Wks";
  EXPECT_FALSE(h.Shown[10]) << "Team Fee 1";
  EXPECT_TRUE(h.Shown[11]) << "Team Fee 2";
  EXPECT_EQ("Team Payment Summary for week 4", h.Caption);
}

}  // namespace
}  // namespace nrx
