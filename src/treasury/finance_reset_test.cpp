#include "treasury/finance_reset.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/records/week_record.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/treasury_fixture.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

class FinanceResetTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate, kStartDay + 7 * (w - 1));
    for (int t = 1; t <= 4; ++t) ReadTeam(1, t);  // a new league: the teams are made
    messages.Reset();
    ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    ASSERT_EQ(0, LoadWeeklySummaries());
    ann = AddBowler({"Ann", "Lee", 1, 2, ' '});
  }

  // Ann's fee transactions of these weeks, her fines of these weeks chained in this
  // order, journal lines of these weeks (-1 none) of 1.00, 2.00, ..., and fee code files
  // of weeks 1..5.
  void Season(const std::vector<int>& payWeeks, const std::vector<int>& fineWeeks,
              const std::vector<int>& journalWeeks) {
    for (int w : payWeeks) {
      TBowlerPayRec t;
      ClearBowlerTransaction(t);
      t.Set(bowler_pay::BowlerID, ann);
      t.Set(bowler_pay::Week, static_cast<std::uint16_t>(w));
      t.Set(bowler_pay::Paid, 100 * w);
      ASSERT_GT(AppendBowlerTransaction(t, 0), 0);
    }
    const auto fines = static_cast<std::int32_t>(fineWeeks.size());
    for (std::int32_t i = 1; i <= fines; ++i) {
      TFineRec f;
      ClearFineRec(f);
      f.Set(fine::Who, std::int32_t{ann});
      f.Set(fine::Week, static_cast<std::uint8_t>(fineWeeks[static_cast<std::size_t>(i - 1)]));
      f.Set(fine::Amount, 25 * i);
      f.Set(fine::Previous, i - 1);
      f.Set(fine::Next, i < fines ? i + 1 : 0);
      ASSERT_EQ(i, WriteFineRec(f, 0));
    }
    if (fines > 0) {
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(ann, b));
      b.Set(bowler::FineChainHead, 1);
      ASSERT_EQ(0, WriteAnyBowler(ann, b));
    }
    std::int32_t amount = 100;
    for (int w : journalWeeks) {
      TPaymentRec l;
      ClearJournalRec(l);
      l.Set(payment::Week, static_cast<std::int8_t>(w));
      l.Set(payment::Type, payment::kDeposit);
      l.Set(payment::Income, amount);
      l.Set(payment::Items[13], amount);
      ASSERT_GT(AddJournalLine(l), 0);
      amount += 100;
    }
    TFeeCodeSet codes;
    ResetFeeCodes(codes, kFeeCodes - 1);
    TBytes codeFile;
    for (const TFeeCodeRec& r : codes)
      codeFile.insert(codeFile.end(), r.bytes.begin(), r.bytes.end());
    for (int w = 2; w <= 5; ++w) test::WriteBytes(FeeCodeFileName(Stem(), w), codeFile);
    ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
    CloseFinanceFiles();
    TreasuryFiles().SummariesLoaded = false;
  }

  TBowlerRec Ann() const {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(ann, b));
    return b;
  }
  static std::int32_t Count(At<std::int32_t> f) { return Treasury().Header.Get(f); }

  // The (week, previous, next) of each record of a money file after its header record,
  // each checked to carry its own number.
  static std::vector<int> Weeks(const std::string& ext, std::size_t size, std::size_t weekAt,
                                std::size_t prevAt, std::size_t nextAt, bool signedWeek) {
    std::vector<int> weeks;
    std::error_code ec;
    if (!std::filesystem::exists(File(ext), ec)) return weeks;
    const TBytes b = test::ReadBytes(File(ext));
    for (std::size_t n = 1; (n + 1) * size <= b.size(); ++n) {
      const std::size_t at = n * size;
      EXPECT_EQ(static_cast<std::int32_t>(n), test::Int32At(b, at)) << ext << " record " << n;
      if (prevAt > 0) {
        EXPECT_EQ(static_cast<std::int32_t>(n - 1), test::Int32At(b, at + prevAt)) << ext << n;
        const bool last = (n + 2) * size > b.size();
        EXPECT_EQ(last ? 0 : static_cast<std::int32_t>(n + 1), test::Int32At(b, at + nextAt))
            << ext << " record " << n;
      }
      weeks.push_back(signedWeek ? static_cast<std::int8_t>(b[at + weekAt]) : b[at + weekAt]);
    }
    return weeks;
  }

  std::int16_t ann = 0;
};

