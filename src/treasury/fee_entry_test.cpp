#include "treasury/fee_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/fee_grids.h"

namespace nrx {
namespace {

class FeeEntryTest : public test::WeeklyFeesFixture {};

std::string Codes(int row, int from, int to) {
  std::string s;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (int w = from; w <= to; ++w)
    s += (w > from ? "," : "") +
         std::to_string(test::WeeklyFeesFixture::RowWeek(row, w).DiscountCode);
  NRX_GCC12_STRING_COPY_END;
  return s;
}

// Each case types a text into a cell of team 1 in the treasurer's week 5 (row 1: John,
// row 2: Mary) and leaves the cell: what is stored, the message shown, and whether the
// cursor must stay.
TEST_F(FeeEntryTest, ATypedEntryIsStoredOrRefused) {
  using TRow = test::WeeklyFeesFixture;
  struct Case {
    const char* name;
    bool team;  // the team grid, else the bowler grid
    int col;
    const char* text;
    int expertise;
    std::vector<int> answers;
    std::function<void()> before;  // after the team is shown
    std::function<std::string()> stored;
    std::string message;
    bool stay;
  };
  auto method = [] { return TRow::RowWeek(1, 5).PayMethod; };
  auto paid = [] { return std::to_string(TRow::RowWeek(1, 5).Paid); };
  auto banquet = [] { return std::to_string(TRow::RowWeek(1, 5).OneTimePaid[1]); };
  auto otherFees = [] {
    OneTimeFee(false, 1, 2500, "Banquet", 1, false);
    S().OtherFees = true;
    LayoutFeeGrids();
  };
  auto credit = [] { TRow::RowWeek(1, 5).PreviousBalance = 1000; };
  const std::string overpay =
      "This payment is more than the required fee of $25.00. Do you want to make an overpayment?";
  const Case cases[] = {
      {"k is a check", false, kColMethod, "k", 3, {}, nullptr, method, "", false},
      {"d is a credit card", false, kColMethod, "d", 3, {}, nullptr, method, "", false},
      {"x is no method",
       false,
       kColMethod,
       "x",
       3,
       {},
       [] { TRow::RowWeek(1, 5).PayMethod = "O"; },
       method,
       "Enter C for cash, CH for Check, CC for Credit Card or O for Other",
       true},
      {"a refund beyond the credit",
       false,
       kColPaid,
       "-12.00",
       3,
       {},
       credit,
       paid,
       "$12.00 is greater than the bowler's credit for weekly fees. Reenter an amount that is "
       "less than $10.00",
       true},
      {"a refund within the credit", false, kColPaid, "-8.00", 3, {}, credit, paid, "", false},
      {"an overpayment, the fee instead",
       false,
       32,
       "30.00",
       3,
       {kResultNo},
       otherFees,
       banquet,
       overpay,
       false},
      {"an overpayment abandoned",
       false,
       32,
       "30.00",
       3,
       {kResultAbort},
       otherFees,
       banquet,
       overpay,
       true},
      {"an overpayment made",
       false,
       32,
       "30.00",
       3,
       {kResultYes},
       otherFees,
       banquet,
       overpay,
       false},
      {"an overpayment unasked", false, 32, "30.00", 2, {}, otherFees, banquet, "", false},
      {"T charges the roster",
       false,
       kColCode,
       "T",
       3,
       {},
       nullptr,
       [] { return TRow::RowWeek(1, 5).FeeCode + TRow::RowWeek(2, 5).FeeCode; },
       "",
       true},
      {"an unknown code",
       false,
       kColCode,
       "Z",
       3,
       {},
       nullptr,
       [] { return TRow::RowWeek(1, 5).FeeCode; },
       "Code Z is invalid.",
       true},
      {"the same amount again",
       false,
       kColPaid,
       "5.00",
       3,
       {},
       [] { TRow::RowWeek(1, 5).Paid = 500; },
       [] {
         return std::to_string(TRow::RowWeek(1, 5).Paid) + " pending " +
                std::to_string(S().Work.LinePay(5, LineOfRow(1)).Changed);
       },
       "",
       false},
      {"the discount goes on to weeks without one",
       false,
       kColDiscount,
       "S",
       3,
       {},
       [] {
         S().Work.ShownWeek = 4;
         TRow::RowWeek(1, 6).DiscountCode = 6;
       },
       [] { return Codes(1, 3, 8); },
       "",
       false},
      {"a wrong discount",
       false,
       kColDiscount,
       "Q",
       3,
       {},
       nullptr,
       [] { return Codes(1, 5, 5); },
       "Use 'S 'for Senior, 'C' for Child, 'E' for Employee, '1' or '2' for Discounts 1 & 2",
       true},
      {"a wrong answer for a team fee",
       true,
       24,
       "Q",
       3,
       {},
       [] {
         OneTimeFee(true, 1, 4000, "Trophies", 1, true);
         S().OtherFees = true;
         LayoutFeeGrids();
         S().TeamTopWeek = 1;
       },
       [] { return std::string(TeamWillPays(1) ? "Y" : "-"); },
       "Enter 'Y' to show that team must this Fee: 'N' or 'F' or leave blank if not.",
       false},
      {"a team's overpayment of the sponsor fee",
       true,
       23,
       "60.00",
       3,
       {kResultNo},
       [] {
         Treasury().Header.Set(treasury::SponsorFeeAmount, 5000);
         Treasury().Header.Set(treasury::SponsorFeeDueWeek, std::uint8_t{1});
         S().OtherFees = true;
         LayoutFeeGrids();
         S().TeamTopWeek = 1;
       },
       [] { return std::to_string(S().Work.TeamWeeks[5].OneTimePaid[4]); },
       "This payment is more than the required fee of $50.00. Do you want to make an overpayment?",
       false},
      {"a team's payment when fees are kept by team",
       true,
       kColTeamPaid,
       "40.00",
       3,
       {},
       [] {
         OpenLeague().Rules.Set(rules::TreasuryOptions, std::uint8_t{1});
         LayoutFeeGrids();
         S().TeamTopWeek = 1;
       },
       [] { return std::to_string(S().Work.TeamWeeks[5].Paid); },
       "",
       false},
  };
  const char* const expected[] = {
      "CH",   "CC",   "O",   "0", "-800",          "2500",          "0",
      "3000", "3000", "RR",  "",  "500 pending 0", "-1,5,5,6,5,-1", "-1",
      "-",    "5000", "4000"};
  static_assert(std::size(expected) == std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    ResetWeeklyFeesSet();
    OpenLeague().Rules.Set(rules::TreasuryOptions, std::uint8_t{0});
    S().Work.ShownWeek = kTreasurerWeek;
    Show(1);
    if (c.before) c.before();
    Program().ExpertiseLevel = c.expertise;
    for (int a : c.answers) messages.Answer(a);
    int rc = 0;
    if (c.team) {
      TypeTeamCell(5, c.col, c.text);
      rc = ValidateTeamCell();
    } else {
      TypeBowlerCell(1, c.col, c.text);
      rc = ValidateBowlerCell();
    }
    EXPECT_EQ(expected[i], c.stored());
    std::vector<std::string> shown;
    for (const TDialogRequest& r : messages.Take()) shown.push_back(r.Message);
    EXPECT_EQ(c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message},
              shown);
    EXPECT_EQ(c.stay, rc == 100);
    EXPECT_EQ(c.stay, S().Stay);
  }
}

// An amount cell takes an amount or nothing: letters, a stray sign or separator, or an
// amount too large for the books are told, naming the cell, and the amount before stays
// with nothing held up (the cursor may move on).
TEST_F(FeeEntryTest, AnAmountCellTakesOnlyAnAmount) {
  const std::string notAnAmount =
      " is not an amount of money. Type the Amnt Paid in figures, "
      "for example 15.00; it stays as it was.";
  const std::string tooLarge =
      " is more than the Amnt Paid can take (at most $999999.99); it stays as it was.";
  struct Case {
    const char* text;
    std::int32_t paid;
    std::string message;
  } const cases[] = {
      {"abc", 1500, "\"ABC\"" + notAnAmount},
      {"15.0o", 1500, "\"15.0O\"" + notAnAmount},
      {"1.2.3", 1500, "\"1.2.3\"" + notAnAmount},
      {"-", 1500, "\"-\"" + notAnAmount},
      {"--5", 1500, "\"--5\"" + notAnAmount},
      {"1e3", 1500, "\"1E3\"" + notAnAmount},
      {"99,999,999.99", 1500, "99,999,999.99" + tooLarge},
      {"21474836.48", 1500, "21474836.48" + tooLarge},
      {"1000000", 1500, "1000000" + tooLarge},
      {"999,999.99", 99999999, ""},
      {"$20", 2000, ""},
      {" 1,234.50 ", 123450, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ResetWeeklyFeesSet();
    S().Work.ShownWeek = kTreasurerWeek;
    Show(1);
    TypeBowlerCell(1, kColPaid, "15.00");
    ASSERT_EQ(0, ValidateBowlerCell());
    ExpectNoMessages();
    TypeBowlerCell(1, kColPaid, c.text);
    EXPECT_EQ(0, ValidateBowlerCell());
    EXPECT_FALSE(S().Stay);
    EXPECT_EQ(c.paid, RowWeek(1, 5).Paid);
    if (c.message.empty())
      ExpectNoMessages();
    else
      ExpectMessages({c.message});
    EXPECT_TRUE(ValidateFeeGrids()) << "nothing holds the screen";
  }
  // The team grid's amounts alike.
  ResetWeeklyFeesSet();
  OpenLeague().Rules.Set(rules::TreasuryOptions, std::uint8_t{1});
  S().Work.ShownWeek = kTreasurerWeek;
  Show(1);
  LayoutFeeGrids();
  S().TeamTopWeek = 1;
  TypeTeamCell(5, kColTeamPaid, "40.00");
  ASSERT_EQ(0, ValidateTeamCell());
  TypeTeamCell(5, kColTeamPaid, "forty");
  EXPECT_EQ(0, ValidateTeamCell());
  ExpectMessages(
      {"\"FORTY\" is not an amount of money. Type the Amount Paid in figures, for "
       "example 15.00; it stays as it was."});
  EXPECT_EQ(4000, S().Work.TeamWeeks[5].Paid);
}

// An accepted payment moves every balance after it and the team's week; the pending
// transaction holds what changed.
TEST_F(FeeEntryTest, APaymentRollsOnIntoTheTeamsWeek) {
  Show(1);
  TypeBowlerCell(1, kColCode, "R");
  ASSERT_EQ(0, ValidateBowlerCell());
  TypeBowlerCell(1, kColPaid, "15.00");
  ASSERT_EQ(0, ValidateBowlerCell());
  const TBowlerWeekMoney& r = RowWeek(1, 5);
  EXPECT_EQ(kRegularFee, r.Due);
  EXPECT_EQ(1500, r.Paid);
  EXPECT_EQ(500, r.FeeBalance);
  EXPECT_EQ(500, RowWeek(1, 6).PreviousBalance) << "the credit goes on";
  const TBowlerPayRec& t = S().Work.LinePay(5, LineOfRow(1));
  EXPECT_EQ(1, t.Changed);
  EXPECT_EQ(kRegularFee, t.Get(bowler_pay::Due));
  EXPECT_EQ(1500, t.Get(bowler_pay::Paid));
  const TTeamWeekMoney& m = S().Work.TeamWeeks[5];
  EXPECT_EQ(kRegularFee, m.Due);
  EXPECT_EQ(1500, m.Paid);
  EXPECT_EQ(500, m.Credits);
  EXPECT_EQ(1, m.Lineage[1]) << "one Regular fee";
  EXPECT_TRUE(S().MoneyChanged);
  EXPECT_TRUE(S().UndoShown);

  // A blank code takes the fee off again; the payment typed stays a payment.
  TypeBowlerCell(1, kColCode, "");
  ASSERT_EQ(0, ValidateBowlerCell());
  EXPECT_EQ(0, RowWeek(1, 5).Due);
  EXPECT_EQ(0, S().Work.TeamWeeks[5].Lineage[1]);
}

// A refused entry keeps the tab and the screen: ValidateFeeGrids says no until the cell
// is corrected.
TEST_F(FeeEntryTest, ARefusedCellHoldsTheScreen) {
  Show(1);
  TypeBowlerCell(1, kColCode, "Z");
  EXPECT_FALSE(ValidateFeeGrids());
  ExpectMessages({"Code Z is invalid."});
  TypeBowlerCell(1, kColCode, "S");
  EXPECT_TRUE(ValidateFeeGrids());
  EXPECT_EQ(800, RowWeek(1, 5).Due);
}

}  // namespace
}  // namespace nrx
