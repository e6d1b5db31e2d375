#include "treasury/funds_grid.h"

#include <gtest/gtest.h>

#include "foundation/money.h"
#include "support/treasury_fixture.h"
#include "treasury/treasury_files.h"

namespace nrx {
namespace {

class FundsGridTest : public test::TreasuryFixture {
 protected:
  static TMoneySummaryRec& Week(int w) {
    return TreasuryFiles().Summary[static_cast<std::size_t>(w)];
  }
  static std::string Money(std::int32_t cents) { return CentsToMoney(cents); }
};

TEST_F(FundsGridTest, RowsShowTheShownWeekTheYearAndTheBudget) {
  TMoneySummaryRec& b = Week(0);
  b.Set(summary::Budget[0], 90000);
  b.Set(summary::Budget[1], 40000);
  b.Set(summary::Budget[13], 5000);
  TMoneySummaryRec& s = Week(3);
  s.Set(summary::WeekIncome[1], 2500);
  s.Set(summary::WeekPayments[1], 1000);
  s.Set(summary::IncomeToDate[1], 7500);
  s.Set(summary::PaymentsToDate[1], 2000);
  s.Set(summary::BalanceToDate[1], 5500);
  s.Set(summary::WeekIncome[0], 3000);
  s.Set(summary::WeekIncome[13], 500);
  s.Set(summary::SanctionCollected, 1600);
  s.Set(summary::SanctionPaidOut, 400);
  s.Set(summary::SanctionBalanceToDate, 1200);
  Treasury().Header.Set(treasury::FundNames[1], std::string("Prize Fund"));
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{2});

  struct TCase {
    int Row, Column;
    std::string Text;
  };
  const TCase cases[] = {
      {1, 1, "Total Credited/Debited"},
      {1, 2, Money(90000)},
      {1, 4, Money(3000)},
      {1, 5, Money(0)},
      {1, 6, Money(3000)},
      {2, 1, ""},
      {3, 1, "Sanction Fees"},
      {3, 2, Money(0)},
      {3, 6, Money(1200)},
      {3, 12, Money(1200)},
      {5, 1, "Prize Fund"},
      {5, 2, Money(40000)},
      {5, 4, Money(2500)},
      {5, 5, Money(1000)},
      {5, 6, Money(1500)},
      {5, 8, Money(7500)},
      {5, 9, Money(2000)},
      {5, 10, Money(5500)},
      {5, 12, Money(5500)},
      {5, 3, ""},
      {5, 7, ""},
      {5, 11, ""},
      {5, 0, ""},
      {17, 1, "Other Income"},
      {17, 2, Money(5000)},
      {17, 4, Money(500)},
      {18, 1, "Last 2 Weeks fund"},
      {20, 1, "Total Credits/Debits"},
      {20, 2, Money(95000)},
      {20, 4, Money(3000)},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.Text, FundsCellText(c.Row, c.Column, 3)) << c.Row << "," << c.Column;
}

TEST_F(FundsGridTest, ColumnsAreTheWeekThenTheYearBetweenSpacers) {
  const char* headings[] = {
      "",       "Line Item", "Budgeted",     "", "Credit",       "Debit", "Total Change", "",
      "Credit", "Debit",     "Total Change", "", "Current Funds"};
  for (int c = 0; c < kFundsColumns; ++c) EXPECT_EQ(headings[c], FundsHeading(c)) << c;
  EXPECT_EQ("", FundsHeading(13));
}

TEST_F(FundsGridTest, DamagedFiguresDoNotOverflow) {
  Week(3).Set(summary::WeekIncome[0], INT32_MAX);
  Week(3).Set(summary::WeekPayments[0], -5);
  EXPECT_EQ(Money(INT32_MAX), FundsCellText(1, 6, 3));
  EXPECT_EQ("", FundsCellText(21, 1, 3));
  EXPECT_EQ("", FundsCellText(1, 13, 3));
  EXPECT_EQ("Total Credited/Debited", FundsCellText(1, 1, 250));  // a week off the file
}

TEST_F(FundsGridTest, WithoutLastWeeksTheirRowIsHiddenAndTheBankFiguresMoveUp) {
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{0});
  const TFundsLayout none = LayoutLeagueFundsGrid();
  EXPECT_FALSE(none.LastWeeksRow);
  EXPECT_EQ(336, none.GridHeight);
  EXPECT_EQ(384, none.BankTop);
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{3});
  const TFundsLayout some = LayoutLeagueFundsGrid();
  EXPECT_TRUE(some.LastWeeksRow);
  EXPECT_EQ(356, some.GridHeight);
  EXPECT_EQ(402, some.BankTop);
}

TEST_F(FundsGridTest, CountsShowWhenThereAreAny) {
  TMoneySummaryRec& s = Week(4);
  s.Set(summary::Lineage[6], std::int16_t{40});  // regular, all
  s.Set(summary::Lineage[24], std::int16_t{2});  // substitute, all
  s.Set(summary::Lineage[1], std::int16_t{6});   // every kind, senior
  const auto counts = FundsCountCaptions(4);
  EXPECT_EQ("40 Regular bowlers", counts[0].Text);
  EXPECT_TRUE(counts[0].Shown);
  EXPECT_FALSE(counts[1].Shown) << counts[1].Text;
  EXPECT_EQ("2 Substitute bowlers", counts[3].Text);
  EXPECT_TRUE(counts[3].Shown);
  EXPECT_EQ("6 Senior discounts", counts[4].Text);
  EXPECT_FALSE(counts[5].Shown);
  EXPECT_TRUE(counts[9].Shown);
  const auto none = FundsCountCaptions(5);
  EXPECT_EQ("0 Regular bowlers", none[0].Text);
  EXPECT_TRUE(none[0].Shown);
  EXPECT_FALSE(none[9].Shown) << "Discounts were:";
}

TEST_F(FundsGridTest, SpacersAreGreenWithYellowTextTheCellsPale) {
  for (int r : {2, 4, 19}) EXPECT_EQ(0x189612u, FundsCellColours(r, 5).Background) << r;
  for (int c : {3, 7, 11}) {
    EXPECT_EQ(0x189612u, FundsCellColours(6, c).Background) << c;
    EXPECT_EQ(0xFFFF00u, FundsCellColours(6, c).Text) << c;
  }
  EXPECT_EQ(0x189612u, FundsCellColours(6, 0).Background);
  EXPECT_EQ(0xF5FFF5u, FundsCellColours(6, 1).Background);
  EXPECT_EQ(0u, FundsCellColours(6, 12).Text);
}

}  // namespace
}  // namespace nrx
