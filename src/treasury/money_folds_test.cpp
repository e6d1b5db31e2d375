#include "treasury/money_folds.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "league/files/team_file.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

class MoneyFoldsTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    ReadTeam(1, 1);  // a new league: the team is made
    messages.Reset();
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  }

  static TTeamPayRec Team(std::int32_t n, int team, int week, std::int32_t paid,
                          std::int32_t arrears = 0, std::int32_t next = 0, bool deleted = false) {
    TTeamPayRec t;
    ClearTeamTransaction(t);
    t.Set(team_pay::Number, n);
    t.Set(team_pay::TeamNumber, static_cast<std::uint16_t>(team));
    t.Set(team_pay::Week, static_cast<std::uint8_t>(week));
    t.Set(team_pay::Paid, paid);
    t.Set(team_pay::Arrears, arrears);
    t.Set(team_pay::Next, next);
    t.Set(team_pay::Deleted, std::uint8_t{deleted ? std::uint8_t{1} : std::uint8_t{0}});
    return t;
  }
  static TBowlerPayRec Bowler(std::int32_t n, int id, int week, int teamIndex, std::int32_t paid) {
    TBowlerPayRec t;
    ClearBowlerTransaction(t);
    t.Set(bowler_pay::Number, n);
    t.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(id));
    t.Set(bowler_pay::Week, static_cast<std::uint16_t>(week));
    t.Set(bowler_pay::TeamIndex, static_cast<std::uint8_t>(teamIndex));
    t.Set(bowler_pay::Paid, paid);
    return t;
  }
  // The file of these records after a filler, and the header's count.
  template <class Rec>
  static void Store(const char* ext, At<std::int32_t> count, const std::vector<Rec>& recs) {
    TBytes b(sizeof(Rec{}.bytes), 0);
    for (const Rec& r : recs) b.insert(b.end(), r.bytes.begin(), r.bytes.end());
    CloseFinanceFiles();
    test::WriteBytes(File(ext), b);
    Treasury().Header.Set(count, static_cast<std::int32_t>(recs.size()));
  }

  std::array<TTeamWeekMoney, 101> teams{};
  std::array<TBowlerWeekMoney, 101> bowlers{};
};

TEST_F(MoneyFoldsTest, AnEmptyFileLeavesEveryRecordCleared) {
  teams[3].Paid = 5;
  bowlers[3].Paid = 5;
  EXPECT_EQ(0, FoldTeamTransactions(teams, 100, -1, -1, true));
  EXPECT_EQ(0, FoldBowlerTransactions(bowlers, 100, {}, 0, -1, 2, false, true));
  EXPECT_EQ(0, teams[3].Paid);
  EXPECT_EQ(0, bowlers[3].Paid);
  EXPECT_EQ(0, teams[3].Loaded);
}

TEST_F(MoneyFoldsTest, AChainIsCutAtADeletedTransaction) {
  Store<TTeamPayRec>(".py4", treasury::TeamTransactionCount,
                     {Team(1, 1, 1, 400, 0, 2), Team(2, 1, 2, 300, 0, 0, true)});
  TeamSides()[1].Team.Set(team::FeeChainHead, 1);
  EXPECT_EQ(1, FoldTeamTransactions(teams, 100, 1, -1, false));
  EXPECT_EQ(400, teams[1].Paid);
  EXPECT_EQ(0, teams[2].Loaded);
  TTeamPayRec first;
  ReadTeamTransaction(first, 1);
  EXPECT_EQ(0, first.Get(team_pay::Next)) << "cut on disk";
}

TEST_F(MoneyFoldsTest, ATeamWithoutAHeadGetsItsChainRebuilt) {
  Store<TTeamPayRec>(".py4", treasury::TeamTransactionCount,
                     {Team(1, 1, 1, 400), Team(2, 2, 1, 900), Team(3, 1, 3, 300)});
  TeamSides()[1].Team.Set(team::FeeChainHead, 0);
  EXPECT_EQ(3, FoldTeamTransactions(teams, 100, 1, -1, false));
  EXPECT_EQ(400, teams[1].Paid);
  EXPECT_EQ(300, teams[3].Paid);
  EXPECT_EQ(1, TeamSides()[1].Team.Get(team::FeeChainHead));
  TTeamPayRec first, third;
  ReadTeamTransaction(first, 1);
  ReadTeamTransaction(third, 3);
  EXPECT_EQ(3, first.Get(team_pay::Next));
  EXPECT_EQ(1, third.Get(team_pay::Previous));
  EXPECT_EQ(0, third.Get(team_pay::Next));
}

