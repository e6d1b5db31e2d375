#include "treasury/fee_setup_edit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/fee_budget.h"
#include "treasury/fee_slots.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

class FeeSetupEdit : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    ResetFeeCodes(codes, 10);
  }
  void SetLine(int code, int line, std::int32_t v) {
    codes[static_cast<std::size_t>(code)].Set(fee_code::Amount[static_cast<std::size_t>(line)], v);
  }
  std::int32_t Line(int code, int line) const {
    return codes[static_cast<std::size_t>(code)].Get(
        fee_code::Amount[static_cast<std::size_t>(line)]);
  }
  static std::uint8_t Mark(int week) {
    return Rules().Get(rules::FeeSetupMarks[static_cast<std::size_t>(week)]);
  }
  TFeeCodeSet codes{};
};

TEST_F(FeeSetupEdit, AFeeTotalAboveItsLinesGoesToGeneralFundsAndBelowIsRefused) {
  for (int k = 1; k <= 11; ++k) SetLine(1, k, k == 1 ? 200 : 100);  // 12.00 in lines 1..11
  ASSERT_EQ(0, CommitFeeCell(codes, 1, 2, "15.00"));
  EXPECT_EQ(1500, Line(1, 0));
  EXPECT_EQ(300, Line(1, 12));
  EXPECT_EQ(-1, CommitFeeCell(codes, 1, 2, "10.00"));
  EXPECT_EQ(-1, CommitFeeCell(codes, 3, 2, "-1"));
  ExpectMessages(
      {"The total for this fee must be atleast $12.00. If you entered the new correct "
       "amount for this fee, you will need to adjust the line items first.",
       "Fee must be a positive number"});
  EXPECT_EQ(1500, Line(1, 0));

  // A line typed sets the total to the sum of the lines.
  ASSERT_EQ(0, CommitFeeCell(codes, 3, 2, "2.50"));
  EXPECT_EQ(250, Line(1, 1));
  EXPECT_EQ(1500 - 200 + 250, Line(1, 0));
  EXPECT_EQ("2.50", FeeCellText(codes, 3, 2));
}

// Every amount of the fee setup refuses text that holds no amount, or one too large, with
// a message naming the field, and keeps the amount it had.
TEST_F(FeeSetupEdit, AnAmountTypedAsLettersOrTooLargeIsRefusedAndKeepsTheOldAmount) {
  SetLine(1, 0, 2000);
  SetLine(1, 1, 500);
  SetLine(5, 1, 100);
  ASSERT_EQ(0, CommitTeamFeeCell(2, 2, "25.00"));
  ASSERT_EQ(0, CommitBowlerFeeCell(codes, 2, 2, "5.00"));
  const struct {
    const char* field;
    std::function<int(const std::string&)> commit;
    std::function<std::string()> shown;
  } fields[] = {
      {"fee's total", [&](const std::string& t) { return CommitFeeCell(codes, 1, 2, t); },
       [&] { return FeeCellText(codes, 1, 2); }},
      {"fee line's amount", [&](const std::string& t) { return CommitFeeCell(codes, 3, 2, t); },
       [&] { return FeeCellText(codes, 3, 2); }},
      {"discount", [&](const std::string& t) { return CommitDiscountCell(codes, 1, 2, t); },
       [&] { return DiscountCellText(codes, 1, 2); }},
      {"discount line's amount",
       [&](const std::string& t) { return CommitDiscountCell(codes, 3, 2, t); },
       [&] { return DiscountCellText(codes, 3, 2); }},
      {"fee's amount", [&](const std::string& t) { return CommitTeamFeeCell(2, 2, t); },
       [&] { return TeamFeeCellText(2, 2); }},
      {"fee's amount", [&](const std::string& t) { return CommitBowlerFeeCell(codes, 2, 2, t); },
       [&] { return BowlerFeeCellText(codes, 2, 2); }},
  };
  for (const auto& f : fields) {
    const std::string before = f.shown();
    const std::string field = f.field;
    for (const char* typed : {"abc", "1O.00", "-", "12.5.0"}) {
      EXPECT_EQ(-1, f.commit(typed)) << field << ": " << typed;
      // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      ExpectMessages({"\"" + std::string(typed) + "\" is not an amount of money. Type the " +
                      field + " in figures, for example 15.00; it stays as it was."});
      NRX_GCC12_STRING_COPY_END;
    }
    EXPECT_EQ(-1, f.commit("1000000.00")) << field;
    ExpectMessages({"1000000.00 is more than the " + field +
                    " can take (at most $999999.99); it stays as it was."});
    EXPECT_EQ(before, f.shown()) << field;
  }
}

