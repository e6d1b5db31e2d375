#include "treasury/fee_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/weekly_fees_fixture.h"
#include "treasury/fee_entry.h"

namespace nrx {
namespace {

class FeeGridsTest : public test::WeeklyFeesFixture {
 protected:
  static std::vector<int> ShownBowlerColumns() {
    std::vector<int> shown;
    for (int c = 0; c < kBowlerGridColumns; ++c)
      if (!S().Layout.Bowler[static_cast<std::size_t>(c)].Hidden) shown.push_back(c);
    return shown;
  }
  static bool Shown(int col) { return !S().Layout.Bowler[static_cast<std::size_t>(col)].Hidden; }
};

TEST_F(FeeGridsTest, TheViewsShowTheColumnsTheFeeSetupAsksFor) {
  // A 6-week season without one-time fees: the Summary view has a week column a week.
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{6});
  S().SummaryView = true;
  Show(1);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 15, 23}), ShownBowlerColumns());
  EXPECT_EQ("Week 1", S().Layout.Bowler[6].Heading);

  // The Detail view shows the last-weeks columns only when bowlers prepay some.
  S().SummaryView = false;
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{0});
  LayoutFeeGrids();
  EXPECT_FALSE(Shown(24));
  EXPECT_FALSE(Shown(25));
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{2});
  LayoutFeeGrids();
  EXPECT_TRUE(Shown(24));
  EXPECT_EQ("Lst 2 Wks Bal", S().Layout.Bowler[25].Heading);
  EXPECT_LE(S().Layout.BowlerWidth, 757);

  // A one-time fee of 0 shows neither of its columns; an optional one both.
  S().OtherFees = true;
  LayoutFeeGrids();
  EXPECT_FALSE(Shown(31));
  EXPECT_FALSE(Shown(32));
  OneTimeFee(false, 1, 2500, "Banquet", 3, true);
  LayoutFeeGrids();
  EXPECT_TRUE(Shown(31));
  EXPECT_TRUE(Shown(32));
  EXPECT_EQ("Banquet  $25.00", S().Layout.Bowler[32].Heading);
  EXPECT_EQ("Will Pay Fee", S().Layout.Bowler[31].Heading);
  EXPECT_TRUE(S().Layout.TotalsRowHidden);
}

TEST_F(FeeGridsTest, CellsMayBeEnteredWhereTheRulesAllow) {
  Show(1);
  // "Check #" under a check only, however the method is typed.
  RowWeek(1, 5).PayMethod = " ch";
  EXPECT_FALSE(IsBowlerCellReadOnly(1, kColCheck));
  RowWeek(1, 5).PayMethod = "C";
  EXPECT_TRUE(IsBowlerCellReadOnly(1, kColCheck));
  EXPECT_FALSE(IsBowlerCellReadOnly(2, kColPaid));
  EXPECT_TRUE(IsBowlerCellReadOnly(3, kColPaid)) << "no third bowler";
  EXPECT_TRUE(IsBowlerCellReadOnly(BowlerTotalsRow(), kColPaid));
  EXPECT_TRUE(IsBowlerCellReadOnly(1, kColBowlerFinePaid)) << "no fine to pay";

  // The team grid takes the week after the treasurer's, no later one.
  Treasury().Header.Set(treasury::SponsorFeeAmount, 5000);
  S().OtherFees = true;
  LayoutFeeGrids();
  S().TeamTopWeek = 1;
  EXPECT_FALSE(IsTeamCellReadOnly(6, 23));
  EXPECT_TRUE(IsTeamCellReadOnly(7, 23));
  EXPECT_EQ("Sponsor Fee $50.00", TeamCellText(0, 23));
  EXPECT_TRUE(IsTeamCellReadOnly(5, 1)) << "the date";
}

TEST_F(FeeGridsTest, CellsSayWhatTheWeekHolds) {
  Show(1);
  // An opening credit that paid the fee: "Cr Used" in the week's column.
  TBowlerWeekMoney& r = RowWeek(1, 3);
  r.PreviousBalance = 1500;
  r.Due = kRegularFee;
  r.FeeBalance = 500;
  S().FirstWeekColumn = 1;
  EXPECT_EQ("Cr Used", BowlerCellText(1, 8));
  EXPECT_EQ("", BowlerCellText(2, 8));

  TBowlerWeekMoney& w = RowWeek(1, 5);
  w.PreviousBalance = -1250;
  w.FeeBalance = -250;
  w.Paid = 1000;
  w.PayMethod = "CH";
  w.CheckNumber = 42;
  EXPECT_EQ("$12.50", BowlerCellText(1, 4)) << "without its sign";
  EXPECT_EQ("10.00", BowlerCellText(1, kColPaid)) << "a plain amount";
  EXPECT_EQ("CH", BowlerCellText(1, kColMethod));
  EXPECT_EQ("   42", BowlerCellText(1, kColCheck));
  EXPECT_NE(std::string::npos, BowlerCellText(1, 1).find("John"));
  EXPECT_EQ("TOTAL ALL BOWLERS", BowlerCellText(BowlerTotalsRow(), 1));
  EXPECT_EQ("", BowlerCellText(BowlerTotalsRow(), kColYtdDue));

  // Colours: an owed balance red, the active cell as the screen marks it.
  EXPECT_EQ((TCellColours{0xE0FFE0, 0xFF0000}), BowlerCellColours(1, 4));
  S().BowlerRow = 1;
  S().BowlerCol = kColPaid;
  EXPECT_EQ((TCellColours{0xDDF4DD, 0xE72C16}), BowlerCellColours(1, kColPaid));
  EXPECT_EQ((TCellColours{0xF5FFF5, 0xA01F10}), BowlerCellColours(1, kColMethod));
  EXPECT_EQ((TCellColours{0x189612, 0xFFFF00}), BowlerCellColours(0, kColPaid));
}

TEST_F(FeeGridsTest, ArrowKeysGoToTheNextCellThatMayBeEntered) {
  Show(1);
  S().BowlerRow = 1;
  S().BowlerCol = kColCode;
  ASSERT_EQ(0, MoveBowlerCell(TGridMove::Right));
  EXPECT_EQ(kColPaid, S().BowlerCol) << "past the due";
  ASSERT_EQ(0, MoveBowlerCell(TGridMove::Down));
  EXPECT_EQ(2, S().BowlerRow);
  ASSERT_EQ(0, MoveBowlerCell(TGridMove::Down));
  EXPECT_EQ(2, S().BowlerRow) << "no line below";
  ASSERT_EQ(0, MoveBowlerCell(TGridMove::Left));
  EXPECT_EQ(kColCode, S().BowlerCol);

  // A refused entry keeps the cell.
  TypeBowlerCell(2, kColCode, "Z");
  EXPECT_EQ(100, MoveBowlerCell(TGridMove::Right));
  ExpectMessages({"Code Z is invalid."});
  EXPECT_EQ(kColCode, S().BowlerCol);
}

}  // namespace
}  // namespace nrx
