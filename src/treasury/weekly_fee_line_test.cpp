#include "treasury/weekly_fee_line.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/week_record.h"
#include "support/treasury_fixture.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

constexpr int kR = 1, kV = 3, kSD = 5;

class WeeklyFeeLineTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate, kStartDay + 7 * (w - 1));
    // Regular 12.00: 3.00 Lineage (line 1) and 9.00 Prize Fund (line 2); Vacant 12.00 the
    // same way.
    for (TFeeCodeSet& set : TreasuryFiles().FeeCodesByWeek) {
      for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
      for (int code : {kR, kV}) {
        set[static_cast<std::size_t>(code)].Set(fee_code::Amount[0], 1200);
        set[static_cast<std::size_t>(code)].Set(fee_code::Amount[1], 300);
        set[static_cast<std::size_t>(code)].Set(fee_code::Amount[2], 900);
      }
    }
    TreasuryFiles().FeeCodes = TreasuryFiles().FeeCodesByWeek[1];
  }
  static void SeniorDiscount(std::int32_t lineage) {
    for (TFeeCodeSet& set : TreasuryFiles().FeeCodesByWeek)
      set[kSD].Set(fee_code::Amount[1], lineage);
  }

  // A bowler week of one transaction that holds the whole week.
  static TBowlerWeekMoney BowlerWeek(int week, const std::string& code, std::int32_t due,
                                     std::int32_t paid, std::int32_t previous = 0) {
    TBowlerWeekMoney w;
    ClearFinanceBowler(w);
    w.BowlerID = 7;
    w.Week = static_cast<std::uint16_t>(week);
    w.FeeCode = code;
    w.Due = due;
    w.Paid = paid;
    w.PreviousBalance = previous;
    return w;
  }
  static TBowlerPayRec Transaction(const TBowlerWeekMoney& w, std::int32_t due, std::int32_t paid) {
    TBowlerPayRec t;
    BuildBowlerTransactionDelta(w, t, due, paid, 0, 0);
    t.Set(bowler_pay::Due, due);
    t.Set(bowler_pay::Paid, paid);
    return t;
  }
  static std::int32_t Item(const TWeekFeesLine& l, std::size_t i) {
    return l.Line.Get(payment::Items[i]);
  }
};

