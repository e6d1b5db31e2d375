#include "treasury/account_transactions.h"

#include <gtest/gtest.h>

#include "foundation/dates.h"
#include "foundation/memo_store.h"
#include "foundation/money.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

// Entries of the account lists: fund line n is entry n - 1, "Other Income" entry 12.
constexpr int kLineage = 0, kSecretary = 1, kPrizeFund = 2, kOtherIncome = 12;

class AccountTransactionsTest : public test::WeeklyFeesFixture {
 protected:
  static TPaymentRec Stored(std::int32_t n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    return line;
  }
  static std::int32_t Item(const TPaymentRec& line, std::size_t i) {
    return line.Get(payment::Items[i]);
  }
  static const TMoneySummaryRec& Week(int w) {
    return TreasuryFiles().Summary[static_cast<std::size_t>(w)];
  }
  static std::int32_t Count() { return Treasury().Header.Get(treasury::JournalCount); }
  // A transaction of `kind` in week 3 with the typed amounts, saved.
  int Save(int kind, std::initializer_list<std::pair<int, std::int32_t>> amounts, int target = -1) {
    BeginAccountTransaction(t, kind, 3);
    for (auto [k, a] : amounts) {
      SetAccountLineAmount(t, k, a);
      LayoutAccountPanel(t);
    }
    if (target >= 0) {
      EXPECT_TRUE(CheckTransferTarget(t, target, true));
    }
    const TAccountPanelView v = LayoutAccountPanel(t);
    return SaveAccountTransaction(t, v.Note);
  }
  TAccountTransaction t;
};

TEST_F(AccountTransactionsTest, ADepositToTwoLinesIsOneLineWithItsIncome) {
  ASSERT_EQ(1, Save(kDepositKind, {{kPrizeFund, 1000}, {kOtherIncome, 500}}));
  ASSERT_EQ(1, Count());
  const TPaymentRec line = Stored(1);
  EXPECT_EQ(payment::kDeposit, line.Get(payment::Type));
  EXPECT_EQ(1500, line.Get(payment::Income));
  EXPECT_EQ(0, line.Get(payment::Payment));
  EXPECT_EQ(1500, Item(line, 0));
  EXPECT_EQ(1000, Item(line, 3));
  EXPECT_EQ(500, Item(line, 13));
  EXPECT_EQ(3, line.Get(payment::Week));
  EXPECT_EQ(1500, line.Get(payment::BankBalance));
  EXPECT_EQ("Deposit - " + FormatShortDate(TodayDay()), line.Get(payment::Description));
  EXPECT_EQ(1500, Week(3).Get(summary::WeekIncome[0]));
  EXPECT_EQ(1500, Week(3).Get(summary::BankBalance));
  EXPECT_EQ(CentsToMoney(1000) + " Deposit To Prize Fund\r\n" + CentsToMoney(500) +
                " Deposit To Other Income",
            MemoLoad(line.Get(payment::NoteNumber)))
      << "the note names each account";
  EXPECT_EQ(-1, t.Line.Get(payment::Week)) << "the pending line is cleared";
  ExpectNoMessages();
}

TEST_F(AccountTransactionsTest, AWithdrawalIgnoresTheSignTyped) {
  ASSERT_EQ(1, Save(kWithdrawalKind, {{kSecretary, -300}}));
  const TPaymentRec line = Stored(1);
  EXPECT_EQ(payment::kWithdrawal, line.Get(payment::Type));
  EXPECT_EQ(-300, Item(line, 2));
  EXPECT_EQ(-300, Item(line, 0));
  EXPECT_EQ(300, line.Get(payment::Payment));
  EXPECT_EQ(0, line.Get(payment::Income));
  EXPECT_EQ(-300, line.Get(payment::BankBalance));
}

