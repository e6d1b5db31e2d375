#include "treasury/journal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/files/league_change.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/other_program.h"
#include "support/treasury_fixture.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

constexpr std::size_t kLine = 256;
constexpr std::size_t kWeek = 527;

class JournalTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate, kStartDay + 7 * (w - 1));
    ASSERT_EQ(0, OpenJournalFiles(Stem()));
    ASSERT_EQ(0, LoadWeeklySummaries());
  }

  static TPaymentRec Line(int week, std::uint8_t type) {
    TPaymentRec l;
    ClearJournalRec(l);
    l.Set(payment::Week, static_cast<std::int8_t>(week));
    l.Set(payment::Type, type);
    return l;
  }
  static const TMoneySummaryRec& Week(int w) {
    return TreasuryFiles().Summary[static_cast<std::size_t>(w)];
  }
  static std::int32_t Count() { return Treasury().Header.Get(treasury::JournalCount); }
};

TEST_F(JournalTest, RecordsSitAtTheirOffsets) {
  TPaymentRec l;
  l.Set(payment::Week, std::int8_t{-1});
  l.Set(payment::Description, "Dues");
  l.Set(payment::Payment, 0x01020304);
  l.Set(payment::BankBalance, -2);
  l.Set(payment::Items[14], 7);
  l.Set(payment::Type, std::uint8_t{9});
  l.Set(payment::Lineage[29], std::int16_t{-3});
  l.Set(payment::SponsorFeePaid, 11);
  l.Set(payment::WeekDate, 45180);
  EXPECT_EQ(0xFF, l.bytes[4]);
  EXPECT_EQ(4, l.bytes[5]);
  EXPECT_EQ('D', l.bytes[6]);
  EXPECT_EQ(0x04, l.bytes[35]);
  EXPECT_EQ(0x01, l.bytes[38]);
  EXPECT_EQ(0xFE, l.bytes[55]);
  EXPECT_EQ(0xFF, l.bytes[58]);
  EXPECT_EQ(7, l.bytes[59 + 4 * 14]);
  EXPECT_EQ(9, l.bytes[137]);
  EXPECT_EQ(0xFD, l.bytes[138 + 2 * 29]);
  EXPECT_EQ(11, l.bytes[242]);
  EXPECT_EQ(45180 & 0xFF, l.bytes[246]);

  TMoneySummaryRec s;
  s.Set(summary::WeekIncome[0], 1);
  s.Set(summary::BalanceToDate[14], 2);
  s.Set(summary::ChangedFlag, std::uint8_t{3});
  s.Set(summary::BankBalance, 4);
  s.Set(summary::SanctionBalanceToDate, 5);
  s.Set(summary::Lineage[0], std::int16_t{6});
  s.Set(summary::WeekDate, 7);
  EXPECT_EQ(1, s.bytes[60]);
  EXPECT_EQ(2, s.bytes[300 + 4 * 14]);
  EXPECT_EQ(3, s.bytes[368]);
  EXPECT_EQ(4, s.bytes[371]);
  EXPECT_EQ(5, s.bytes[409]);
  EXPECT_EQ(6, s.bytes[414]);
  EXPECT_EQ(7, s.bytes[474]);
}

TEST_F(JournalTest, StoredRecordsReadAndWriteBackByteForByte) {
  CloseFinanceFiles();
  TBytes lines(3 * kLine), weeks(31 * kWeek);
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<std::uint8_t>(i * 31 + 7);
  for (std::size_t i = 0; i < weeks.size(); ++i) weeks[i] = static_cast<std::uint8_t>(i * 13 + 5);
  test::WriteBytes(File(".py2"), lines);
  test::WriteBytes(File(".py1"), weeks);
  Treasury().Header.Set(treasury::JournalCount, 2);
  TPaymentRec l;
  ReadPaymentJournal(l, 1);
  ASSERT_EQ(2, WritePaymentJournal(l, 2));
  ASSERT_EQ(0, LoadWeeklySummaries());
  TreasuryFiles().Summary[4].Set(summary::ChangedFlag, std::uint8_t{1});
  ASSERT_EQ(0, SaveWeeklySummaries());
  CloseFinanceFiles();
  const TBytes py2 = test::ReadBytes(File(".py2"));
  EXPECT_TRUE(std::equal(py2.begin() + kLine, py2.begin() + 2 * kLine, py2.begin() + 2 * kLine));
  TBytes expected = weeks;
  expected[4 * kWeek + 368] = 0;  // the changed flag is stored as 0
  EXPECT_EQ(expected, test::ReadBytes(File(".py1")));
}

