#include "sanctions/sanction_resets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "support/file_bytes.h"
#include "support/sanction_book_fixture.h"
#include "treasury/fee_codes.h"
#include "treasury/journal.h"
#include "treasury/sanction_money.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

class SanctionResetsTest : public test::SanctionBookFixture {
 protected:
  // Bowler `id` stored with memberships ABC and WIBC, sport and elsewhere flags, and a
  // chain of sanction lines from `head` (0 none) with its account lines.
  static void Member(std::int16_t id, std::int32_t head) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    b.Set(bowler::SanctionFlags[1], std::uint8_t{1});
    b.Set(bowler::AssociationSportFlags, std::uint8_t{0x11});
    b.Set(bowler::PaidElsewhereFlags, std::uint8_t{0x02});
    b.Set(bowler::SanctionChainHead, head);
    b.Set(bowler::AccountLineDue[1], 2500);  // sanction fees
    b.Set(bowler::AccountLinePaid[1], 1000);
    b.Set(bowler::AccountLineDue[2], 700);  // weekly fees
    b.Set(bowler::AccountLinePaid[2], 700);
    b.Set(bowler::AccountLineDue[0], 3200);
    b.Set(bowler::AccountLinePaid[0], 1700);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b;
  }
  static bool Memberships(const TBowlerRec& b) {
    return b.Get(bowler::SanctionFlags[0]) || b.Get(bowler::SanctionFlags[1]) ||
           b.Get(bowler::AssociationSportFlags) || b.Get(bowler::PaidElsewhereFlags);
  }
  std::uintmax_t BowlerFileSize() const { return std::filesystem::file_size(BowlersFile()); }
};