TEST_F(AccountTransactionsTest, ATransferMovesBetweenLinesAndItsDeleteTakesAllOfItBack) {
  const TMoneySummaryRec before = Week(3);
  ASSERT_EQ(1, Save(kTransferKind, {{kLineage, 1200}, {kSecretary, 800}}, kPrizeFund));
  const TPaymentRec line = Stored(1);
  EXPECT_EQ(payment::kTransfer, line.Get(payment::Type));
  EXPECT_EQ(-1200, Item(line, 1));
  EXPECT_EQ(-800, Item(line, 2));
  EXPECT_EQ(2000, Item(line, 3));
  EXPECT_EQ(0, Item(line, 0));
  EXPECT_EQ(2000, line.Get(payment::Income));
  EXPECT_EQ(2000, line.Get(payment::Payment));
  EXPECT_EQ(0, line.Get(payment::BankBalance)) << "a transfer moves nothing at the bank";
  EXPECT_EQ(2000, Week(3).Get(summary::WeekIncome[0]));
  EXPECT_EQ(2000, Week(3).Get(summary::WeekPayments[0]));
  EXPECT_EQ(2000, Week(3).Get(summary::WeekIncome[3]));
  EXPECT_EQ(1200, Week(3).Get(summary::WeekPayments[1]));

  ASSERT_EQ(0, DeleteJournalLine(1));
  for (std::size_t i = 0; i < kLineItems; ++i) {
    EXPECT_EQ(before.Get(summary::WeekIncome[i]), Week(3).Get(summary::WeekIncome[i])) << i;
    EXPECT_EQ(before.Get(summary::WeekPayments[i]), Week(3).Get(summary::WeekPayments[i])) << i;
    EXPECT_EQ(before.Get(summary::IncomeToDate[i]), Week(9).Get(summary::IncomeToDate[i])) << i;
  }
  ExpectNoMessages();
}

TEST_F(AccountTransactionsTest, ATransferNeedsItsTarget) {
  BeginAccountTransaction(t, kTransferKind, 3);
  SetAccountLineAmount(t, kLineage, 1200);
  LayoutAccountPanel(t);
  EXPECT_FALSE(CheckTransferTarget(t, kLineage, true));
  ExpectMessages(
      {"You can't transfer funds to the same account as they are being transfered from."});
  EXPECT_FALSE(t.To[kLineage].Checked);
  EXPECT_EQ(0, SaveAccountTransaction(t, {}));
  ExpectMessages({"You must indicate which account you want to transfer funds to."});
  EXPECT_EQ(0, Count());
}

TEST_F(AccountTransactionsTest, TheWeekFollowsTheDate) {
  std::int32_t weekDate = 0;
  const std::int32_t week3 = WeekDateOf(3);
  EXPECT_EQ(2, AccountTransactionWeek(week3 - 1, weekDate));
  EXPECT_EQ(WeekDateOf(2), weekDate);
  EXPECT_EQ(3, AccountTransactionWeek(week3, weekDate));
  EXPECT_EQ(0, AccountTransactionWeek(WeekDateOf(1) - 1, weekDate));
  EXPECT_EQ(30, AccountTransactionWeek(WeekDateOf(30) + 40, weekDate));

  BeginAccountTransaction(t, kDepositKind, 3);
  t.Line.Set(payment::Date, week3 - 1);
  SetAccountLineAmount(t, kPrizeFund, 700);
  ASSERT_EQ(1, SaveAccountTransaction(t, {}));
  EXPECT_EQ(2, Stored(1).Get(payment::Week));
  EXPECT_EQ(700, Week(2).Get(summary::WeekIncome[3]));
}

TEST_F(AccountTransactionsTest, APickedDateInTheFutureIsToday) {
  // A season running now: today falls in week 3.
  for (int w = 1; w <= 30; ++w)
    OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate,
                                                        TodayDay() + 7 * (w - 3) - 1);
  TPaymentRec line;
  ClearJournalRec(line);
  line.Set(payment::Week, std::int8_t{7});
  PickTransactionDate(line, TodayDay() + 30, true);
  EXPECT_EQ(TodayDay(), line.Get(payment::Date));
  EXPECT_EQ(TodayDay() + 30, line.Get(payment::WeekDate));
  EXPECT_EQ(7, line.Get(payment::Week)) << "filling the screen keeps the week";
  PickTransactionDate(line, TodayDay() + 30, false);
  EXPECT_EQ(3, line.Get(payment::Week));
  PickTransactionDate(line, WeekDateOf(2), false);
  EXPECT_EQ(2, line.Get(payment::Week));
}

