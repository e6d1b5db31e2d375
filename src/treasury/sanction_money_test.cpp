#include "treasury/sanction_money.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/account_transactions.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

class SanctionMoneyTest : public test::TreasuryFixture {
 protected:
  static TSanctionRec Line(std::int32_t num, std::int32_t next, int assoc, int column, int kind,
                           std::int32_t due, std::int32_t received) {
    TSanctionRec r;
    r.Clear();
    r.Set(sanction::Num, num);
    r.Set(sanction::Code, "Nat'l");
    r.Set(sanction::Next, next);
    r.Set(sanction::Week, std::uint8_t{2});
    r.Set(sanction::Assoc, static_cast<std::uint8_t>(assoc));
    r.Set(sanction::Item, static_cast<std::uint8_t>(column));
    r.Set(sanction::AddType, static_cast<std::uint8_t>(kind));
    r.Set(sanction::AmountDue, due);
    r.Set(sanction::AmountReceived, received);
    r.Set(sanction::Credit, std::uint8_t{2});
    return r;
  }
  void WriteFile(const std::vector<TSanctionRec>& lines) {
    TSanctionRec header;
    header.Clear();
    header.Set(sanction::HeaderCount, static_cast<std::int32_t>(lines.size()));
    TBytes b(header.bytes.begin(), header.bytes.end());
    for (const TSanctionRec& l : lines) b.insert(b.end(), l.bytes.begin(), l.bytes.end());
    test::WriteBytes(File(".sn2"), b);
  }
  static void BowlerWithChain(std::int32_t head) {
    const std::int16_t id = AddBowler({"Ann", "Lee", 1, 2, ' '});
    TBowlerRec& b = SlotBowler(1, 0);
    b.Set(bowler::SanctionChainHead, head);
    ASSERT_EQ(0, WriteSlotBowler(1, 0)) << id;
  }
  // The season's week dates and the payment files, for payments into the journal.
  void OpenJournal() {
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate, kStartDay + 7 * (w - 1));
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    ASSERT_EQ(0, LoadWeeklySummaries());
  }
  // The header's total paid to association `entry` (0: all of them).
  static std::int32_t Paid(int entry) {
    return Treasury().Header.Get(At<std::int32_t>{
        treasury::SanctionEntries.off + kSanctionEntrySize * static_cast<std::size_t>(entry) +
        sanction_totals::FeesPaid.off});
  }
};

TEST_F(SanctionMoneyTest, AssociationTextListsTheBowlersMemberships) {
  struct Case {
    std::uint8_t abc, wibc, yaba, naba, sport;
    bool withSport;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 0, true, "NABA"},
      {1, 0, 1, 0, 0, true, "ABC, YABA"},
      {1, 1, 1, 1, 0x01, true, "NABA, ABC Sport, WIBC, YABA"},
      {1, 1, 0, 0, 0x03, false, "ABC, WIBC"},
      {0, 0, 0, 0, 0x07, true, ""},
  };
  for (const Case& c : cases) {
    TBowlerRec& b = TeamSides()[1].Slots[3];
    b.Set(bowler::SanctionFlags[0], c.abc);
    b.Set(bowler::SanctionFlags[1], c.wibc);
    b.Set(bowler::SanctionFlags[2], c.yaba);
    b.Set(bowler::SanctionFlags[3], c.naba);
    b.Set(bowler::AssociationSportFlags, c.sport);
    EXPECT_EQ(c.text, GetBowlerAssocText(1, 3, c.withSport));
  }
}

TEST_F(SanctionMoneyTest, LastWeeksPrepaymentShrinksOverTheLastWeeks) {
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{3});
  Treasury().Header.Set(treasury::LastWeeksDueWeek, std::uint8_t{1});
  for (int w = 0; w <= 31; ++w) {
    const std::int32_t want = w >= 1 && w <= 27 ? 1500 : w == 28 ? 1000 : w == 29 ? 500 : 0;
    EXPECT_EQ(want, LastWeeksPrepayAmount(500, w)) << "week " << w;
  }
  EXPECT_EQ(0, LastWeeksPrepayAmount(0, 5));
  Treasury().Header.Set(treasury::LastWeeksDueWeek, std::uint8_t{6});
  EXPECT_EQ(0, LastWeeksPrepayAmount(500, 5)) << "before the collection starts";
  EXPECT_EQ(1500, LastWeeksPrepayAmount(500, 6));
}

TEST_F(SanctionMoneyTest, AssociationTotalsByColumn) {
  // ABC: National 20.00 (10.00 received), a National refund of 4.00, State 6.00 paid, a
  // discount column of -3.00; a YABA line that counts nowhere here.
  WriteFile({Line(1, 2, 1, 1, 1, 2000, 1000), Line(2, 3, 1, 1, 3, 400, 400),
             Line(3, 4, 1, 2, 2, 600, 600), Line(4, 5, 1, 6, 1, -300, 0),
             Line(5, 0, 3, 1, 1, 900, 900)});
  BowlerWithChain(1);
  std::array<std::int32_t, 5> due{}, received{};
  EXPECT_EQ(300, SanctionTotalsOfAssociation(due, received, 1));
  EXPECT_EQ(1600, due[1]);
  EXPECT_EQ(600, received[1]);
  EXPECT_EQ(600, due[2]);
  EXPECT_EQ(-300, due[4]);
  EXPECT_EQ(1600 + 600 - 300, due[0]);
  EXPECT_EQ(1200, received[0]);
}