TEST_F(WeeklyFeeLineTest, PaymentSpreadsOverTheFeeCodesFundLines) {
  struct Case {
    const char* what;
    std::int32_t paid;
    std::int8_t discount;
    std::int32_t seniorLineage;
    std::int32_t lineage, prize, general;
  };
  const Case cases[] = {
      {"paid in full", 1200, -1, 0, 300, 900, 0},
      {"underpaid: line 12 gives the rest", 1000, -1, 0, 300, 900, -200},
      {"overpaid: line 12 takes the rest", 1500, -1, 0, 300, 900, 300},
      {"senior discount off the lineage", 1100, kSD, 100, 200, 900, 0},
      {"a discount over the line gives 0", 900, kSD, 500, 0, 900, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeniorDiscount(c.seniorLineage);
    TBowlerWeekMoney w = BowlerWeek(3, "R", c.paid, c.paid);
    TBowlerPayRec t = Transaction(w, c.paid, c.paid);
    t.Set(bowler_pay::DiscountCode, c.discount);
    TWeekFeesLine line;
    ASSERT_EQ(0, PostBowlerPayment(line, w, t));
    EXPECT_EQ(c.lineage, Item(line, 1));
    EXPECT_EQ(c.prize, Item(line, 2));
    EXPECT_EQ(c.general, Item(line, 12));
    EXPECT_EQ(c.paid, Item(line, 0));
    EXPECT_EQ(c.paid, line.Line.Get(payment::Income));
    EXPECT_EQ(3, line.Line.Get(payment::Week));
    EXPECT_EQ(payment::kWeeklyFee, line.Line.Get(payment::Type));
  }
}

TEST_F(WeeklyFeeLineTest, VacantWithinTheGraceWeeksSpreadsNothing) {
  Treasury().Header.Set(treasury::VacancyGraceWeeks, std::uint8_t{2});
  for (int week : {2, 3}) {
    TBowlerWeekMoney w = BowlerWeek(week, "V", 1200, 1200);
    TWeekFeesLine line;
    ASSERT_EQ(0, PostBowlerPayment(line, w, Transaction(w, 1200, 1200)));
    EXPECT_EQ(week == 2 ? 1200 : 0, Item(line, 12)) << week;
    EXPECT_EQ(week == 2 ? 0 : 300, Item(line, 1)) << week;
  }
}

TEST_F(WeeklyFeeLineTest, DescriptionTellsWhatTheLineHolds) {
  struct Case {
    const char* code;
    std::int32_t fee, fine;
    const char* text;
  };
  const Case cases[] = {
      {"R", 1200, 0, "Weekly Fees Received"},
      {"R", 0, 250, "Fines Received"},
      {"R", -1200, 0, "Weekly Fees Adjustment"},
      {"", 0, 0, ""},
  };
  for (const Case& c : cases) {
    TBowlerWeekMoney w = BowlerWeek(3, c.code, c.fee, c.fee);
    TBowlerPayRec t = Transaction(w, c.fee, c.fee);
    t.Set(bowler_pay::FinePaid, c.fine);
    TWeekFeesLine line;
    ASSERT_EQ(0, PostBowlerPayment(line, w, t));
    EXPECT_EQ(c.fine, Item(line, 13));
    EXPECT_EQ(c.text, WeekFeesJournalText(line.Line)) << c.fee << " " << c.fine;
  }
}

TEST_F(WeeklyFeeLineTest, PaymentSplitsIntoFeesArrearsCreditAndCreditUsed) {
  struct Case {
    const char* what;
    std::int32_t previous, due, paid;
    std::int32_t applied, arrears, credit, used;
  };
  const Case cases[] = {
      {"5.00 arrears, 30.00 against 20.00", -500, 2000, 3000, 2000, 500, 500, 0},
      {"8.00 credit, 15.00 against 20.00", 800, 2000, 1500, 1500, 0, 0, 500},
      {"3.00 credit, 15.00 against 20.00", 300, 2000, 1500, 1500, 0, 0, 300},
      {"paid the fee", -500, 2000, 2000, 2000, 0, 0, 0},
      {"overpaid without arrears", 0, 2000, 2600, 2000, 0, 600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (TFeeCodeSet& set : TreasuryFiles().FeeCodesByWeek) {
      set[kR].Set(fee_code::Amount[0], c.due);
      set[kR].Set(fee_code::Amount[1], 0);
      set[kR].Set(fee_code::Amount[2], c.due);
    }
    // The bowler and the team take the same split of the same week.
    TBowlerWeekMoney w = BowlerWeek(4, "R", c.due, c.paid, c.previous);
    TPaymentRec bowlerLine;
    ClearJournalRec(bowlerLine);
    ASSERT_TRUE(SplitBowlerPayment(w, Transaction(w, c.due, c.paid), bowlerLine));
    TTeamWeekMoney m;
    ClearTeamWeekMoney(m);
    m.Week = 4;
    m.Due = c.due;
    m.Paid = c.paid;
    m.PreviousBalance = c.previous;
    TTeamPayRec y;
    BuildTeamTransactionDelta(m, y, c.due, c.paid, 0, 0, 0);
    y.Set(team_pay::Due, c.due);
    y.Set(team_pay::Paid, c.paid);
    TPaymentRec teamLine;
    ClearJournalRec(teamLine);
    ASSERT_TRUE(PostTeamBalanceChange(teamLine, m, y));
    for (const TPaymentRec* l : {&bowlerLine, &teamLine}) {
      EXPECT_EQ(c.applied, l->Get(payment::FeesApplied));
      EXPECT_EQ(c.arrears, l->Get(payment::ArrearsPaid));
      EXPECT_EQ(c.credit, l->Get(payment::NewCredit));
      EXPECT_EQ(c.used, l->Get(payment::CreditUsed));
    }
  }
}

// A second transaction of a week already posted moves the breakdown to the week's new
// figures: the line ends as if the week had been posted once.
TEST_F(WeeklyFeeLineTest, ALaterTransactionMovesTheWeeksSplit) {
  for (TFeeCodeSet& set : TreasuryFiles().FeeCodesByWeek) set[kR].Set(fee_code::Amount[0], 2000);
  TWeekFeesLine line;
  TBowlerWeekMoney w = BowlerWeek(5, "R", 2000, 1000, 800);
  ASSERT_EQ(0, PostBowlerPayment(line, w, Transaction(w, 2000, 1000)));
  EXPECT_EQ(1000, line.Line.Get(payment::FeesApplied));
  EXPECT_EQ(800, line.Line.Get(payment::CreditUsed));
  w.Paid = 1500;  // 5.00 more paid the same week
  ASSERT_EQ(0, PostBowlerPayment(line, w, Transaction(w, 0, 500)));
  EXPECT_EQ(1500, line.Line.Get(payment::FeesApplied));
  EXPECT_EQ(500, line.Line.Get(payment::CreditUsed));
  EXPECT_EQ(0, line.Line.Get(payment::NewCredit));
  EXPECT_EQ(1500, line.Line.Get(payment::Income));

  TTeamWeekMoney m;
  ClearTeamWeekMoney(m);
  m.Week = 5;
  m.PreviousBalance = -500;
  m.Due = 2000;
  m.Paid = 2000;
  TTeamPayRec y;
  BuildTeamTransactionDelta(m, y, 2000, 2000, 0, 0, 0);
  y.Set(team_pay::Due, 2000);
  y.Set(team_pay::Paid, 2000);
  TPaymentRec team;
  ClearJournalRec(team);
  ASSERT_TRUE(PostTeamBalanceChange(team, m, y));
  m.Paid = 3000;
  y.Set(team_pay::Due, 0);
  y.Set(team_pay::Paid, 1000);
  ASSERT_TRUE(PostTeamBalanceChange(team, m, y));
  EXPECT_EQ(2000, team.Get(payment::FeesApplied));
  EXPECT_EQ(500, team.Get(payment::ArrearsPaid));
  EXPECT_EQ(500, team.Get(payment::NewCredit));
}

TEST_F(WeeklyFeeLineTest, PostingAnotherWeekWritesThePendingLine) {
  ASSERT_EQ(0, OpenJournalFiles(Stem()));
  ASSERT_EQ(0, LoadWeeklySummaries());
  TWeekFeesLine line;
  TBowlerWeekMoney w = BowlerWeek(1, "R", 1200, 1200);
  ASSERT_EQ(0, PostBowlerPayment(line, w, Transaction(w, 1200, 1200)));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::JournalCount));
  w = BowlerWeek(2, "R", 1200, 1000);
  ASSERT_EQ(0, PostBowlerPayment(line, w, Transaction(w, 1200, 1000)));
  ASSERT_EQ(1, Treasury().Header.Get(treasury::JournalCount));
  ASSERT_EQ(0, FlushWeekFeesLine(line, -1));
  EXPECT_FALSE(line.Pending());
  ASSERT_EQ(2, Treasury().Header.Get(treasury::JournalCount));
  TPaymentRec first, second;
  ReadPaymentJournal(first, 1);
  ReadPaymentJournal(second, 2);
  EXPECT_EQ("Weekly Fees Received", first.Get(payment::Description));
  EXPECT_EQ(1200, first.Get(payment::BankBalance));
  EXPECT_EQ(2200, second.Get(payment::BankBalance));
  EXPECT_EQ(-200, second.Get(payment::Items[12]));
  const TMoneySummaryRec& s = TreasuryFiles().Summary[2];
  EXPECT_EQ(2200, s.Get(summary::BankBalance));
  EXPECT_EQ(900 + 900, s.Get(summary::IncomeToDate[2]));
}

