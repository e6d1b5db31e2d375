// The payouts page's texts: the sort choices and their keys, an entrant's set and total
// cells, and the week's footers.
#include "brackets/payout_view.h"

#include <gtest/gtest.h>

#include "brackets/brackets_state.h"

namespace nrx {
namespace {

TEST(PayoutViewTest, SortChoicesNameEverySetInUseEnabledOrNot) {
  TBracketBlock& block = Brackets().Block;
  ResetBracketFile(block);
  block.Header.Set(bracket_header::SetsInUse, std::uint8_t{2});
  block.Def(1).Set(bracket_def::Title, "Early");
  block.Def(2).Set(bracket_def::Title, "Late");  // not enabled: still a choice
  const std::vector<std::string> items = PayoutSortItems();
  ASSERT_EQ(10u, items.size());
  EXPECT_EQ("Total of Refunds and Payouts", items[5]);
  EXPECT_EQ("Total Payout for: Early", items[6]);
  EXPECT_EQ("Total Refund for: Late", items[9]);
  EXPECT_EQ(5, PayoutSortKeyOfItem(5));
  EXPECT_EQ(7, PayoutSortKeyOfItem(7));   // the payout of set 2
  EXPECT_EQ(22, PayoutSortKeyOfItem(8));  // the refund of set 1
  EXPECT_EQ(23, PayoutSortKeyOfItem(9));
}

TEST(PayoutViewTest, AnEntrantsCellsShowRefundsAndWinnings) {
  tPayoutObject o;
  o.FirstName = "Ann";
  o.LastName = "Lee";
  o.WinningsBySet[1] = 4000;
  o.RefundsBySet[1] = 0;
  o.RefundsBySet[2] = 200;  // a refund in a set without a bracket
  o.WinningsBySet[3] = 1500;
  o.RefundsBySet[3] = 500;
  o.WinningsBySet[0] = 5500;
  o.RefundsBySet[0] = 700;
  EXPECT_EQ("Ann Lee", PayoutNameText(o));
  EXPECT_EQ("None", PayoutLaneText(o));
  EXPECT_EQ("$40.00", PayoutSetText(o, 1));
  EXPECT_EQ("$2.00 / $0.00", PayoutSetText(o, 2));
  EXPECT_EQ("$5.00 / $15.00", PayoutSetText(o, 3));
  EXPECT_EQ("Not Entered", PayoutSetText(o, 4));
  EXPECT_FALSE(PayoutInSet(o, 2));
  EXPECT_TRUE(PayoutInSet(o, 3));
  EXPECT_EQ("$7.00", PayoutTotalText(o, 0));
  EXPECT_EQ("$55.00", PayoutTotalText(o, 1));
  EXPECT_EQ("$62.00", PayoutTotalText(o, 2));

  TPayoutState& p = Brackets().Payouts;
  p.BracketRefundsTotals = {};
  p.BracketWinningsTotals = {};
  p.BracketRefundsTotals[3] = 500;
  p.BracketWinningsTotals[3] = 1500;
  p.BracketRefundsTotals[0] = 500;
  p.BracketWinningsTotals[0] = 1500;
  EXPECT_EQ("$5.00 / $15.00", PayoutSetFooter(3));
  EXPECT_EQ("$20.00", PayoutTotalFooter(2));
}

}  // namespace
}  // namespace nrx