// The due weeks and the count of last weeks refuse letters as the amounts do, and keep
// what they had.
TEST_F(FeeSetupEdit, AWeekOrCountTypedAsLettersIsRefusedAndKeepsTheOldValue) {
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{10});
  ASSERT_EQ(0, CommitTeamFeeCell(2, 2, "25.00"));
  ASSERT_EQ(0, CommitTeamFeeCell(2, 3, "5"));
  ASSERT_EQ(0, CommitBowlerFeeCell(codes, 2, 2, "5.00"));
  ASSERT_EQ(0, CommitBowlerFeeCell(codes, 1, 3, "2"));
  ASSERT_EQ(0, CommitBowlerFeeCell(codes, 1, 4, "6"));
  const struct {
    const char* field;
    std::function<int(const std::string&)> commit;
    std::function<std::string()> shown;
  } fields[] = {
      {"due week", [](const std::string& t) { return CommitTeamFeeCell(2, 3, t); },
       [] { return TeamFeeCellText(2, 3); }},
      {"number of last weeks",
       [&](const std::string& t) { return CommitBowlerFeeCell(codes, 1, 3, t); },
       [&] { return BowlerFeeCellText(codes, 1, 3); }},
      {"due week", [&](const std::string& t) { return CommitBowlerFeeCell(codes, 1, 4, t); },
       [&] { return BowlerFeeCellText(codes, 1, 4); }},
  };
  for (const auto& f : fields) {
    const std::string before = f.shown();
    ASSERT_NE("0", before) << f.field;
    for (const char* typed : {"abc", "5x", "-"}) {
      EXPECT_EQ(-1, f.commit(typed)) << f.field << ": " << typed;
      ExpectMessages({"\"" + std::string(typed) + "\" is not a number. Type the " +
                      std::string(f.field) + " in figures, for example 5; it stays as it was."});
      EXPECT_EQ(before, f.shown()) << f.field;
    }
  }
}

TEST_F(FeeSetupEdit, ADiscountLineCanNotPassTheLargestFeeOnThatLine) {
  SetLine(1, 1, 150);
  SetLine(3, 1, 100);
  ASSERT_EQ(-1, CommitDiscountCell(codes, 3, 2, "2.00"));
  ExpectMessages({"The discount for this line can not exceed the amount of $1.50"});
  ASSERT_EQ(0, CommitDiscountCell(codes, 3, 2, "1.50"));
  EXPECT_EQ(150, Line(5, 1));
  EXPECT_EQ(150, Line(5, 0));
}

TEST_F(FeeSetupEdit, DueWeeksStayInTheSeasonAndTheirMarksFollowThem) {
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{10});
  ASSERT_EQ(0, CommitTeamFeeCell(2, 2, "25.00"));
  ASSERT_EQ(0, CommitTeamFeeCell(3, 2, "10.00"));
  EXPECT_EQ(-1, CommitTeamFeeCell(2, 3, "12"));
  ExpectMessages({"This league only has 10 weeks."});

  ASSERT_EQ(0, CommitTeamFeeCell(2, 3, "5"));
  ASSERT_EQ(0, CommitTeamFeeCell(3, 3, "5"));
  EXPECT_EQ(0x08, Mark(5) & 0x08);
  ASSERT_EQ(0, CommitTeamFeeCell(3, 3, "6"));
  EXPECT_EQ(0x08, Mark(5) & 0x08) << "the other fee is still due in week 5";
  EXPECT_EQ(0x08, Mark(6) & 0x08);
  ASSERT_EQ(0, CommitTeamFeeCell(2, 3, "7"));
  EXPECT_EQ(0, Mark(5) & 0x08);

  // A fee set to nothing falls back to week 1 and no fund line.
  ASSERT_EQ(0, CommitTeamFeeCell(2, 6, "3"));
  ASSERT_EQ(0, CommitTeamFeeCell(2, 2, "0"));
  const BytesAt slot = treasury::TeamFeeSlot(0);
  EXPECT_EQ(1, Treasury().Header.Get(SlotField(slot, fee_slot::DueWeek)));
  EXPECT_EQ(0, Treasury().Header.Get(SlotField(slot, fee_slot::FundLine)));

  // A template loaded brings marks only for the fees it holds.
  Rules().Set(rules::FeeSetupMarks[9], std::uint8_t{0xFF});
  Treasury().Header.Set(treasury::VacancyGraceWeeks, std::uint8_t{2});
  RebuildFeeMarks();
  EXPECT_EQ(0, Mark(9));
  EXPECT_EQ(0x08, Mark(6));  // the team fee of 10.00 still due in week 6
  EXPECT_EQ(0x20, Mark(2));
  EXPECT_EQ(0, Mark(7) & 0x08) << "the fee set to nothing";

  EXPECT_EQ(-1, CommitTeamFeeCell(3, 5, "maybe"));
  EXPECT_EQ(-1, CommitTeamFeeCell(3, 6, "13"));
  ExpectMessages({"Use \"Y\" for \"Yes\" or \"N\" for \"No\"",
                  "Choose a number between 1 and 12 to show which fund this money should go "
                  "into, or choose 0 to have the money not go to a specific fund."});
}

