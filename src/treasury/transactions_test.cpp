#include "treasury/transactions.h"

#include <gtest/gtest.h>

#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/treasury_fixture.h"
#include "treasury/week_money.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

TEST(MoneyRecordLayout, TransactionAndFineFieldsAtTheirOffsets) {
  TBowlerPayRec b;
  b.Set(bowler_pay::BowlerID, std::int16_t{0x0102});
  b.Set(bowler_pay::Week, std::uint16_t{7});
  b.Set(bowler_pay::FeeCode, "R");
  b.Set(bowler_pay::FeeCodeIndex, std::int8_t{-1});
  b.Set(bowler_pay::PayMethod, "CK");
  b.Set(bowler_pay::Next, 9);
  b.Set(bowler_pay::TeamIndex, std::uint8_t{3});
  b.Set(bowler_pay::Status, 'S');
  b.Set(bowler_pay::DiscountCode, std::int8_t{6});
  b.Set(bowler_pay::OneTimeDue[3], 5);
  b.Set(bowler_pay::LastWeeksToDate, -1);
  const struct {
    std::size_t at;
    std::uint8_t value;
  } bowler[] = {{4, 0x02}, {5, 0x01},   {10, 7},     {12, 1}, {13, 'R'}, {14, 0xFF},
                {15, 2},   {16, 'C'},   {34, 9},     {38, 3}, {68, 'S'}, {70, 6},
                {99, 5},   {123, 0xFF}, {126, 0xFF}, {127, 0}};
  for (const auto& c : bowler) EXPECT_EQ(c.value, b.bytes[c.at]) << "bowler transaction +" << c.at;
  EXPECT_EQ(128u, b.bytes.size());

  TTeamPayRec t;
  t.Set(team_pay::TeamNumber, std::uint16_t{12});
  t.Set(team_pay::Week, std::uint8_t{4});
  t.Set(team_pay::PreviousBalance, 0x11);
  t.Set(team_pay::Lineage[4], std::int8_t{2});
  t.Set(team_pay::FeeCode, "RA");
  t.Set(team_pay::TeamPayment, 0x22);
  t.Set(team_pay::Balance, 0x33);
  t.Set(team_pay::BowlerIDs[11], std::int16_t{0x44});
  t.Set(team_pay::Status[0], 'V');
  t.Set(team_pay::Bowled[11], std::uint8_t{1});
  t.Set(team_pay::OneTimeDue[4], 0x55);
  t.Set(team_pay::Deleted, std::uint8_t{1});
  t.Set(team_pay::Changed, std::uint8_t{1});
  const struct {
    std::size_t at;
    std::uint8_t value;
  } team[] = {{4, 12},    {6, 4},    {7, 0x11},   {15, 2},    {32, 2},
              {33, 'R'},  {34, 'A'}, {35, 0x22},  {72, 0x33}, {106, 0x44},
              {108, 'V'}, {131, 1},  {188, 0x55}, {203, 1},   {255, 1}};
  for (const auto& c : team) EXPECT_EQ(c.value, t.bytes[c.at]) << "team transaction +" << c.at;

  TFineRec f;
  f.Set(fine::OfTeam, std::uint8_t{1});
  f.Set(fine::Who, 0x0203);
  f.Set(fine::Reason, std::uint8_t{24});
  f.Set(fine::Amount, 500);
  f.Set(fine::Next, -1);
  f.Set(fine::Previous, 3);
  f.Set(fine::WeekDate, 0x66);
  f.Set(fine::Week, std::uint8_t{99});
  const struct {
    std::size_t at;
    std::uint8_t value;
  } fines[] = {{4, 1},     {5, 3},     {6, 2},  {9, 24},    {10, 0xF4}, {11, 1},
               {14, 0xFF}, {17, 0xFF}, {18, 3}, {22, 0x66}, {26, 99}};
  for (const auto& c : fines) EXPECT_EQ(c.value, f.bytes[c.at]) << "fine +" << c.at;
}

class TransactionTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    ann = AddBowler({"Ann", "Lee", 1});
    bob = AddBowler({"Bob", "Ray", 1});
  }

  static TBowlerPayRec Pay(std::int16_t id, std::int32_t paid) {
    TBowlerPayRec t;
    ClearBowlerTransaction(t);
    t.Set(bowler_pay::BowlerID, id);
    t.Set(bowler_pay::Week, std::uint16_t{2});
    t.Set(bowler_pay::Paid, paid);
    return t;
  }
  static std::int32_t Head(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b.Get(bowler::FeeChainHead);
  }
  static TBowlerPayRec Stored(std::int32_t n) {
    TBowlerPayRec t;
    ReadBowlerTransaction(t, n);
    return t;
  }
  static std::int32_t Count() { return Treasury().Header.Get(treasury::BowlerTransactionCount); }

  std::int16_t ann = 0, bob = 0;
};

