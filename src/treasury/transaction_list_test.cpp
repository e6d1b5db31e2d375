#include "treasury/transaction_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/memo_store.h"
#include "foundation/money.h"
#include "support/treasury_fixture.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

class TransactionListTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate, kStartDay + 7 * (w - 1));
    ASSERT_EQ(0, OpenJournalFiles(Stem()));
    ASSERT_EQ(0, LoadWeeklySummaries());
    ASSERT_TRUE(OpenLeagueMemoFile(File(".str")));
  }
  void TearDown() override {
    CloseLeagueMemoFile();
    TreasuryFixture::TearDown();
  }

  // The type and week of each shown item, in list order.
  static std::vector<std::pair<int, int>> Shown(const TTransactionList& list) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < static_cast<int>(list.Shown.size()); ++i) {
      const int index = TransListLineIndex(list, i);
      out.emplace_back(
          TransLineType(list, index),
          std::stoi(TransField(list.Full[static_cast<std::size_t>(index)], kTransWeek)));
    }
    return out;
  }
};

TEST_F(TransactionListTest, AnEntryHoldsItsKeysAndTextsBetweenTabs) {
  TPaymentRec l;
  ClearJournalRec(l);
  l.Set(payment::Week, std::int8_t{3});
  l.Set(payment::Type, payment::kDeposit);
  l.Set(payment::Date, kStartDay + 15);
  l.Set(payment::WeekDate, kStartDay + 14);
  l.Set(payment::Description, "Bank deposit");
  l.Set(payment::Income, 1500);
  l.Set(payment::NoteNumber, 7);
  const std::string day = std::to_string(kStartDay + 14);
  EXPECT_EQ("\t" + day + "  12\t  3\t 2\t" + FormatShortDate(kStartDay + 14) +
                "\t3\tBank deposit\tDeposit\t\t" + CentsToMoney(1500) + "\t\t7\t",
            TransactionEntry(l, 12));
  EXPECT_EQ(12, TransEntryLineNumber(TransactionEntry(l, 12)));
  // Without a week date the line's own date stands.
  l.Set(payment::WeekDate, 0);
  EXPECT_EQ(FormatShortDate(kStartDay + 15), TransField(TransactionEntry(l, 12), kTransDate));
}

// A cleared line (type 0) is not listed; the shown items count from 1 whatever the
// journal line numbers are.
TEST_F(TransactionListTest, ClearedLinesAreLeftOutAndItemsCountShownLines) {
  AddTestJournalLine(1, payment::kDeposit, 1000);
  const int cleared = AddTestJournalLine(1, payment::kWithdrawal, 0, 300);
  AddTestJournalLine(2, payment::kWeeklyFee, 2000);
  TPaymentRec l;
  ReadPaymentJournal(l, cleared);
  l.Set(payment::Type, std::uint8_t{0});
  ASSERT_EQ(cleared, WritePaymentJournal(l, cleared));

  TTransactionList list;
  BuildTransactionEntries(list);
  ASSERT_EQ(2u, list.Full.size());
  FilterTransactionEntries(list, 2, {});
  EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 1}, {1, 2}}), Shown(list));
  EXPECT_EQ(3,
            TransEntryLineNumber(list.Full[static_cast<std::size_t>(TransListLineIndex(list, 1))]));
  EXPECT_EQ(-1, TransListLineIndex(list, 2));
  EXPECT_EQ(-1, TransLineType(list, -1));
  EXPECT_EQ(-1, TransLineType(list, 2));
}

TEST_F(TransactionListTest, SortsAndFiltersByDateWeekAndType) {
  AddTestJournalLine(3, payment::kSanctionRefund, 0, 100);
  AddTestJournalLine(2, payment::kDeposit, 500);
  AddTestJournalLine(1, payment::kSanctionPayment, 0, 200);
  AddTestJournalLine(3, payment::kDeposit, 700);
  AddTestJournalLine(1, payment::kWeeklyFee, 900);
  TTransactionList list;
  BuildTransactionEntries(list);
  using TRows = std::vector<std::pair<int, int>>;
  struct TCase {
    const char* Name;
    int Mode;
    TTransFilter Filter;
    TRows Rows;
  };
  const TCase cases[] = {
      {"by date", 1, {}, {{8, 1}, {1, 1}, {2, 2}, {10, 3}, {2, 3}}},
      {"by week", 2, {}, {{8, 1}, {1, 1}, {2, 2}, {10, 3}, {2, 3}}},
      // Sanction refunds (type 10) come after every other type.
      {"by type", 3, {}, {{1, 1}, {2, 2}, {2, 3}, {8, 1}, {10, 3}}},
      {"only the shown week", 2, {true, 3, 0}, {{10, 3}, {2, 3}}},
      {"only deposits", 3, {true, 0, 2}, {{2, 2}, {2, 3}}},
      {"only sanction refunds", 3, {true, 0, 9}, {{10, 3}}},
      // Every type, a type's lines by week.
      {"all types by week", 3, {true, 0, 0}, {{1, 1}, {2, 2}, {2, 3}, {8, 1}, {10, 3}}},
  };
  for (const TCase& c : cases) {
    FilterTransactionEntries(list, c.Mode, c.Filter);
    EXPECT_EQ(c.Rows, Shown(list)) << c.Name;
  }
}

TEST_F(TransactionListTest, TheListHasAScrollBarFrom18Items) {
  EXPECT_EQ(601, SizeTransactionList(17).Width);
  EXPECT_FALSE(SizeTransactionList(17).ScrollBar);
  EXPECT_EQ(616, SizeTransactionList(18).Width);
  EXPECT_TRUE(SizeTransactionList(18).ScrollBar);
  EXPECT_EQ(225, SizeTransactionList(18).Height);
}

TEST_F(TransactionListTest, OnlyLinesThatCanBeReversedMayBeDeleted) {
  for (int type = -1; type <= 10; ++type)
    EXPECT_EQ(type == 0 || (type >= 2 && type <= 6) || type == 8, JournalTypeDeletable(type))
        << type;
}

// A first note writes the journal line once, with the note's number; a later edit only
// rewrites the note.
TEST_F(TransactionListTest, AFirstNoteWritesTheLineAndALaterOneOnlyTheNote) {
  const int n = AddTestJournalLine(2, payment::kDeposit, 500);
  TTransactionList list;
  BuildTransactionEntries(list);
  TPaymentRec line;
  ReadPaymentJournal(line, n);
  const std::string before = list.Full[0];
  const std::int32_t note = SaveLineNote(line, "Cash from the raffle", &list.Full[0]);
  ASSERT_GT(note, 0);
  TPaymentRec stored;
  ReadPaymentJournal(stored, n);
  EXPECT_EQ(note, stored.Get(payment::NoteNumber));
  EXPECT_EQ(std::to_string(note), TransField(list.Full[0], kTransNote));
  EXPECT_EQ(before.substr(0, before.size() - 2) + std::to_string(note) + "\t", list.Full[0]);

  // The journal line is not written again: a change made to the stored line since
  // stays as it is.
  stored.Set(payment::Description, "Changed elsewhere");
  ASSERT_EQ(n, WritePaymentJournal(stored, n));
  EXPECT_EQ(note, SaveLineNote(line, "Cash from the raffle\r\nand the 50/50", &list.Full[0]));
  ReadPaymentJournal(stored, n);
  EXPECT_EQ("Changed elsewhere", stored.Get(payment::Description));
  EXPECT_EQ("Cash from the raffle\r\nand the 50/50", MemoLoad(note));
}

}  // namespace
}  // namespace nrx
