#include "treasury/lineage_due.h"

#include <gtest/gtest.h>

#include "foundation/money.h"
#include "league/files/bowler_file.h"
#include "support/file_bytes.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/journal.h"
#include "treasury/sanction_records.h"

namespace nrx {
namespace {

class LineageDueTest : public test::WeeklyFeesFixture {
 protected:
  // Week w's lineage share of fee code `code`.
  static void Share(int w, int code, std::int32_t cents) {
    TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(w)][static_cast<std::size_t>(code)].Set(
        fee_code::Amount[1], cents);
  }
  // Week w's count of fee kind `group` (1 Regular .. 4 Substitute) with discount l (0 all).
  static void Count(int w, int group, int l, std::int16_t n) {
    TreasuryFiles().Summary[static_cast<std::size_t>(w)].Set(
        summary::Lineage[static_cast<std::size_t>(6 * group + l)], n);
  }
  // Week 3: 40 Regular (2.50), 4 Absent (0), 2 Substitute (2.50), 6 of the Regular with
  // the senior discount, whose lineage share is 3.00.
  static void WeekThree() {
    Share(3, 1, 250);
    Share(3, 2, 0);
    Share(3, 3, 250);
    Share(3, 4, 250);
    Share(3, 5, 300);
    Count(3, 1, 0, 40);
    Count(3, 2, 0, 4);
    Count(3, 4, 0, 2);
    Count(3, 1, 1, 6);
  }
};

TEST_F(LineageDueTest, FeesLessDiscountsOfAWeek) {
  WeekThree();
  const TLineageDue due = LineageDue(3);
  EXPECT_EQ(10500, due.Fees);
  EXPECT_EQ(1500, due.Discounts);
  EXPECT_EQ("FEES - DISC = " + CentsToMoney(9000), due.TotalLabel);
  EXPECT_EQ(9000, due.Amount);
  const std::vector<std::string> expected = {
      "h\tFEES:",
      "f\tRegular bowlers\t40\t250\t10000",
      "f\tSubstitute bowlers\t2\t250\t500",
      "t\tTOTAL =\t10500",
      "-",
      "h\tDISCOUNTS:",
      "d\tSenior discounts\t6\t\t1500",
      "t\tTOTAL =\t1500",
  };
  EXPECT_EQ(expected, due.Entries);
}

TEST_F(LineageDueTest, VacantPositionsCountOnlyAfterTheGraceWeeks) {
  WeekThree();
  Count(3, 3, 0, 3);
  Treasury().Header.Set(treasury::VacancyGraceWeeks, std::uint8_t{3});
  EXPECT_EQ(10500, LineageDue(3).Fees);
  Treasury().Header.Set(treasury::VacancyGraceWeeks, std::uint8_t{2});
  EXPECT_EQ(10500 + 750, LineageDue(3).Fees);
}

TEST_F(LineageDueTest, AWeekWithoutBowlers) {
  const TLineageDue due = LineageDue(4);
  const std::vector<std::string> expected = {"h\tFEES:", "f\tNO BOWLERS\t0\t0\t0", "-", "-"};
  EXPECT_EQ(expected, due.Entries);
  EXPECT_EQ("FEES = " + CentsToMoney(0), due.TotalLabel);
  EXPECT_EQ(0, due.Amount);
  EXPECT_EQ(0, PayLineage(due.Amount, 4));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::JournalCount)) << "nothing paid, nothing written";
}

TEST_F(LineageDueTest, APaymentLeavesTheRestDue) {
  WeekThree();
  ASSERT_EQ(0, PayLineage(5000, 3));
  ExpectMessages({"Payment of " + CentsToMoney(5000) + " for Week 3 lineage."});
  TPaymentRec line;
  ReadPaymentJournal(line, 1);
  EXPECT_EQ(payment::kLineageFees, line.Get(payment::Type));
  EXPECT_EQ("Lineage for Week 3", line.Get(payment::Description));
  EXPECT_EQ(5000, line.Get(payment::Payment));
  EXPECT_EQ(-5000, line.Get(payment::Items[1]));
  EXPECT_EQ(-5000, line.Get(payment::Items[0]));
  const TLineageDue due = LineageDue(3);
  EXPECT_EQ(5000, due.PaidThisWeek);
  EXPECT_EQ(5000, due.PaidThisSeason);
  EXPECT_EQ(4000, due.Amount);
  EXPECT_EQ(5000, LineageDue(4).PaidThisSeason);
  EXPECT_EQ(0, LineageDue(4).PaidThisWeek);
}

TEST_F(LineageDueTest, TheSanctionPanelOpensOnTheFirstAssociation) {
  struct Case {
    std::uint8_t flags;
    std::uint16_t naba;
    int first;
  } cases[] = {{0x08 | 0x10, 0, 1}, {0x10 | 0x20, 0, 2}, {0x20, 0, 3}, {0, 1, 4}, {0, 0, 10}};
  for (const Case& c : cases) {
    OpenLeague().Rules.Set(rules::LeagueFlags1, c.flags);
    OpenLeague().Rules.Set(rules::LeagueFlags6, c.naba);
    EXPECT_EQ(c.first, FirstSanctionAssociation()) << int{c.flags} << "/" << c.naba;
  }
}

TEST_F(LineageDueTest, MembersAreTheMoneyReceivedOverThePrice) {
  TSanctionFeeSchedule prices;
  prices.Clear();
  prices.Set(sanction_fees::Amount(1, 0), 1600);
  test::WriteBytes(ProgramMoneyFileName(".sf0"),
                   test::Bytes(prices.bytes.begin(), prices.bytes.end()));
  TSanctionRec header, paid;
  header.Clear();
  header.Set(sanction::HeaderCount, std::int32_t{1});
  paid.Clear();
  paid.Set(sanction::Num, std::int32_t{1});
  paid.Set(sanction::Code, "Nat'l");
  paid.Set(sanction::Week, std::uint8_t{2});
  paid.Set(sanction::Credit, std::uint8_t{2});
  paid.Set(sanction::Assoc, std::uint8_t{1});
  paid.Set(sanction::Item, std::uint8_t{1});
  paid.Set(sanction::AddType, std::uint8_t{1});
  paid.Set(sanction::AmountDue, std::int32_t{160000});
  paid.Set(sanction::AmountReceived, std::int32_t{160000});
  test::Bytes b(header.bytes.begin(), header.bytes.end());
  b.insert(b.end(), paid.bytes.begin(), paid.bytes.end());
  test::WriteBytes(File(".sn2"), b);
  ASSERT_EQ(0, ReadSlotBowler(1, 0, ids[0]));
  SlotBowler(1, 0).Set(bowler::SanctionChainHead, std::int32_t{1});
  ASSERT_EQ(0, WriteSlotBowler(1, 0));

  const TSanctionDue due = SanctionFeesDue(1);
  EXPECT_EQ("ABC Sanctions Collected", due.Caption);
  const std::vector<std::string> expected = {
      "h\tMoney Collected for ABC:", "f\tNational members\t100\t1600\t160000", "t\tTOTAL\t160000"};
  EXPECT_EQ(expected, due.Entries);
  EXPECT_EQ(160000, due.Amount);
  EXPECT_EQ(160000, due.Due[1]);
  EXPECT_FALSE(due.StateShown);
  EXPECT_EQ("h\tIncorrect Association", SanctionFeesDue(10).Entries.at(0));
}

}  // namespace
}  // namespace nrx