// Bytes no field names, and the fields themselves, survive a read and a write back.
TEST_F(TransactionTest, StoredTransactionsReadAndWriteBackByteForByte) {
  const struct {
    const char* extension;
    std::size_t size;
    At<std::int32_t> count;
  } files[] = {{".py3", 128, treasury::BowlerTransactionCount},
               {".py4", 256, treasury::TeamTransactionCount}};
  for (const auto& f : files) {
    CloseFinanceFiles();
    TBytes bytes(3 * f.size);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    test::WriteBytes(File(f.extension), bytes);
    Treasury().Header.Set(f.count, 2);
    if (f.size == 128) {
      TBowlerPayRec t;
      ReadBowlerTransaction(t, 1);
      t.Changed = 1;
      ASSERT_EQ(2, WriteBowlerTransaction(t, 2));
    } else {
      TTeamPayRec t;
      ReadTeamTransaction(t, 1);
      ASSERT_EQ(2, WriteTeamTransaction(t, 2));
    }
    CloseFinanceFiles();
    const TBytes after = test::ReadBytes(File(f.extension));
    ASSERT_EQ(bytes.size(), after.size()) << f.extension << ": the changed flag is not stored";
    EXPECT_TRUE(std::equal(after.begin() + static_cast<long>(f.size),
                           after.begin() + static_cast<long>(2 * f.size),
                           after.begin() + static_cast<long>(2 * f.size)))
        << f.extension;
  }
}

// A write that makes its file keeps a count the new file can hold; only a count past the
// first record starts the file again at record 1. The count then matches the file.
TEST_F(TransactionTest, AWriteBeforeItsFileExistsKeepsTheCountTheFileCanHold) {
  const struct {
    const char* name;
    std::int32_t count, n;
    int expectNumber;
    std::int32_t expectCount;
  } cases[] = {
      {"count 1, record 1", 1, 1, 1, 1},
      {"count 0, record 1: refused, nothing counted", 0, 1, -1, 0},
      {"count 5, record 3: started again at 1", 5, 3, 1, 1},
  };
  for (const auto& c : cases) {
    CloseFinanceFiles();
    std::filesystem::remove(File(".py3"));
    // A missing file that is still counted is refused at the open; the count is set after.
    Treasury().Header.Set(treasury::BowlerTransactionCount, 0);
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    Treasury().Header.Set(treasury::BowlerTransactionCount, c.count);
    TBowlerPayRec t = Pay(ann, 700);
    t.Set(bowler_pay::Number, c.n);
    EXPECT_EQ(c.expectNumber, WriteBowlerTransaction(t, c.n)) << c.name;
    EXPECT_EQ(c.expectCount, Count()) << c.name;
    CloseFinanceFiles();
    EXPECT_EQ(static_cast<std::size_t>(c.expectCount + 1) * 128u,
              test::ReadBytes(File(".py3")).size())
        << c.name;
    if (c.expectNumber > 0) {
      EXPECT_EQ(700, Stored(c.expectNumber).Get(bowler_pay::Paid)) << c.name;
      EXPECT_EQ(c.expectNumber, Stored(c.expectNumber).Get(bowler_pay::Number)) << c.name;
    }
  }
}

TEST_F(TransactionTest, AppendsChainABowlersTransactions) {
  TBowlerPayRec first = Pay(ann, 1000);
  ASSERT_EQ(1, AppendBowlerTransaction(first, 0));
  EXPECT_EQ(1, Head(ann));
  TBowlerPayRec second = Pay(ann, 500);
  ASSERT_EQ(2, AppendBowlerTransaction(second, Head(ann)));
  EXPECT_EQ(2, Stored(1).Get(bowler_pay::Next));
  EXPECT_EQ(1, Stored(2).Get(bowler_pay::Previous));
  EXPECT_EQ(0, Stored(2).Get(bowler_pay::Next));
  EXPECT_EQ(1, Head(ann));
  EXPECT_EQ(2, Count());
  EXPECT_EQ(2, test::Int32At(test::ReadBytes(File(".thr")), 10958));
  // A stored transaction cannot be appended again.
  EXPECT_EQ(-1, AppendBowlerTransaction(second, 0));
  TBowlerPayRec nobody = Pay(0, 1);
  EXPECT_EQ(-1, AppendBowlerTransaction(nobody, 0));
}