TEST_F(FeeSetupEdit, ClosingAsksOncePerDiscountLineAboveEveryFee) {
  SetLine(1, 1, 100);
  SetLine(5, 1, 200);  // senior discount on lineage
  SetLine(6, 3, 50);   // child discount on the prize fund, which no fee pays
  const std::string senior =
      "At least one of your discounts lines are higher than any payment types for that line, "
      "\r\n(check item Lineage for discount type Senior Discount) \r\nDo you want to continue "
      "anyway?";
  const std::string child =
      "At least one of your discounts lines are higher than any payment types for that line, "
      "\r\n(check item Prize Fund for discount type Child Discount) \r\nDo you want to continue "
      "anyway?";
  messages.Answer(kResultYes);
  messages.Answer(kResultYes);
  EXPECT_TRUE(ConfirmDiscountLines(codes));
  ExpectMessages({senior, child});
  messages.Answer(kResultNo);
  EXPECT_FALSE(ConfirmDiscountLines(codes));
  ExpectMessages({senior});
}

TEST_F(FeeSetupEdit, ClosingForAllFutureWeeksReplacesTheCopiesOfTheOldSetOnly) {
  ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
  ASSERT_EQ(0, OpenJournalFiles(Stem()));
  ASSERT_EQ(0, LoadWeeklySummaries());
  TFeeSetupEdit edit;
  edit.ShownWeek = -1;
  ReadFeeCodesForWeek(edit.Before, 10, 1);
  for (int w = 2; w <= 4; ++w) ReadFeeCodesForWeek(codes, 10, w);  // copies a read filled in
  TFeeCodeSet chosen = codes;
  chosen[1].Set(fee_code::Amount[0], 900);  // week 5: set on purpose
  for (TFeeCodeRec& c : chosen) c.Set(fee_code::Week, std::uint8_t{5});
  TRecordFile f5;
  RecFileInit(f5, sizeof(TFeeCodeRec), File(".t5"));
  ASSERT_EQ(0, RecFileWrite(f5, chosen.data(), 0, kFeeCodes));
  RecFileClose(f5);
  ReadFeeCodesForWeek(codes, 10, 6);  // a copy of week 5's set
  Rules().Set(rules::FeeSetupMarks[3], std::uint8_t{0x01});

  edit.Codes = edit.Before;
  edit.Codes[1].Set(fee_code::Amount[0], 1200);
  edit.Codes[1].Set(fee_code::Amount[12], 1200);
  ASSERT_EQ(0, SaveFeeSetup(edit));

  const struct {
    int week;
    std::int32_t regular;
  } expect[] = {{1, 1200}, {2, 1200}, {3, 1200}, {4, 1200}, {5, 900}, {6, 900}};
  for (const auto& e : expect) {
    const test::Bytes b = test::ReadBytes(File(".t" + std::to_string(e.week)));
    ASSERT_EQ(11u * 128, b.size()) << e.week;
    EXPECT_EQ(e.regular, test::Int32At(b, 128 + 21)) << "week " << e.week;
    EXPECT_EQ(e.week, b[128 + 73]) << "week byte of week " << e.week;
  }
  EXPECT_EQ(0, Mark(3) & 0x01);
  EXPECT_TRUE(BudgetStored());
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
