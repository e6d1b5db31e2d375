#include "treasury/money_reads.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/save_guard.h"
#include "league/files/league_change.h"
#include "league/records/treasury_header.h"
#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/journal.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

class MoneyReadsTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  }

  // `stored` bowler transactions, each naming itself, with a count of `count`.
  void StoreBowlerFile(std::int32_t stored, std::int32_t count) {
    CloseFinanceFiles();
    test::Bytes bytes(static_cast<std::size_t>(stored + 1) * 128);
    for (std::int32_t n = 1; n <= stored; ++n) {
      TBowlerPayRec t;
      ClearBowlerTransaction(t);
      t.Set(bowler_pay::Number, n);
      t.Set(bowler_pay::Paid, n * 3);
      std::copy(t.bytes.begin(), t.bytes.end(), bytes.begin() + static_cast<long>(n) * 128);
    }
    test::WriteBytes(File(".py3"), bytes);
    Treasury().Header.Set(treasury::BowlerTransactionCount, count);
  }
  static TBowlerPayRec Read(std::int32_t n) {
    TBowlerPayRec t;
    ReadBowlerTransaction(t, n);
    return t;
  }
};

// Read in blocks, every record is what a read of it alone gives: across the blocks'
// edges, the last counted one, and a stored one past the count (a cleared record).
TEST_F(MoneyReadsTest, RecordsReadInBlocksAreTheRecordsReadOneByOne) {
  StoreBowlerFile(2100, 2050);
  std::vector<TBowlerPayRec> alone;
  for (std::int32_t n = 0; n <= 2060; ++n) alone.push_back(Read(n));
  CloseFinanceFiles();
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  TMoneyReads reads;
  for (std::int32_t n = 2060; n >= 0; --n) {
    const TBowlerPayRec t = Read(n);
    ASSERT_EQ(alone[static_cast<std::size_t>(n)].bytes, t.bytes) << "record " << n;
  }
  EXPECT_EQ(2050, Read(2050).Get(bowler_pay::Number));
  EXPECT_EQ(0, Read(2051).Get(bowler_pay::Number));
}

// Whatever is written while the blocks are kept is read back, also a record appended
// past the block read before it; a change rolled back leaves the records as the file has
// them again.
TEST_F(MoneyReadsTest, WritesAndRollBacksAreSeenByTheKeptBlocks) {
  StoreBowlerFile(10, 10);
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  TMoneyReads reads;
  EXPECT_EQ(12, Read(4).Get(bowler_pay::Paid));  // the block is read
  TBowlerPayRec t = Read(4);
  t.Set(bowler_pay::Paid, 500);
  ASSERT_EQ(4, WriteBowlerTransaction(t, 4));
  EXPECT_EQ(500, Read(4).Get(bowler_pay::Paid));

  Treasury().Header.Set(treasury::BowlerTransactionCount, 11);
  t.Set(bowler_pay::Number, 11);
  t.Set(bowler_pay::Paid, 700);
  ASSERT_EQ(11, WriteBowlerTransaction(t, 11));
  EXPECT_EQ(700, Read(11).Get(bowler_pay::Paid));

  {
    TLeagueChange change;
    THeldWrites held;
    TBowlerPayRec u = Read(2);
    u.Set(bowler_pay::Paid, 900);
    ASSERT_EQ(2, WriteBowlerTransaction(u, 2));
    EXPECT_EQ(900, Read(2).Get(bowler_pay::Paid));
  }  // not committed: rolled back
  EXPECT_EQ(6, Read(2).Get(bowler_pay::Paid));
  EXPECT_EQ(500, Read(4).Get(bowler_pay::Paid));
}

// The journal's lines too.
TEST_F(MoneyReadsTest, JournalLinesAddedWhileKeptAreRead) {
  TMoneyReads reads;
  TPaymentRec line;
  ReadPaymentJournal(line, 0);
  ASSERT_GT(AddTestJournalLine(3, payment::kWeeklyFee, 1200, 0, "week 3"), 0);
  const std::int32_t n = Treasury().Header.Get(treasury::JournalCount);
  ReadPaymentJournal(line, n);
  EXPECT_EQ(1200, line.Get(payment::Income));
  EXPECT_EQ(3, line.Get(payment::Week));
}

}  // namespace
}  // namespace nrx