TEST_F(MoneyFoldsTest, BowlerTransactionsGoWhereTheirFiltersIndexThem) {
  Store<TBowlerPayRec>(".py3", treasury::BowlerTransactionCount,
                       {Bowler(1, 7, 5, 3, 500), Bowler(2, 8, 5, 4, 100)});
  struct Case {
    int teamIndex, week;
    int loaded;
  };
  const Case cases[] = {{-1, 5, 3}, {3, -1, 5}};
  for (const Case& c : cases) {
    FoldBowlerTransactions(bowlers, 100, {}, 0, c.teamIndex, c.week, false, false);
    EXPECT_EQ(500, bowlers[static_cast<std::size_t>(c.loaded)].Paid)
        << c.teamIndex << " " << c.week;
  }
  std::array<std::int16_t, 4> keys{0, 11, 12, 13};  // full of other bowlers
  EXPECT_EQ(0, FoldBowlerTransactions(bowlers, 100, keys, 3, -1, -1, true, true));
  EXPECT_EQ(0, bowlers[0].Paid);
  keys[2] = 8;
  EXPECT_EQ(2, FoldBowlerTransactions(bowlers, 100, keys, 3, -1, -1, true, true));
  EXPECT_EQ(100, bowlers[2].Paid);
  EXPECT_EQ(100, bowlers[0].Paid) << "the grand total";
}

TEST_F(MoneyFoldsTest, KeysAreFoundOrAddedAtTheFirstFreePlace) {
  std::array<std::int16_t, 4> keys{0, 5, 0, 0};
  EXPECT_EQ(1, FindOrAddKey(keys, 3, 5, false));
  EXPECT_EQ(-1, FindOrAddKey(keys, 3, 6, false));
  EXPECT_EQ(2, FindOrAddKey(keys, 3, 6, true));
  EXPECT_EQ(3, FindOrAddKey(keys, 3, 7, true));
  EXPECT_EQ(-1, FindOrAddKey(keys, 3, 8, true)) << "full";
}

TEST_F(MoneyFoldsTest, ToAWeekTheArrearsChangeIsThatWeeksOnly) {
  Store<TTeamPayRec>(".py4", treasury::TeamTransactionCount,
                     {Team(1, 2, 2, 500, 300), Team(2, 2, 4, 200, 100), Team(3, 2, 5, 900, 50)});
  EXPECT_EQ(4, FoldTeamTransactionsToWeek(teams, 100, 4, true));
  EXPECT_EQ(700, teams[2].Paid);
  EXPECT_EQ(100, teams[2].Arrears);
  EXPECT_EQ(700, teams[0].Paid);
}

// A record that does not name itself is reported once; the records after it still count.
TEST_F(MoneyFoldsTest, ADamagedRecordIsReportedAndPassedOver) {
  TTeamPayRec bad = Team(9, 1, 2, 111);
  Store<TTeamPayRec>(".py4", treasury::TeamTransactionCount,
                     {Team(1, 1, 1, 400), bad, bad, Team(4, 1, 3, 300)});
  FoldTeamTransactions(teams, 100, -1, -1, true);
  ExpectMessages({"Team transaction 2 is damaged; the totals leave it out."});
  EXPECT_EQ(300, teams[3].Paid);
  EXPECT_EQ(700, teams[0].Paid);
}

TEST_F(MoneyFoldsTest, ASidesAccountLinesGiveWhatItsBowlersOwe) {
  for (int slot : {1, 2}) {
    TBowlerRec& b = TeamSides()[1].Slots[static_cast<std::size_t>(slot)];
    b.Set(bowler::AccountLineOwed[2], 300 * slot);  // weekly fees
    b.Set(bowler::AccountLineFlag[3], std::uint8_t{1});
    b.Set(bowler::AccountLineOwed[3], 100);
    b.Set(bowler::AccountLineOwed[7], 50);  // fines
  }
  TBowlerWeekMoney r;
  ClearFinanceBowler(r);
  SumTeamBowlerAccounts(r, 1);
  EXPECT_EQ(900, r.PreviousBalance);
  EXPECT_EQ(200, r.OneTimeBalance[1]);
  EXPECT_EQ(200, r.OneTimeBalance[0]);
  EXPECT_EQ(-100, r.FineBalanceAfter);
}

}  // namespace
}  // namespace nrx