TEST_F(TransactionTest, ABrokenChainIsMendedByTheNextAppend) {
  struct Case {
    const char* name;
    std::int32_t danglingNext;  // written into record 1 after the first append
    std::int32_t zeroedCount;   // the header's count then (-1 unchanged)
    std::int32_t expectNumber;
    std::int32_t expectHead;
    std::int32_t expectPrevious;
  } cases[] = {
      {"a link beyond the count is cut", 7, -1, 2, 1, 1},
      {"a head beyond the count starts a chain, never over a stored one", 0, 0, 2, 2, 0},
  };
  for (const Case& c : cases) {
    ResetTreasuryFiles();
    std::filesystem::remove(File(".py3"));
    ClearTreasuryHeader(Treasury().Header, true);
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ann, b));
    b.Set(bowler::FeeChainHead, 0);
    ASSERT_EQ(0, WriteAnyBowler(ann, b));
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    TBowlerPayRec first = Pay(ann, 100);
    ASSERT_EQ(1, AppendBowlerTransaction(first, 0)) << c.name;
    if (c.danglingNext) {
      first.Set(bowler_pay::Next, c.danglingNext);
      ASSERT_EQ(1, WriteBowlerTransaction(first, 1));
    }
    if (c.zeroedCount >= 0) Treasury().Header.Set(treasury::BowlerTransactionCount, c.zeroedCount);
    TBowlerPayRec next = Pay(ann, 200);
    EXPECT_EQ(c.expectNumber, AppendBowlerTransaction(next, Head(ann))) << c.name;
    EXPECT_EQ(c.expectHead, Head(ann)) << c.name;
    EXPECT_EQ(c.expectPrevious, next.Get(bowler_pay::Previous)) << c.name;
    EXPECT_EQ(c.danglingNext ? 2 : 0, Stored(1).Get(bowler_pay::Next)) << c.name;
    EXPECT_EQ(100, Stored(1).Get(bowler_pay::Paid)) << c.name << ": record 1 kept";
  }
}

TEST_F(TransactionTest, AnAppendNeverWalksIntoAnotherBowlersTransactions) {
  TBowlerPayRec a1 = Pay(ann, 100);
  ASSERT_EQ(1, AppendBowlerTransaction(a1, 0));
  TBowlerPayRec b1 = Pay(bob, 200);
  ASSERT_EQ(2, AppendBowlerTransaction(b1, 0));
  // Bob's head pointing into Ann's chain (a lost count once handed out her number).
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(bob, b));
  b.Set(bowler::FeeChainHead, 1);
  ASSERT_EQ(0, WriteAnyBowler(bob, b));
  TBowlerPayRec b2 = Pay(bob, 300);
  ASSERT_EQ(3, AppendBowlerTransaction(b2, 0));
  EXPECT_EQ(3, Head(bob));
  EXPECT_EQ(0, Stored(1).Get(bowler_pay::Next)) << "Ann's chain untouched";
  // Ann's last record linking into Bob's: the link is cut, Ann's chain goes on.
  a1 = Stored(1);
  a1.Set(bowler_pay::Next, 2);
  ASSERT_EQ(1, WriteBowlerTransaction(a1, 1));
  TBowlerPayRec a2 = Pay(ann, 400);
  ASSERT_EQ(4, AppendBowlerTransaction(a2, Head(ann)));
  EXPECT_EQ(4, Stored(1).Get(bowler_pay::Next));
  EXPECT_EQ(1, a2.Get(bowler_pay::Previous));
  EXPECT_EQ(0, Stored(2).Get(bowler_pay::Next)) << "Bob's record untouched";
  EXPECT_EQ(bob, Stored(2).Get(bowler_pay::BowlerID));
}