TEST_F(AccountTransactionsTest, ADeletedDepositIsClearedAndTheWeekDrops) {
  ASSERT_EQ(1, Save(kWithdrawalKind, {{kSecretary, 200}}));
  BeginAccountTransaction(t, kDepositKind, 3);
  SetAccountDescription(t, "Banquet fund deposit");
  SetAccountLineAmount(t, kPrizeFund, 1000);
  ASSERT_EQ(1, SaveAccountTransaction(t, {}));
  ASSERT_EQ(1, Save(kDepositKind, {{kOtherIncome, 400}}));
  ASSERT_EQ(1200, Stored(3).Get(payment::BankBalance));

  ASSERT_EQ(0, DeleteJournalLine(2));
  const TPaymentRec line = Stored(2);
  EXPECT_EQ(0, line.Get(payment::Type));
  EXPECT_EQ("Banquet fund deposit - Cl", line.Get(payment::Description)) << "at most 25";
  EXPECT_EQ(0, line.Get(payment::Income));
  for (std::size_t i = 0; i < kLineItems; ++i) EXPECT_EQ(0, Item(line, i)) << i;
  EXPECT_EQ(-200, line.Get(payment::BankBalance)) << "the balance of the line before";
  EXPECT_EQ(200, Stored(3).Get(payment::BankBalance)) << "the later line's balance follows";
  EXPECT_EQ(400, Week(3).Get(summary::WeekIncome[0]));
  EXPECT_EQ(0, Week(3).Get(summary::WeekIncome[3]));
  EXPECT_EQ(200, Week(3).Get(summary::BankBalance));
  EXPECT_EQ(3, Count()) << "the line keeps its place";
  // A short description gets the whole suffix.
  ASSERT_EQ(0, DeleteJournalLine(1));
  EXPECT_EQ(("Withdrawal - " + FormatShortDate(TodayDay()) + " - Cleared").substr(0, 25),
            Stored(1).Get(payment::Description));
  EXPECT_EQ(400, Stored(3).Get(payment::BankBalance));
  ExpectNoMessages();
}

TEST_F(AccountTransactionsTest, AnAdjustmentKeepsItsSignsAndMovesTheBank) {
  ASSERT_EQ(1, Save(kAdjustmentKind, {{kPrizeFund, 250}, {kSecretary, -100}}));
  const TPaymentRec line = Stored(1);
  EXPECT_EQ(payment::kAdjustment, line.Get(payment::Type));
  EXPECT_EQ(250, Item(line, 3));
  EXPECT_EQ(-100, Item(line, 2));
  EXPECT_EQ(150, Item(line, 0));
  EXPECT_EQ(150, line.Get(payment::Adjustment));
  EXPECT_EQ(0, line.Get(payment::Income));
  EXPECT_EQ(0, line.Get(payment::Payment));
  EXPECT_EQ(150, line.Get(payment::BankBalance));
}

TEST_F(AccountTransactionsTest, NothingTypedWritesNothing) {
  EXPECT_EQ(1, Save(kDepositKind, {}));
  EXPECT_EQ(0, Count());
}

TEST_F(AccountTransactionsTest, TheLastWeeksLineIsListedOnlyWhenPrepaid) {
  EXPECT_EQ(13u, AccountLineNames().size());
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{2});
  const auto names = AccountLineNames();
  ASSERT_EQ(14u, names.size());
  EXPECT_EQ("Last 2 Wks", names[13]);
  EXPECT_EQ("Other Income", names[12]);
}

TEST_F(AccountTransactionsTest, TheLinesCarryTheLeaguesFundNames) {
  Treasury().Header.Set(treasury::FundNames[1], "Sanction Fee");
  Treasury().Header.Set(treasury::FundNames[12], "Banquet");
  const auto names = AccountLineNames();
  EXPECT_EQ("Sanction Fee", names[0]);
  EXPECT_EQ("Banquet", names[11]);
  TAccountTransaction deposit;
  BeginAccountTransaction(deposit, kDepositKind, 1);
  EXPECT_EQ("Sanction Fee", deposit.To[0].Text);
}

TEST_F(AccountTransactionsTest, OnlyTheTreasurersOwnLinesMayBeDeleted) {
  for (int type = 0; type <= 10; ++type)
    EXPECT_EQ(type == 0 || (type >= 2 && type <= 6) || type == 8, JournalTypeDeletable(type))
        << type;
}

}  // namespace
}  // namespace nrx