TEST_F(JournalTest, PostingMovesTheWeekAndEveryLaterTotal) {
  struct Case {
    const char* name;
    std::uint8_t type;
    int item;
    std::int32_t amount;
    std::int32_t income;    // week income of the item
    std::int32_t payments;  // week payments of the item
  } cases[] = {
      {"weekly fee below zero lowers income", payment::kWeeklyFee, 3, -500, -500, 0},
      {"deposit income", payment::kDeposit, 2, 1000, 1000, 0},
      {"deposit payment", payment::kDeposit, 5, -400, 0, 400},
      {"reversal of a payment", payment::kReversal, 4, 300, 0, -300},
      {"reversal of income", payment::kReversal, 6, -200, -200, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(0, LoadWeeklySummaries());
    TPaymentRec l = Line(3, c.type);
    l.Set(payment::Items[static_cast<std::size_t>(c.item)], c.amount);
    ASSERT_EQ(0, PostJournalToSummary(l)) << c.name;
    const auto i = static_cast<std::size_t>(c.item);
    EXPECT_EQ(c.income, Week(3).Get(summary::WeekIncome[i])) << c.name;
    EXPECT_EQ(c.payments, Week(3).Get(summary::WeekPayments[i])) << c.name;
    for (int w : {3, 4, 30}) {
      EXPECT_EQ(c.income, Week(w).Get(summary::IncomeToDate[i])) << c.name << " week " << w;
      EXPECT_EQ(c.payments, Week(w).Get(summary::PaymentsToDate[i])) << c.name << " week " << w;
      EXPECT_EQ(c.income - c.payments, Week(w).Get(summary::BalanceToDate[i])) << c.name;
    }
    EXPECT_EQ(0, Week(2).Get(summary::IncomeToDate[i])) << c.name;
    EXPECT_EQ(kStartDay + 14, Week(3).Get(summary::WeekDate)) << c.name;
  }
}

TEST_F(JournalTest, ALineWithoutAWeekChangesNothing) {
  const auto before = TreasuryFiles().Summary;
  TPaymentRec l = Line(-1, payment::kDeposit);
  l.Set(payment::Items[0], 1000);
  l.Set(payment::SanctionAmount, 50);
  EXPECT_EQ(0, PostJournalToSummary(l));
  EXPECT_TRUE(before == TreasuryFiles().Summary);
}

TEST_F(JournalTest, SavingWritesExactlyTheWeeksThePostingMarked) {
  // Week 2 differs in memory from the file without being marked: it must stay unwritten.
  TreasuryFiles().Summary[2].Set(summary::WeekIncome[1], 77);
  TPaymentRec l = Line(3, payment::kDeposit);
  l.Set(payment::Items[0], 1000);
  ASSERT_EQ(0, PostJournalToSummary(l));
  for (int w = 0; w <= 30; ++w)
    EXPECT_EQ(w >= 3 ? 1 : 0, Week(w).Get(summary::ChangedFlag)) << "week " << w;
  ASSERT_EQ(0, SaveWeeklySummaries());
  const TBytes f = test::ReadBytes(File(".py1"));
  ASSERT_EQ(31 * kWeek, f.size());
  EXPECT_EQ(0, test::Int32At(f, 2 * kWeek + 60 + 4));
  for (int w = 3; w <= 30; ++w) {
    const std::size_t at = static_cast<std::size_t>(w) * kWeek;
    EXPECT_EQ(1000, test::Int32At(f, at + 180)) << "week " << w;
    EXPECT_EQ(0, f[at + 368]) << "stored changed flag, week " << w;
    EXPECT_EQ(0, Week(w).Get(summary::ChangedFlag));
  }
}

TEST_F(JournalTest, CarryingForwardRefreshesLaterBankBalances) {
  TPaymentRec l = Line(5, payment::kDeposit);
  l.Set(payment::Items[0], 1200);
  l.Set(payment::SanctionAmount, 0);
  ASSERT_EQ(0, PostJournalToSummary(l));
  TPaymentRec s = Line(5, payment::kSanctionCollected);
  s.Set(payment::SanctionAmount, 300);
  ASSERT_EQ(0, PostJournalToSummary(s));
  EXPECT_EQ(0, Week(4).Get(summary::BankBalance));
  for (int w : {5, 6, 30}) EXPECT_EQ(1500, Week(w).Get(summary::BankBalance)) << "week " << w;
  EXPECT_EQ(300, Week(30).Get(summary::SanctionBalanceToDate));
}

TEST_F(JournalTest, WeekZeroStartsTheTotals) {
  TPaymentRec l = Line(0, payment::kDeposit);
  l.Set(payment::Items[13], 250);
  ASSERT_EQ(0, PostJournalToSummary(l));
  EXPECT_EQ(250, Week(0).Get(summary::IncomeToDate[13]));
  EXPECT_EQ(250, Week(1).Get(summary::IncomeToDate[13]));
  EXPECT_EQ(250, Week(30).Get(summary::BalanceToDate[13]));
}

TEST_F(JournalTest, ASumThatDoesNotFitIsRefusedAndChangesNothing) {
  TPaymentRec l = Line(2, payment::kDeposit);
  l.Set(payment::Items[1], 2000000000);
  ASSERT_EQ(0, PostJournalToSummary(l));
  const auto before = TreasuryFiles().Summary;
  TPaymentRec more = Line(9, payment::kDeposit);
  more.Set(payment::Items[1], 2000000000);
  EXPECT_EQ(-1, PostJournalToSummary(more));
  ExpectMessages(
      {"The totals of week 9 would pass the largest amount of money the files can "
       "hold. Nothing was changed."});
  EXPECT_TRUE(before == TreasuryFiles().Summary);
}

TEST_F(JournalTest, EachNewLineBuildsOnTheBalanceOfTheLineBefore) {
  TPaymentRec first = Line(1, payment::kDeposit);
  first.Set(payment::Income, 1000);
  first.Set(payment::Payment, 300);
  first.Set(payment::Adjustment, 5);
  ASSERT_EQ(1, AddJournalLine(first));
  EXPECT_EQ(705, first.Get(payment::BankBalance));
  for (int n = 2; n <= 7; ++n) {
    TPaymentRec l = Line(1, payment::kDeposit);
    l.Set(payment::Income, 100);
    ASSERT_EQ(n, AddJournalLine(l));
  }
  TPaymentRec eighth = Line(2, payment::kWithdrawal);
  eighth.Set(payment::Payment, 2000);
  ASSERT_EQ(8, AddJournalLine(eighth));
  EXPECT_EQ(705 + 600 - 2000, eighth.Get(payment::BankBalance));
  EXPECT_EQ(8, Count());

  // What the files hold: the line under its number, the count in the header.
  const TBytes py2 = test::ReadBytes(File(".py2"));
  ASSERT_EQ(9 * kLine, py2.size());
  EXPECT_EQ(8, test::Int32At(py2, 8 * kLine));
  EXPECT_EQ(-695, test::Int32At(py2, 8 * kLine + 55));
  EXPECT_EQ(8, test::Int32At(test::ReadBytes(File(".thr")), 10976));
  // A line posted into a rebuilt journal as line 1 takes its own amounts only.
  TPaymentRec rebuilt = first;
  rebuilt.Set(payment::LineNumber, 1);
  rebuilt.Set(payment::BankBalance, 0);
  ASSERT_EQ(0, UpdateJournalBalance(rebuilt, 1));
  EXPECT_EQ(705, rebuilt.Get(payment::BankBalance));
}

TEST_F(JournalTest, TheHeaderRecordAndLinesBeyondTheCount) {
  TPaymentRec header;
  ReadPaymentJournal(header, 0);
  EXPECT_EQ(-1, header.Get(payment::Week));
  EXPECT_EQ(kStartDay, header.Get(payment::Date));
  TPaymentRec beyond;
  beyond.Set(payment::Income, 5);
  ReadPaymentJournal(beyond, 3);
  EXPECT_EQ(0, beyond.Get(payment::Income));
  EXPECT_EQ(-1, beyond.Get(payment::Week));
}

TEST_F(JournalTest, AShortSummaryFileIsCompletedToTheSeason) {
  CloseFinanceFiles();
  TBytes ten(10 * kWeek, 0);
  ten[9 * kWeek + 60] = 42;  // week 9's income, kept
  test::WriteBytes(File(".py1"), ten);
  ASSERT_EQ(0, LoadWeeklySummaries());
  EXPECT_EQ(42, Week(9).Get(summary::WeekIncome[0]));
  const TBytes f = test::ReadBytes(File(".py1"));
  EXPECT_EQ(31 * kWeek, f.size());
  EXPECT_EQ(42, f[9 * kWeek + 60]);
}

TEST_F(JournalTest, ABlankLeagueNameOpensNoMoneyFile) {
  CloseFinanceFiles();
  EXPECT_EQ(-1, OpenJournalFiles(Stem().parent_path() / " "));
  ExpectMessages({"Illegal file name for sanction records."});
  EXPECT_EQ(-1, LoadWeeklySummaries());
  TPaymentRec l = Line(1, payment::kDeposit);
  EXPECT_EQ(-1, AddJournalLine(l));
  EXPECT_FALSE(std::filesystem::exists(Program().SystemFolder / "nrx2k4.py2"));
  EXPECT_FALSE(std::filesystem::exists(Program().SystemFolder / "nrx2k4.py1"));
}

TEST_F(JournalTest, FilesOfTheLeagueOpenedBeforeTakeNoLines) {
  const TBytes before = test::ReadBytes(File(".py2"));
  const std::filesystem::path first = Stem();
  OpenLeague().Files.Stem = first.parent_path() / "TUESDAY";
  TPaymentRec l = Line(1, payment::kDeposit);
  l.Set(payment::Income, 100);
  EXPECT_EQ(-1, AddJournalLine(l));
  EXPECT_EQ(0, Count());
  OpenLeague().Files.Stem = first;
  EXPECT_EQ(before, test::ReadBytes(File(".py2")));
}

TEST_F(JournalTest, AJournalHeldByAnotherProgramIsLeftAlone) {
  TPaymentRec l = Line(1, payment::kDeposit);
  l.Set(payment::Income, 100);
  ASSERT_EQ(1, AddJournalLine(l));
  CloseFinanceFiles();
  const TBytes before = test::ReadBytes(File(".py2"));
  test::OtherProgram other(File(".py2"), 256);
  ASSERT_TRUE(other.Holding());
  TPaymentRec next = Line(1, payment::kDeposit);
  next.Set(payment::Income, 100);
  EXPECT_EQ(-1, AddJournalLine(next));
  EXPECT_FALSE(messages.Take().empty());
  EXPECT_EQ(1, Count());
  other.Release();
  EXPECT_EQ(before, test::ReadBytes(File(".py2")));
  EXPECT_EQ(1, test::Int32At(test::ReadBytes(File(".thr")), 10976));
}

TEST_F(JournalTest, AKilledLineLeavesTheCountWithItsRecords) {
  TPaymentRec first = Line(4, payment::kDeposit);
  first.Set(payment::Income, 100);
  first.Set(payment::Items[0], 100);
  ASSERT_EQ(1, AddJournalLine(first));
  CloseFinanceFiles();
  const TBytes py1 = test::ReadBytes(File(".py1"));
  const TBytes py2 = test::ReadBytes(File(".py2"));
  const TBytes thr = test::ReadBytes(File(".thr"));
  for (int n = 1;; ++n) {
    const int killed = test::RunKilledAfter(n, [] {
      TPaymentRec l;
      ClearJournalRec(l);
      l.Set(payment::Week, std::int8_t{4});
      l.Set(payment::Type, payment::kDeposit);
      l.Set(payment::Income, 50);
      l.Set(payment::Items[0], 50);
      return AddJournalLine(l) == 2 ? 0 : -1;
    });
    ASSERT_GE(killed, 0) << "write " << n;
    const int recovered = RecoverLeagueChange();
    ASSERT_GE(recovered, 0) << "write " << n;
    if (recovered == 1)
      ExpectMessages(
          {"The league's last change was interrupted before it was finished, so the "
           "league has been put back as it was before that change."});
    const TBytes nowThr = test::ReadBytes(File(".thr"));
    const std::int32_t count = test::Int32At(nowThr, 10976);
    const TBytes nowPy2 = test::ReadBytes(File(".py2"));
    const TBytes nowPy1 = test::ReadBytes(File(".py1"));
    if (count == 1) {
      EXPECT_EQ(py2, nowPy2) << "write " << n;
      EXPECT_EQ(py1, nowPy1) << "write " << n;
    } else {
      ASSERT_EQ(2, count) << "write " << n;
      ASSERT_EQ(3 * kLine, nowPy2.size()) << "write " << n;
      EXPECT_EQ(2, test::Int32At(nowPy2, 2 * kLine));
      EXPECT_EQ(150, test::Int32At(nowPy2, 2 * kLine + 55));
      EXPECT_EQ(150, test::Int32At(nowPy1, 4 * kWeek + 180));
    }
    if (killed == 0) {
      EXPECT_EQ(2, count);
      break;
    }
    test::WriteBytes(File(".py1"), py1);
    test::WriteBytes(File(".py2"), py2);
    test::WriteBytes(File(".thr"), thr);
  }
}

}  // namespace
}  // namespace nrx