TEST_F(TransactionTest, AKilledAppendLeavesCountLinkAndHeadTogether) {
  TBowlerPayRec first = Pay(ann, 100);
  ASSERT_EQ(1, AppendBowlerTransaction(first, 0));
  CloseFinanceFiles();
  const std::filesystem::path bowlers = File(".nxb");
  const TBytes py3 = test::ReadBytes(File(".py3"));
  const TBytes thr = test::ReadBytes(File(".thr"));
  const TBytes nxb = test::ReadBytes(bowlers);
  const std::int16_t id = ann;
  for (int n = 1;; ++n) {
    const int killed = test::RunKilledAfter(n, [id] {
      TBowlerPayRec t = Pay(id, 200);
      return AppendBowlerTransaction(t, 1) == 2 ? 0 : -1;
    });
    ASSERT_GE(killed, 0) << "write " << n;
    const int recovered = RecoverLeagueChange();
    ASSERT_GE(recovered, 0) << "write " << n;
    if (recovered == 1)
      ExpectMessages(
          {"The league's last change was interrupted before it was finished, so the "
           "league has been put back as it was before that change."});
    const std::int32_t count = test::Int32At(test::ReadBytes(File(".thr")), 10958);
    const TBytes now = test::ReadBytes(File(".py3"));
    if (count == 1) {
      EXPECT_EQ(py3, now) << "write " << n;
    } else {
      ASSERT_EQ(2, count) << "write " << n;
      ASSERT_EQ(3u * 128, now.size()) << "write " << n;
      EXPECT_EQ(2, test::Int32At(now, 128 + 34)) << "record 1 links to 2";
      EXPECT_EQ(2, test::Int32At(now, 256)) << "record 2 stored";
    }
    EXPECT_EQ(nxb, test::ReadBytes(bowlers)) << "the head stays at 1";
    if (killed == 0) break;
    test::WriteBytes(File(".py3"), py3);
    test::WriteBytes(File(".thr"), thr);
  }
  // A new chain's head reaches the copy of the bowler in a team side too.
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(bob, b));
  TeamSides()[2].Slots[5] = b;
  TBowlerPayRec t = Pay(bob, 50);
  const int number = AppendBowlerTransaction(t, 0);
  ASSERT_GT(number, 0);
  EXPECT_EQ(number, TeamSides()[2].Slots[5].Get(bowler::FeeChainHead));
}

TEST_F(TransactionTest, ATeamsHeadIsKeptInItsTeamRecord) {
  ReadTeam(1, 1);  // a new league: the team is made and written at once
  ExpectMessages({"Error opening team data file: -1"});
  TTeamPayRec t;
  ClearTeamTransaction(t);
  t.Set(team_pay::TeamNumber, std::uint16_t{1});
  t.Set(team_pay::Paid, 900);
  ASSERT_EQ(1, AppendTeamTransaction(t, 0));
  EXPECT_EQ(1, TeamSides()[1].Team.Get(team::FeeChainHead));
  ASSERT_EQ(0, ReadTeam(2, 1));
  EXPECT_EQ(1, TeamSides()[2].Team.Get(team::FeeChainHead)) << "written to the teams file";
  TTeamPayRec u;
  ClearTeamTransaction(u);
  u.Set(team_pay::TeamNumber, std::uint16_t{1});
  ASSERT_EQ(2, AppendTeamTransaction(u, TeamSides()[1].Team.Get(team::FeeChainHead)));
  TTeamPayRec stored;
  ReadTeamTransaction(stored, 1);
  EXPECT_EQ(2, stored.Get(team_pay::Next));
  EXPECT_EQ(900, stored.Get(team_pay::Paid));
}

TEST_F(TransactionTest, FinesOnAMissingFile) {
  TFineRec none;
  ReadFineRec(none, 0);
  EXPECT_EQ(-1, none.Get(fine::Number));
  ExpectNoMessages();
  TFineRec f;
  ClearFineRec(f);
  f.Set(fine::Who, 12);
  f.Set(fine::Amount, 250);
  EXPECT_EQ(1, WriteFineRec(f, -1));
  const TBytes py5 = test::ReadBytes(File(".py5"));
  ASSERT_EQ(64u, py5.size());
  EXPECT_EQ(kStartDay, test::Int32At(py5, 22)) << "filler record 0";
  EXPECT_EQ(1, test::Int32At(py5, 32));
  EXPECT_EQ(250, test::Int32At(py5, 32 + 10));
  TFineRec back;
  ReadFineRec(back, 1);
  EXPECT_EQ(250, back.Get(fine::Amount));
  EXPECT_EQ(1, Treasury().Header.Get(treasury::FineCount));
}