TEST_F(SanctionResetsTest, QuestionsByUserLevel) {
  const struct {
    int command, level;
    std::size_t count;
  } cases[] = {
      {kShowSanctionResets, 0, 3},     {kShowSanctionResets, 1, 3}, {kShowSanctionResets, 2, 1},
      {kShowSanctionResets, 3, 0},     {kRunSanctionResets, 2, 1},  {kRunSanctionResets, 3, 0},
      {kCleanSanctionForm, 1, 1},      {kCleanSanctionForm, 3, 0},  {kRecalcSanctionPayments, 2, 1},
      {kRecalcSanctionPayments, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.count, SanctionQuestions(c.command, c.level).size())
        << c.command << " at level " << c.level;

  Program().ExpertiseLevel = 1;
  messages.Answer(kResultOk);
  messages.Answer(kResultNo);
  EXPECT_FALSE(ConfirmSanctionCommand(kShowSanctionResets));
  ExpectMessages({"The options shown will allow you to reset your Sanction Payment information. ",
                  "You normally will not need to use these. Are you sure you want to continue?"});
  messages.Answer(kResultOk);
  messages.Answer(kResultYes);
  EXPECT_TRUE(ConfirmSanctionCommand(kShowSanctionResets));
  ExpectMessages({"The options shown will allow you to reset your Sanction Payment information. ",
                  "You normally will not need to use these. Are you sure you want to continue?",
                  "You have been warned."});
  messages.Answer(kResultAbort);
  EXPECT_FALSE(ConfirmSanctionCommand(kRunSanctionResets));
  ExpectMessages(
      {"What you are about to do has no way to undo. Unless you are planning to "
       "reenter your sanction information, you should Abort now."});
  Program().ExpertiseLevel = 3;
  EXPECT_TRUE(ConfirmSanctionCommand(kCleanSanctionForm));
  ExpectNoMessages();
}

// The form's clean-up touches only bowlers without a line, and never writes record 0.
TEST_F(SanctionResetsTest, CleanFormLeavesEveryBowlerWithALineUntouched) {
  Member(cole, 7);
  Member(morgan, 0);
  const TBowlerRec withLine = Stored(cole);
  const std::int16_t next = OpenLeague().Rules.Get(rules::NextBowlerID);
  const std::uintmax_t size = BowlerFileSize();
  ASSERT_EQ(0, CleanSanctionForm());
  EXPECT_EQ(withLine.bytes, Stored(cole).bytes);
  EXPECT_FALSE(Memberships(Stored(morgan)));
  EXPECT_EQ(next, OpenLeague().Rules.Get(rules::NextBowlerID));
  EXPECT_EQ(size, BowlerFileSize());
}

TEST_F(SanctionResetsTest, ClearingAllSanctioningKeepsTheLinesAndMakesNoBowler) {
  Member(cole, 7);
  SancWorkBowler() = Stored(cole);
  const std::int16_t next = OpenLeague().Rules.Get(rules::NextBowlerID);
  const std::uintmax_t size = BowlerFileSize();
  ASSERT_EQ(0, ClearAllSanctioning());
  EXPECT_FALSE(Memberships(Stored(cole)));
  EXPECT_EQ(7, Stored(cole).Get(bowler::SanctionChainHead));
  EXPECT_FALSE(Memberships(SancWorkBowler()));
  EXPECT_EQ(next, OpenLeague().Rules.Get(rules::NextBowlerID));
  EXPECT_EQ(size, BowlerFileSize());
}

TEST_F(SanctionResetsTest, ResetsRunPaymentsThenSanctionsAndEmptyTheSanctionFile) {
  Member(cole, 3);
  TreasuryFiles().SanctionCount = 4;
  SancWorkBowler() = Stored(cole);
  SancWork().Lines[2].Set(sanction::Code, std::string("NAT"));
  SancWork().LinesChanged = true;

  TSanctionResets r;
  r.Payments = true;
  r.Sanctions = true;
  ASSERT_EQ(0, RunSanctionResets(r));
  EXPECT_FALSE(r.Payments || r.Sanctions);
  const TBowlerRec b = Stored(cole);
  EXPECT_EQ(0, b.Get(bowler::SanctionChainHead));
  EXPECT_FALSE(Memberships(b));
  EXPECT_EQ(0, b.Get(bowler::AccountLineDue[1]));
  EXPECT_EQ(0, b.Get(bowler::AccountLinePaid[1]));
  EXPECT_EQ(700, b.Get(bowler::AccountLineDue[0]));  // the weekly fees stay
  EXPECT_EQ(700, b.Get(bowler::AccountLinePaid[0]));
  EXPECT_EQ(0, SancWorkBowler().Get(bowler::SanctionChainHead));
  EXPECT_EQ("", SancWork().Lines[2].Get(sanction::Code));
  EXPECT_FALSE(SancWork().LinesChanged);
  ASSERT_EQ(0, OpenSanctionFile(OpenLeague().Files.Stem, false));
  EXPECT_EQ(0, TreasuryFiles().SanctionCount);
}

// ---- Recalculating the sanction payments.

class RecalcSanctionPaymentsTest : public SanctionResetsTest {
 protected:
  void SetUp() override {
    SanctionResetsTest::SetUp();
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate, 45173 + 7 * (w - 1));
    // Cole paid 25.00 in week 1 and 10.00 in week 2, Morgan 5.00 in week 1.
    TSanctionRec header;
    ClearSanctionRec(header);
    header.Set(sanction::HeaderCount, 3);
    test::Bytes bytes(header.bytes.begin(), header.bytes.end());
    const std::int32_t received[3] = {2500, 1000, 500};
    const std::uint8_t weeks[3] = {1, 2, 1};
    const std::int32_t next[3] = {2, 0, 0};
    for (int k = 0; k < 3; ++k) {
      TSanctionRec l;
      ClearSanctionRec(l);
      l.Set(sanction::Num, k + 1);
      l.Set(sanction::Code, std::string("PAY"));
      l.Set(sanction::BowlerID, std::int32_t{k < 2 ? cole : morgan});
      l.Set(sanction::Assoc, std::uint8_t{1});
      l.Set(sanction::Credit, std::uint8_t{2});
      l.Set(sanction::Week, weeks[k]);
      l.Set(sanction::AmountReceived, received[k]);
      l.Set(sanction::Next, next[k]);
      bytes.insert(bytes.end(), l.bytes.begin(), l.bytes.end());
    }
    CloseFinanceFiles();
    const std::filesystem::path stem = OpenLeague().Files.Stem;
    std::filesystem::path sn2 = stem;
    sn2 += ".sn2";
    test::WriteBytes(sn2, bytes);
    ASSERT_EQ(0, OpenTreasurerFiles(stem));
    ASSERT_EQ(0, OpenJournalFiles(stem));
    ASSERT_EQ(0, OpenPaymentFiles(stem));
    ASSERT_EQ(0, OpenSanctionFile(stem, false));
    ASSERT_EQ(0, LoadWeeklySummaries());
    Chain(cole, 1);
    Chain(morgan, 3);
    // The journal: fees collected posted once with a wrong amount, a regular deposit,
    // and 15.00 paid to ABC.
    TSanctionTotalsSet wrong{};
    wrong[0].Set(sanction_totals::TotalReceived, 999);
    ASSERT_EQ(1, PostSanctionFeesToJournal(wrong, 0, 1));
    TPaymentRec deposit;
    ClearJournalRec(deposit);
    deposit.Set(payment::Week, std::int8_t{1});
    deposit.Set(payment::Type, payment::kDeposit);
    deposit.Set(payment::Income, 4000);
    deposit.Set(payment::Items[0], 4000);
    deposit.Set(payment::Description, std::string("Lineage"));
    ASSERT_EQ(2, AddJournalLine(deposit));
    std::int32_t pay = 1500;
    ASSERT_EQ(0, PaySanctionAmount(pay, 1, 1));
    messages.Take();
  }
  static void Chain(std::int16_t id, std::int32_t head) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::SanctionChainHead, head);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  static std::vector<TPaymentRec> Journal() {
    std::vector<TPaymentRec> lines;
    const std::int32_t count = Treasury().Header.Get(treasury::JournalCount);
    for (std::int32_t n = 1; n <= count; ++n) {
      TPaymentRec l;
      ReadPaymentJournal(l, n);
      lines.push_back(l);
    }
    return lines;
  }
  static std::int32_t FeesPaid(int entry) {
    return Treasury().Header.Get(At<std::int32_t>{
        treasury::SanctionEntries.off + kSanctionEntrySize * static_cast<std::size_t>(entry) +
        sanction_totals::FeesPaid.off});
  }
  static const TMoneySummaryRec& Week(int w) {
    return TreasuryFiles().Summary[static_cast<std::size_t>(w)];
  }
};