TEST_F(WeeklyFeeLineTest, AnOverpaymentIsAskedAboutOnlyAtTheHighestLevels) {
  for (int level : {1, 2}) {
    Program().ExpertiseLevel = level;
    EXPECT_EQ(kResultYes, AskOverpayment(1200)) << level;
    ExpectNoMessages();
  }
  Program().ExpertiseLevel = 3;
  messages.Answer(kResultAbort);
  EXPECT_EQ(kResultAbort, AskOverpayment(1200));
  ExpectMessages(
      {"This payment is more than the required fee of $12.00. Do you want to make an "
       "overpayment?"});
}

TEST_F(WeeklyFeeLineTest, NoteLinesNameTheCheckedAccounts) {
  TPaymentRec l;
  ClearJournalRec(l);
  l.Set(payment::Items[0], 1500);
  l.Set(payment::Items[1], -1000);
  l.Set(payment::Items[3], 500);
  const std::vector<TCheckItem> from = {
      {true, "1 - Lineage"}, {false, "2 - Prize Fund"}, {true, "3 - Secretary"}};
  const std::vector<TCheckItem> to = {{false, "1 - Lineage"}, {true, "12 - General Funds"}};
  EXPECT_EQ((std::vector<std::string>{"$10.00 Paid out of Lineage", "$5.00 Paid out of Secretary"}),
            AccountNoteLines(l, "Paid out of", from));
  EXPECT_EQ(
      (std::vector<std::string>{"$20.00 Transfer to 12 - General Funds",
                                "$10.00 Transfer from Lineage", "$5.00 Transfer from Secretary"}),
      TransferNoteLines(l, 2000, to, from));
  EXPECT_EQ("$15.00 Transfer to 12 - General Funds", TransferNoteLines(l, 900, to, from)[0])
      << "the line's net when larger";
  // The name keeps its blank after the program's own " Adjustment to ".
  EXPECT_EQ((std::vector<std::string>{"$-10.00 Adjustment to  Lineage",
                                      "$5.00 Adjustment to  Secretary"}),
            AdjustmentNoteLines(l, from));
}

}  // namespace
}  // namespace nrx