TEST_F(FinanceResetTest, RemovingFutureWeeksKeepsTheWeeksBeforeRelinked) {
  struct Case {
    int firstWeek;
    std::vector<int> payments, fines, journal;
    std::vector<std::int32_t> balances;
    std::vector<int> codeFilesLeft;
  };
  const Case cases[] = {
      {4, {0, 1, 2}, {3, 2}, {2, -1}, {100, 400}, {1, 2, 3}},
      {1, {0}, {}, {-1}, {300}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from week " + std::to_string(c.firstWeek));
    for (const char* ext : {".py1", ".py2", ".py3", ".py4", ".py5", ".jnl"})
      std::filesystem::remove(File(ext));
    Treasury().Header.Set(treasury::BowlerTransactionCount, 0);
    Treasury().Header.Set(treasury::TeamTransactionCount, 0);
    Treasury().Header.Set(treasury::JournalCount, 0);
    Treasury().Header.Set(treasury::FineCount, 0);
    ASSERT_EQ(0, WriteTreasuryHeader(Stem()));  // counts nothing in the files removed
    TBowlerRec b = Ann();
    b.Set(bowler::FeeChainHead, 0);
    ASSERT_EQ(0, WriteAnyBowler(ann, b));
    ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    ASSERT_EQ(0, LoadWeeklySummaries());
    Season({0, 1, 4, 2}, {3, 5, 2}, {2, 5, -1});

    ASSERT_EQ(0, DeleteFutureFinance(c.firstWeek, Stem()));
    ExpectNoMessages();
    EXPECT_EQ(c.payments, Weeks(".py3", 128, 10, 30, 34, false));
    EXPECT_EQ(c.fines, Weeks(".py5", 32, 26, 18, 14, false));
    EXPECT_EQ(c.journal, Weeks(".py2", 256, 4, 0, 0, true));
    EXPECT_EQ(static_cast<std::int32_t>(c.payments.size()),
              Count(treasury::BowlerTransactionCount));
    EXPECT_EQ(static_cast<std::int32_t>(c.fines.size()), Count(treasury::FineCount));
    EXPECT_EQ(static_cast<std::int32_t>(c.journal.size()), Count(treasury::JournalCount));
    const TBytes py2 = test::ReadBytes(File(".py2"));
    for (std::size_t i = 0; i < c.balances.size(); ++i)
      EXPECT_EQ(c.balances[i], test::Int32At(py2, (i + 1) * 256 + 55)) << "line " << i + 1;
    EXPECT_EQ(c.payments.empty() ? 0 : 1, Ann().Get(bowler::FeeChainHead));
    EXPECT_EQ(c.fines.empty() ? 0 : 1, Ann().Get(bowler::FineChainHead));
    std::vector<int> codeFiles;
    for (int w = 1; w <= 6; ++w)
      if (std::filesystem::exists(FeeCodeFileName(Stem(), w))) codeFiles.push_back(w);
    EXPECT_EQ(c.codeFilesLeft, codeFiles);
    // The summaries of the weeks removed are empty again.
    const TBytes py1 = test::ReadBytes(File(".py1"));
    EXPECT_EQ(0, test::Int32At(py1, 5 * 527 + 180)) << "week 5's income to date";
  }
}

TEST_F(FinanceResetTest, ADamagedRecordRemovesNothing) {
  Season({1, 4}, {}, {2});
  TBytes py3 = test::ReadBytes(File(".py3"));
  py3[2 * 128] = 9;  // record 2 no longer names itself
  test::WriteBytes(File(".py3"), py3);
  const TBytes nxb = test::ReadBytes(BowlersFile());
  EXPECT_EQ(-1, DeleteFutureFinance(3, Stem()));
  // The treasury's open finds it first, and names the file.
  ExpectMessages({"The file\r\n" + File(".py3").string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it "
                  "is."});
  EXPECT_EQ(py3, test::ReadBytes(File(".py3")));
  EXPECT_EQ(nxb, test::ReadBytes(BowlersFile()));
  EXPECT_TRUE(std::filesystem::exists(FeeCodeFileName(Stem(), 4)));
}

// Every crash leaves the league's files as they were or as the change made them, never
// a mix: removing future weeks, and the reset (which compacts the journal and rebuilds
// its sanction lines).
TEST_F(FinanceResetTest, AKilledChangeLeavesTheOldMoneyOrTheNew) {
  using TState = test::LeagueFileSet;
  auto state = [&] { return test::ReadLeagueFiles(Stem()); };
  auto lay = [&](const TState& s) { test::LayLeagueFiles(Stem(), s); };
  struct Case {
    const char* name;
    std::function<int()> change;
  };
  const Case cases[] = {
      {"future weeks removed", [&] { return DeleteFutureFinance(3, Stem()); }},
      {"reset", [&] { return ResetFinanceFiles(Stem(), false, false); }},
  };
  Season({1, 4, 2}, {3, 5}, {2, 5});
  const TState season = state();
  const TTreasuryState header = Treasury();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto reset = [&] {
      lay(season);
      Treasury() = header;
      CloseFinanceFiles();
      TreasuryFiles().SummariesLoaded = false;
    };
    reset();
    ASSERT_EQ(0, c.change());
    const TState after = state();
    ASSERT_NE(season, after);
    const int kills = test::ForEachKillPoint(reset, c.change, [&](int n) {
      ASSERT_GE(RecoverLeagueChange(), 0) << "write " << n;
      messages.Reset();
      const TState now = state();
      EXPECT_TRUE(now == season || now == after) << "killed after write " << n;
    });
    EXPECT_GT(kills, 0);
  }
}