TEST_F(RecalcSanctionPaymentsTest, PostsTheFeesByWeekAndASecondRunChangesNothing) {
  ASSERT_EQ(0, RecalcSanctionPayments(true));
  const std::vector<TPaymentRec> once = Journal();
  ASSERT_EQ(4u, once.size()) << "week 1's line rewritten in its place, week 2's added";
  EXPECT_EQ(payment::kSanctionCollected, once[0].Get(payment::Type));
  EXPECT_EQ(3000, once[0].Get(payment::SanctionAmount));
  EXPECT_EQ(3000, once[0].Get(payment::Income));
  EXPECT_EQ(4000, once[1].Get(payment::Income)) << "other lines stay";
  EXPECT_EQ(payment::kSanctionPayment, once[2].Get(payment::Type));
  EXPECT_EQ(2, once[3].Get(payment::Week));
  EXPECT_EQ(1000, once[3].Get(payment::SanctionAmount));
  EXPECT_EQ(3000 + 4000 - 1500 + 1000, once[3].Get(payment::BankBalance)) << "balances follow";
  EXPECT_EQ(1500, FeesPaid(1));
  EXPECT_EQ(1500, FeesPaid(0));
  EXPECT_EQ(3000, Week(1).Get(summary::SanctionCollected));
  EXPECT_EQ(1500, Week(1).Get(summary::SanctionPaidOut));
  EXPECT_EQ(1000, Week(2).Get(summary::SanctionCollected));
  EXPECT_EQ(4000, Week(2).Get(summary::SanctionCollectedToDate));

  ASSERT_EQ(0, RecalcSanctionPayments(true));
  const std::vector<TPaymentRec> twice = Journal();
  ASSERT_EQ(once.size(), twice.size());
  for (std::size_t n = 0; n < once.size(); ++n)
    EXPECT_EQ(once[n].bytes, twice[n].bytes) << "line " << n + 1;
  EXPECT_EQ(1500, FeesPaid(1));
  EXPECT_EQ(3000, Week(1).Get(summary::SanctionCollected));
}