TEST_F(SanctionMoneyTest, FeeTextSumsWhatTheBowlerOwesTheAssociation) {
  TSanctionRec unpaid = Line(2, 0, 1, 2, 1, 700, 700);
  unpaid.Set(sanction::Credit, std::uint8_t{0});
  WriteFile({Line(1, 2, 1, 1, 1, 2000, 2000), unpaid});
  BowlerWithChain(1);
  TBowlerRec& b = TeamSides()[1].Slots[2];
  b = SlotBowler(1, 0);
  EXPECT_EQ("$7.00", GetSanctionFeeText(1, 2, 1));
  EXPECT_EQ("", GetSanctionFeeText(1, 2, 3));
  EXPECT_EQ("", GetSanctionFeeText(1, 2, 0));
  b.Set(bowler::AccountLinePaid[1], 1250);
  EXPECT_EQ("$12.50", GetSanctionFeeText(1, 2, 0));
}

TEST_F(SanctionMoneyTest, APaymentToAnAssociationIsOneJournalLine) {
  ASSERT_NO_FATAL_FAILURE(OpenJournal());
  std::string amount = "0.00";
  EXPECT_EQ(0, PaySanctionsFromPanel(amount, 1, 3));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::JournalCount)) << "nothing paid, nothing written";

  amount = "12.00";
  ASSERT_EQ(0, PaySanctionsFromPanel(amount, 1, 3));
  ExpectMessages({"Payment of $12.00 made to ABC"});
  Program().ExpertiseLevel = 2;
  amount = "-5.00";
  ASSERT_EQ(0, PaySanctionsFromPanel(amount, 3, 4));
  ExpectMessages({"Payment of $-5.00 made to YABA"});
  ASSERT_EQ(2, Treasury().Header.Get(treasury::JournalCount));
  TPaymentRec pay, refund;
  ReadPaymentJournal(pay, 1);
  ReadPaymentJournal(refund, 2);
  EXPECT_EQ("ABC Sanctions Payment", pay.Get(payment::Description));
  EXPECT_EQ(payment::kSanctionPayment, pay.Get(payment::Type));
  EXPECT_EQ(1200, pay.Get(payment::Payment));
  EXPECT_EQ(-1200, pay.Get(payment::SanctionAmount));
  EXPECT_EQ("YABA Sanctions Refund", refund.Get(payment::Description));
  EXPECT_EQ(payment::kSanctionRefund, refund.Get(payment::Type));
  EXPECT_EQ(500, refund.Get(payment::Income));
  EXPECT_EQ(-700, refund.Get(payment::BankBalance));
  EXPECT_EQ(1200, Paid(1));
  EXPECT_EQ(-500, Paid(3));
  EXPECT_EQ(700, Paid(0));

  // Below level 2 a refund is asked for; declined, the box shows the amount positive.
  Program().ExpertiseLevel = 1;
  messages.Answer(kResultNo);
  amount = "-5.00";
  EXPECT_EQ(1, PaySanctionsFromPanel(amount, 3, 4));
  ExpectMessages(
      {"Entering a negative number will show that you are refunding a Sanction "
       "Payment. Is this what you want to do?"});
  EXPECT_EQ("$5.00", amount);
  EXPECT_EQ(2, Treasury().Header.Get(treasury::JournalCount));
}

// A payment typed as letters, or too large, is refused naming the field; nothing is paid.
TEST_F(SanctionMoneyTest, APaymentThatHoldsNoAmountIsRefusedAndPaysNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenJournal());
  const struct {
    const char* typed;
    const char* message;
  } refused[] = {
      {"abc",
       "\"abc\" is not an amount of money. Type the sanction payment in figures, for example "
       "15.00; it stays as it was."},
      {"12.00 paid",
       "\"12.00 paid\" is not an amount of money. Type the sanction payment in figures, for "
       "example 15.00; it stays as it was."},
      {"1000000",
       "1000000 is more than the sanction payment can take (at most $999999.99); "
       "it stays as it was."},
  };
  for (const auto& r : refused) {
    std::string amount = r.typed;
    EXPECT_EQ(-1, PaySanctionsFromPanel(amount, 1, 3)) << r.typed;
    ExpectMessages({r.message});
    EXPECT_EQ(r.typed, amount);
  }
  EXPECT_EQ(0, Treasury().Header.Get(treasury::JournalCount));
  EXPECT_EQ(0, Paid(1));
}

// Deleting a sanction payment takes it back from the totals paid to its association and
// to all, in the header on file too; a line whose description names no association for
// certain leaves the totals as they are.
TEST_F(SanctionMoneyTest, ADeletedSanctionPaymentIsTakenBackFromTheTotalsPaid) {
  ASSERT_NO_FATAL_FAILURE(OpenJournal());
  for (const char* a : {"12.00", "4.00", "3.00"}) {
    std::string amount = a;
    ASSERT_EQ(0, PaySanctionsFromPanel(amount, 2, 3));
  }
  messages.Reset();
  ASSERT_EQ(1900, Paid(2));
  ASSERT_EQ(0, DeleteJournalLine(1));
  EXPECT_EQ(700, Paid(2));
  EXPECT_EQ(700, Paid(0));
  EXPECT_EQ(0, Paid(1));
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  EXPECT_EQ(700, Paid(2)) << "the header on file";

  TPaymentRec odd;
  ReadPaymentJournal(odd, 2);
  odd.Set(payment::Description, "Sanctions Payment");
  ASSERT_EQ(2, WritePaymentJournal(odd, 2));
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  ASSERT_EQ(0, DeleteJournalLine(2));
  EXPECT_EQ(700, Paid(2)) << "no association known: the totals stay";
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