class FinanceRestartTest : public FinanceResetTest {
 protected:
  // A sanction payment to the association, a deposit, and Ann's 8.00 sanction line
  // received in week 2.
  void SanctionSeason() {
    Season({1, 2}, {}, {});
    ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    ASSERT_EQ(0, LoadWeeklySummaries());
    for (std::uint8_t type : {payment::kSanctionPayment, payment::kDeposit}) {
      TPaymentRec l;
      ClearJournalRec(l);
      l.Set(payment::Week, std::int8_t{3});
      l.Set(payment::Type, type);
      l.Set(type == payment::kDeposit ? payment::Income : payment::Payment, 500);
      l.Set(payment::Description, type == payment::kDeposit ? "Deposit" : "ABC Sanctions Payment");
      ASSERT_GT(AddJournalLine(l), 0);
    }
    TSanctionRec header, line;
    header.Clear();
    header.Set(sanction::HeaderCount, 1);
    line.Clear();
    line.Set(sanction::Num, 1);
    line.Set(sanction::BowlerID, std::int32_t{ann});
    line.Set(sanction::Code, "Nat'l");
    line.Set(sanction::Assoc, std::uint8_t{1});
    line.Set(sanction::Item, std::uint8_t{1});
    line.Set(sanction::AddType, std::uint8_t{1});
    line.Set(sanction::AmountDue, 800);
    line.Set(sanction::AmountReceived, 800);
    line.Set(sanction::Credit, std::uint8_t{2});
    line.Set(sanction::Week, std::uint8_t{2});
    line.Set(sanction::Date, kStartDay + 8);
    TBytes sn2(header.bytes.begin(), header.bytes.end());
    sn2.insert(sn2.end(), line.bytes.begin(), line.bytes.end());
    test::WriteBytes(File(".sn2"), sn2);
    TBowlerRec b = Ann();
    b.Set(bowler::SanctionChainHead, 1);
    b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    b.Set(bowler::AccountLineOwed[2], 300);
    ASSERT_EQ(0, WriteAnyBowler(ann, b));
    CloseFinanceFiles();
  }
};