TEST(WeekMoneyFold, TheNewestTransactionGivesTheWeekItsIdentity) {
  TBowlerWeekMoney w;
  ClearFinanceBowler(w);
  TBowlerPayRec may12, may5;
  ClearBowlerTransaction(may12);
  ClearBowlerTransaction(may5);
  may12.Set(bowler_pay::Number, 8);
  may12.Set(bowler_pay::Date, 45423.5);  // 12 May 2024
  may12.Set(bowler_pay::PayMethod, "CK");
  may12.Set(bowler_pay::Due, 1000);
  may12.Set(bowler_pay::Paid, 600);
  may5.Set(bowler_pay::Number, 3);
  may5.Set(bowler_pay::Date, 45416.0);  // 5 May 2024
  may5.Set(bowler_pay::PayMethod, "CA");
  may5.Set(bowler_pay::Paid, 400);
  may5.Set(bowler_pay::PreviousBalance, -50);
  ASSERT_TRUE(AccumulateBowlerTransaction(w, may12, 2));
  ASSERT_TRUE(AccumulateBowlerTransaction(w, may5, 4));
  EXPECT_EQ("CK", w.PayMethod);
  EXPECT_EQ(45423.0, w.Date);
  EXPECT_EQ(2, w.TeamIndex);
  EXPECT_EQ(1000, w.Due);
  EXPECT_EQ(1000, w.Paid);
  EXPECT_EQ(-50, w.FeeBalance);
  EXPECT_EQ(8, w.Folded[0]);
  EXPECT_EQ(3, w.Folded[1]);
}

TEST(WeekMoneyFold, TheNewestTwentyRecordNumbersAreKept) {
  TBowlerWeekMoney w;
  TTeamWeekMoney m;
  for (int n = 1; n <= 21; ++n) {
    TBowlerPayRec t;
    ClearBowlerTransaction(t);
    t.Set(bowler_pay::Number, n);
    ASSERT_TRUE(AccumulateBowlerTransaction(w, t, 1));
    TTeamPayRec u;
    ClearTeamTransaction(u);
    u.Set(team_pay::Number, n);
    ASSERT_TRUE(AccumulateTeamTransaction(m, u, 1));
  }
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(i + 2, w.Folded[static_cast<std::size_t>(i)]) << "slot " << i;
    EXPECT_EQ(i + 2, m.Folded[static_cast<std::size_t>(i)]) << "team slot " << i;
  }
  EXPECT_EQ(0, w.Folded[20]);
  EXPECT_EQ(0, m.Folded[20]);
}

TEST(WeekMoneyFold, AFoldThatWouldOverflowLeavesTheWeekAsItWas) {
  TBowlerWeekMoney w;
  TBowlerPayRec t;
  ClearBowlerTransaction(t);
  t.Set(bowler_pay::Paid, 2000000000);
  ASSERT_TRUE(AccumulateBowlerTransaction(w, t, 1));
  const TBowlerWeekMoney before = w;
  EXPECT_FALSE(AccumulateBowlerTransaction(w, t, 1));
  EXPECT_EQ(before.Paid, w.Paid);
  EXPECT_EQ(before.Folded, w.Folded);
}

TEST(WeekMoneyFold, ASnapshotCountsItsFeeKindAndEveryDiscount) {
  for (int discount : {-1, 0, 5, 6, 9}) {
    TBowlerWeekMoney w;
    w.FeeCode = "";
    w.DiscountCode = static_cast<std::int8_t>(discount);
    TBowlerPayRec t;
    ClearBowlerTransaction(t);
    BuildBowlerTransaction(w, t);
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(discount >= 5 && k == discount - 4 ? 1 : 0,
                w.DiscountCount[static_cast<std::size_t>(k)])
          << "discount " << discount << " count " << k;
  }
}

TEST(PayItems, TotalsLeaveCreditsOutOfTheArrears) {
  std::array<std::uint8_t, 11 * 16> lines{};
  auto put = [&](int line, std::size_t off, std::int32_t v) {
    for (std::size_t i = 0; i < 4; ++i)
      lines[16 * static_cast<std::size_t>(line) + off + i] =
          static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
  };
  lines[0] = 9;
  lines[2 * 16] = 1;
  put(2, 1, 500);
  put(2, 5, 300);
  put(3, 5, -200);  // a credit
  put(7, 9, 150);
  ASSERT_TRUE(SumPayItems(lines, 10));
  const TBytes total(lines.begin(), lines.begin() + 16);
  EXPECT_EQ(1, total[0]);
  EXPECT_EQ(500, test::Int32At(total, 1));
  EXPECT_EQ(300, test::Int32At(total, 5));
  EXPECT_EQ(150, test::Int32At(total, 9));
}

}  // namespace
}  // namespace nrx