TEST_F(RecalcSanctionPaymentsTest, AFeeWeekThatNoLongerHasMoneyIsCleared) {
  ASSERT_EQ(0, RecalcSanctionPayments(true));
  Chain(cole, 0);  // only Morgan's 5.00 of week 1 is left
  ASSERT_EQ(0, RecalcSanctionPayments(true));
  const std::vector<TPaymentRec> lines = Journal();
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(500, lines[0].Get(payment::SanctionAmount));
  EXPECT_EQ(kClearedSanctionFees, lines[3].Get(payment::Description));
  EXPECT_EQ(0, lines[3].Get(payment::Type));
  EXPECT_EQ(0, lines[3].Get(payment::Income));
  EXPECT_EQ(0, Week(2).Get(summary::SanctionCollected));
  // Money back on week 2 takes the cleared place again.
  Chain(cole, 1);
  ASSERT_EQ(0, RecalcSanctionPayments(true));
  EXPECT_EQ(4u, Journal().size());
  EXPECT_EQ(1000, Journal()[3].Get(payment::SanctionAmount));
}

TEST_F(RecalcSanctionPaymentsTest, TreasuryFilesOfAnotherStartAreLeftAsTheyAre) {
  const std::vector<TPaymentRec> before = Journal();
  const std::int32_t paid = FeesPaid(0);
  CloseFinanceFiles();
  const auto header =
      test::ReadBytes(std::filesystem::path(OpenLeague().Files.Stem).replace_extension(".thr"));
  OpenLeague().Rules.Set(rules::LeagueStartStamp, 45200.0);
  EXPECT_EQ(-1, RecalcSanctionPayments(true));
  messages.Take();
  EXPECT_EQ(header, test::ReadBytes(
                        std::filesystem::path(OpenLeague().Files.Stem).replace_extension(".thr")));
  OpenLeague().Rules.Set(rules::LeagueStartStamp, 45173.0);
  ASSERT_EQ(0, OpenTreasurerFiles(OpenLeague().Files.Stem));
  ASSERT_EQ(0, OpenJournalFiles(OpenLeague().Files.Stem));
  EXPECT_EQ(paid, FeesPaid(0));
  ASSERT_EQ(before.size(), Journal().size());
  for (std::size_t n = 0; n < before.size(); ++n) EXPECT_EQ(before[n].bytes, Journal()[n].bytes);
}

TEST_F(RecalcSanctionPaymentsTest, AskedBelowLevelThreeAndTickedAfterTheOtherResets) {
  Program().ExpertiseLevel = 2;
  messages.Answer(kResultNo);
  EXPECT_EQ(1, RecalcSanctionPayments(false));
  ExpectMessages(
      {"This may reset some of your League Fund data. Are you sure you want to continue?"});
  messages.Answer(kResultYes);
  EXPECT_EQ(0, RecalcSanctionPayments(false));
  ExpectMessages(
      {"This may reset some of your League Fund data. Are you sure you want to continue?",
       "Sanction Fee Payments have been recalculated."});
  TSanctionResets r;
  r.Recalc = true;
  ASSERT_EQ(0, RunSanctionResets(r));
  EXPECT_FALSE(r.Recalc);
  ExpectNoMessages();
}

// Killed at any write, the recalculation leaves the money files as they were or as
// it makes them, never a mix.
TEST_F(RecalcSanctionPaymentsTest, KilledAtAnyWriteItIsAllOrNothing) {
  test::KillAtEveryWrite(
      [] { return RecalcSanctionPayments(true); },
      [this](int n) {
        messages.Take();  // the notice of the change put back
        const std::filesystem::path stem = OpenLeague().Files.Stem;
        EXPECT_EQ(0, OpenTreasurerFiles(stem)) << n;
        EXPECT_EQ(0, OpenJournalFiles(stem)) << n;
        EXPECT_EQ(0, LoadWeeklySummaries()) << n;
        const std::vector<TPaymentRec> j = Journal();
        const int week1 = j.empty() ? -1 : j[0].Get(payment::SanctionAmount);
        if (j.size() == 3 && week1 == 999 && Week(1).Get(summary::SanctionCollected) == 999)
          return 0;
        if (j.size() == 4 && week1 == 3000 && j[3].Get(payment::BankBalance) == 6500 &&
            Week(2).Get(summary::SanctionCollected) == 1000 && FeesPaid(1) == 1500)
          return 1;
        ADD_FAILURE() << "a mix after write " << n;
        return -1;
      });
}

}  // namespace
}  // namespace nrx