TEST_F(FinanceRestartTest, ResetKeepsTheSanctionsAndRebuildsTheirJournalLines) {
  SanctionSeason();
  const TBytes sn2 = test::ReadBytes(File(".sn2"));
  ASSERT_EQ(0, ResetFinanceFiles(Stem(), false, false));
  ExpectNoMessages();
  EXPECT_EQ(sn2, test::ReadBytes(File(".sn2")));
  EXPECT_TRUE(std::filesystem::exists(FeeCodeFileName(Stem(), 1)));
  EXPECT_FALSE(std::filesystem::exists(FeeCodeFileName(Stem(), 2)));
  EXPECT_FALSE(std::filesystem::exists(File(".py3")));
  ASSERT_EQ(2, Count(treasury::JournalCount));
  EXPECT_EQ(0, Count(treasury::BowlerTransactionCount));
  ASSERT_EQ(0, OpenJournalFiles(Stem()));
  TPaymentRec first, second;
  ReadPaymentJournal(first, 1);
  ReadPaymentJournal(second, 2);
  EXPECT_EQ("ABC Sanctions Payment", first.Get(payment::Description));
  EXPECT_EQ(-500, first.Get(payment::BankBalance));
  EXPECT_EQ("Sanction Fees Collected.", second.Get(payment::Description));
  EXPECT_EQ(800, second.Get(payment::Income));
  EXPECT_EQ(2, second.Get(payment::Week));
  const TBowlerRec b = Ann();
  EXPECT_EQ(0, b.Get(bowler::FeeChainHead));
  EXPECT_EQ(0, b.Get(bowler::AccountLineOwed[2]));
  EXPECT_EQ(1, b.Get(bowler::SanctionChainHead));
  EXPECT_EQ(1, b.Get(bowler::SanctionFlags[0]));
}

// The erased files' counts go with them: the next transaction and fine are number 1, and
// the money files reopen whole.
TEST_F(FinanceResetTest, AfterAResetTheMoneyStartsAgainAtRecordOne) {
  Season({1, 2, 3}, {1, 2}, {});
  ASSERT_EQ(0, ResetFinanceFiles(Stem(), false, false));
  for (At<std::int32_t> f :
       {treasury::BowlerTransactionCount, treasury::TeamTransactionCount, treasury::FineCount})
    EXPECT_EQ(0, Count(f)) << f.off;
  ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  TBowlerPayRec t;
  ClearBowlerTransaction(t);
  t.Set(bowler_pay::BowlerID, ann);
  t.Set(bowler_pay::Week, std::uint16_t{1});
  EXPECT_EQ(1, AppendBowlerTransaction(t, 0));
  TFineRec f;
  ClearFineRec(f);
  f.Set(fine::Who, std::int32_t{ann});
  f.Set(fine::Amount, 25);
  EXPECT_EQ(1, WriteFineRec(f, 0));
  CloseFinanceFiles();
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  EXPECT_TRUE(MoneyFilesWhole(Stem()));
  ExpectNoMessages();
}

TEST_F(FinanceRestartTest, ResetWithSanctionsErasesThemToo) {
  SanctionSeason();
  ASSERT_EQ(0, ResetFinanceFiles(Stem(), true, true));
  ExpectNoMessages();
  EXPECT_FALSE(std::filesystem::exists(File(".sn2")));
  EXPECT_EQ(0, Count(treasury::JournalCount));
  const TBowlerRec b = Ann();
  EXPECT_EQ(0, b.Get(bowler::SanctionChainHead));
  EXPECT_EQ(0, b.Get(bowler::SanctionFlags[0]));
  EXPECT_EQ(0, b.Get(bowler::FeeChainHead));
}

}  // namespace
}  // namespace nrx
