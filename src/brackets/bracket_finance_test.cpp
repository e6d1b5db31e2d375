// The designer's money page: columns by byes, the computed rows, which cells may be typed
// in, what a typed amount does to the table, and the payout methods offered.
#include "brackets/bracket_finance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brackets/bracket_design.h"

namespace nrx {
namespace {

namespace def_ = bracket_def;

TBracketDef Eight() {
  TBracketDef d;
  ResetBracketDefinition(d, 1);
  ChangeBracketGames(d, 3);  // 8, 4, 2
  d.Set(def_::ByesAllowed, std::uint8_t{1});
  d.Set(def_::PlacesPaid, std::uint8_t{2});
  d.Set(def_::EntryFee, std::int32_t{500});
  return d;
}

std::vector<std::string> ShownColumns(const TBracketDef& d) {
  std::vector<std::string> v;
  for (int c = 1; c <= kPayoutColumns; ++c)
    if (PayoutColumnShown(d, c)) v.push_back(PayoutColumnHeading(d, c));
  return v;
}

std::vector<std::int32_t> Row(const TBracketDef& d, int row) {
  std::vector<std::int32_t> v;
  for (int c = 1; c <= kPayoutColumns; ++c)
    v.push_back(static_cast<std::int32_t>(PayoutCellAmount(d, row, c)));
  return v;
}

const auto kYes = [] { return true; };

TEST(BracketFinanceTest, ColumnsFollowTheByesABracketMayHave) {
  TBracketDef d = Eight();
  EXPECT_EQ((std::vector<std::string>{"No Byes", "1 Bye", "2 Byes", "3 Byes", "4 Byes"}),
            ShownColumns(d));
  ChangeBracketGames(d, 2);  // 4, 2
  EXPECT_EQ((std::vector<std::string>{"No Byes", "1 Bye", "2 Byes"}), ShownColumns(d));
  d.Set(def_::ByesAllowed, std::uint8_t{0});
  EXPECT_EQ((std::vector<std::string>{"Amount"}), ShownColumns(d));
  EXPECT_EQ(2, PlacesPaidChoices(Eight()));
  EXPECT_TRUE(PayoutRowShown(d, 3));   // second place
  EXPECT_FALSE(PayoutRowShown(d, 4));  // third of two paid
  EXPECT_EQ("2nd Place Payout", PayoutRowHeading(3));
}

TEST(BracketFinanceTest, TheComputedRowsAddUpEachColumn) {
  TBracketDef d = Eight();
  ASSERT_TRUE(CommitPayoutCell(d, 1, 1, 500, kYes));
  ASSERT_TRUE(CommitPayoutCell(d, 2, 1, 2500, kYes));
  ASSERT_TRUE(CommitPayoutCell(d, 3, 1, 1000, kYes));
  EXPECT_EQ("40.00", PayoutCellText(d, kPayoutRowTakeIn, 1));
  EXPECT_EQ("35.00", PayoutCellText(d, kPayoutRowTakeIn, 2));
  EXPECT_EQ("40.00", PayoutCellText(d, kPayoutRowExpense, 1));
  EXPECT_EQ("0.00", PayoutCellText(d, kPayoutRowDifference, 1));
  EXPECT_EQ("-5.00", PayoutCellText(d, kPayoutRowDifference, 2));
  EXPECT_EQ("", PayoutCellText(d, 4, 1));  // an empty place
  EXPECT_EQ("25.00", PayoutCellText(d, 2, 9));
}

TEST(BracketFinanceTest, AnAmountFillsToTheRightAndZeroClearsThePlacesBelow) {
  TBracketDef d = Eight();
  d.Set(def_::PlacesPaid, std::uint8_t{4});
  ChangeBracketSize(d, 16);
  d.Set(def_::PlacesPaid, std::uint8_t{4});
  for (int row = 1; row <= 5; ++row) ASSERT_TRUE(CommitPayoutCell(d, row, 1, 1000, kYes));
  EXPECT_EQ(std::vector<std::int32_t>(9, 1000), Row(d, 2));  // first place copied right
  ASSERT_TRUE(CommitPayoutCell(d, 4, 3, 800, kYes));
  EXPECT_EQ((std::vector<std::int32_t>{1000, 1000, 800, 800, 800, 800, 800, 800, 800}), Row(d, 4));

  ASSERT_TRUE(CommitPayoutCell(d, 3, 1, 0, kYes));  // second place 0: no lower places
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(std::vector<std::int32_t>(9, 0), Row(d, row));
  EXPECT_EQ(std::vector<std::int32_t>(9, 1000), Row(d, 2));
  EXPECT_FALSE(CommitPayoutCell(d, 2, 1, 1000, kYes));  // the same amount changes nothing
}

TEST(BracketFinanceTest, DecliningAHigherPlaceChangesNothing) {
  TBracketDef d = Eight();
  ASSERT_TRUE(CommitPayoutCell(d, 2, 1, 2000, kYes));
  ASSERT_TRUE(CommitPayoutCell(d, 3, 1, 1000, kYes));
  ASSERT_TRUE(CommitPayoutCell(d, 3, 3, 500, kYes));
  int asked = 0;
  const auto no = [&] {
    ++asked;
    return false;
  };
  EXPECT_FALSE(CommitPayoutCell(d, 3, 2, 3000, no));
  EXPECT_EQ(1, asked);
  EXPECT_EQ((std::vector<std::int32_t>{1000, 1000, 500, 500, 500, 500, 500, 500, 500}), Row(d, 3));
  EXPECT_TRUE(CommitPayoutCell(d, 3, 2, 3000, kYes));
  EXPECT_EQ(3000, Row(d, 3)[8]);
  EXPECT_TRUE(CommitPayoutCell(d, 1, 1, 99999, no));  // the house profit is never asked
  EXPECT_EQ(1, asked);
}

TEST(BracketFinanceTest, APlaceIsTypedOnlyAfterThePlaceAboveAndTheColumnLeft) {
  TBracketDef d = Eight();
  EXPECT_TRUE(PayoutCellEditable(d, 1, 5));
  EXPECT_TRUE(PayoutCellEditable(d, 2, 5));
  EXPECT_FALSE(PayoutCellEditable(d, 2, 6));  // past the byes of 8
  EXPECT_FALSE(PayoutCellEditable(d, 3, 1));  // second place before the first
  ASSERT_TRUE(CommitPayoutCell(d, 2, 1, 2000, kYes));
  EXPECT_TRUE(PayoutCellEditable(d, 3, 1));
  EXPECT_FALSE(PayoutCellEditable(d, 3, 2));  // nothing to its left yet
  ASSERT_TRUE(CommitPayoutCell(d, 3, 1, 1000, kYes));
  EXPECT_TRUE(PayoutCellEditable(d, 3, 2));
  EXPECT_FALSE(PayoutCellEditable(d, 4, 1));  // only two places paid
  EXPECT_FALSE(PayoutCellEditable(d, kPayoutRowExpense, 1));
}

TEST(BracketFinanceTest, MethodsAreOfferedForTheirSizeOnly) {
  TBracketDef d = Eight();
  ASSERT_TRUE(CommitPayoutCell(d, 1, 1, 800, kYes));
  tPayoutSaveObject eight;
  CapturePayoutTemplate(d, eight);
  eight.Set(payout_method::Description, "Standard");
  tPayoutSaveObject sixteen = eight;
  sixteen.Set(payout_method::BracketSize, std::int32_t{16});
  sixteen.Set(payout_method::Description, "Big");
  const std::vector<tPayoutSaveObject> methods = {sixteen, eight};
  const TPayoutMethodChoices c = PayoutMethodChoices(d, methods);
  EXPECT_EQ((std::vector<std::string>{"Custom Finance Setup", "Standard (8 bowlers)"}), c.Items);
  EXPECT_EQ((std::vector<std::size_t>{1}), c.Methods);
  EXPECT_EQ(1, c.Selected);
  ChangeBracketSize(d, 16);
  EXPECT_EQ((std::vector<std::string>{"Custom Finance Setup", "Big (16 bowlers)"}),
            PayoutMethodChoices(d, methods).Items);
  EXPECT_EQ("$5.00 Fee / 2 Places / $8.00 Profit", DefaultPayoutDescription(d));
  d.Set(def_::PlacesPaid, std::uint8_t{1});
  ASSERT_TRUE(CommitPayoutCell(d, 1, 1, 0, kYes));
  EXPECT_EQ("$5.00 Fee / 1 Place / No House Profit", DefaultPayoutDescription(d));
}

}  // namespace
}  // namespace nrx
