#include "treasury/prize_fund.h"

#include <gtest/gtest.h>

#include <map>

#include "support/file_bytes.h"
#include "support/treasury_fixture.h"

namespace nrx {
namespace {

constexpr const char* kLimit =
    "There is not enough room to store the new prize descriptions...  The limit is 100 prizes.";

TEST(PrizeFundLayout, FieldsAtTheirOffsets) {
  TPrizeFundRec f;
  f.Set(prize_row::Description(2), "Hi");
  f.Set(prize_row::Place(2), std::int16_t{3});
  f.Set(prize_row::EachBowler(2), std::uint8_t{1});
  f.Set(prize_row::Trophies(2), std::int16_t{5});
  f.Set(prize_row::TrophyBudget(2), 0x0102);
  f.Set(prize_row::Cash(2), 0x0304);
  f.Set(prize_row::Counts(2)[14], std::int16_t{9});
  f.Set(prize_fund::Enabled[14], std::uint8_t{7});
  f.Set(prize_fund::CountTotals[0], std::int16_t{8});
  f.Set(prize_fund::TotalTrophies, std::int16_t{6});
  f.Set(prize_fund::BudgetedTrophyFund, 0x0A0B);
  const struct {
    std::size_t at;
    std::uint8_t value;
  } expect[] = {{67, 2},        {68, 'H'},    {67 + 21, 3}, {67 + 26, 1}, {67 + 27, 5},
                {67 + 29, 2},   {67 + 30, 1}, {67 + 33, 4}, {67 + 34, 3}, {67 + 37 + 28, 9},
                {6700 + 14, 7}, {6715, 8},    {6745, 6},    {6767, 0x0B}, {6768, 0x0A}};
  for (const auto& e : expect) EXPECT_EQ(e.value, f.bytes[e.at]) << "+" << e.at;
}

// Denomination index -> count.
using TCounts = std::map<int, int>;

TCounts Counts(const TPrizeFundRec& f, int row) {
  TCounts c;
  for (int j = 0; j < kDenominations; ++j)
    if (int n = f.Get(prize_row::Counts(row)[static_cast<std::size_t>(j)])) c[j] = n;
  return c;
}

TEST(PrizeCashSplit, BillsAndCoinsShareThePrizeAsEvenlyAsTheDividingUnitAllows) {
  struct Case {
    const char* name;
    std::int32_t cents;
    bool individual;
    int divideAt;
    int disabled;  // a denomination switched off, -1 none
    TCounts expect;
  } cases[] = {
      {"$103 for a team of four at $1", 10300, false, 5, -1, {{8, 4}, {6, 4}, {5, 3}}},
      {"19.99 individual at 1c",
       1999,
       true,
       0,
       -1,
       {{7, 1}, {6, 1}, {5, 4}, {4, 1}, {3, 1}, {2, 2}, {0, 4}}},
      {"103.37 team at $1", 10337, false, 5, -1, {{8, 4}, {6, 4}, {5, 3}, {3, 1}, {2, 1}, {0, 2}}},
      {"103.37 team at $1 without $5",
       10337,
       false,
       5,
       6,
       {{8, 4}, {5, 23}, {3, 1}, {2, 1}, {0, 2}}},
      {"nothing", 0, false, 5, -1, {}},
  };
  for (const Case& c : cases) {
    TPrizeFundRec f;
    InitPrizeFund(f);
    if (c.disabled >= 0)
      f.Set(prize_fund::Enabled[static_cast<std::size_t>(c.disabled)], std::uint8_t{0});
    f.Set(prize_row::Cash(1), c.cents);
    f.Set(prize_row::Individual(1), std::uint8_t{c.individual ? std::uint8_t{1} : std::uint8_t{0}});
    EXPECT_TRUE(SplitPrizeCash(f, 1, 4, c.divideAt)) << c.name;
    EXPECT_EQ(c.expect, Counts(f, 1)) << c.name;
    std::int64_t sum = 0;
    for (const auto& [j, n] : Counts(f, 1)) sum += std::int64_t{n} * DenominationCents(j);
    EXPECT_EQ(c.cents, sum) << c.name;
  }
}

TEST(PrizeCashSplit, ACountBeyondSixteenBitsIsRefusedNotWrapped) {
  TPrizeFundRec f;
  InitPrizeFund(f);
  for (int j = 1; j <= 10; ++j)
    f.Set(prize_fund::Enabled[static_cast<std::size_t>(j)], std::uint8_t{0});
  f.Set(prize_row::Cash(1), 5'000'000);  // $50,000 in dollar bills and pennies only
  f.Set(prize_row::Individual(1), std::uint8_t{1});
  EXPECT_FALSE(SplitPrizeCash(f, 1, 4, 0));
  EXPECT_TRUE(Counts(f, 1).empty());
}

// "Name:places" of every used row.
std::vector<std::string> Rows(const TPrizeFundRec& f) {
  std::vector<std::string> rows;
  for (int r = 1; r < FirstFreePrizeRow(f); ++r)
    rows.push_back(f.Get(prize_row::Description(r)) + ":" +
                   std::to_string(f.Get(prize_row::Place(r))));
  return rows;
}

bool EmptyAfterList(const TPrizeFundRec& f) {
  for (int r = FirstFreePrizeRow(f); r <= kPrizeRows; ++r)
    for (std::size_t b = 0; b < kPrizeRowSize; ++b)
      if (f.bytes[prize_row::Off(r) + b] != 0) return false;
  return true;
}

class PrizeList : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    InitPrizeFund(f);
  }
  TPrizeFundRec f;
  const std::string q = kFollowingPlace;
};

TEST_F(PrizeList, PrizesTakeOneRowPerPlaceAndKeepTheListContiguous) {
  ASSERT_TRUE(AddPrize(f, "High Game", 3));
  ASSERT_TRUE(AddPrize(f, "Series", 2));
  ASSERT_TRUE(AddPrize(f, "Team", 1));
  EXPECT_EQ(
      (std::vector<std::string>{"High Game:1", q + ":2", q + ":3", "Series:1", q + ":2", "Team:1"}),
      Rows(f));
  EXPECT_EQ(4, PrizeFirstRow(f, 5));
  EXPECT_EQ(2, PrizePlaces(f, 4));

  int cursor = 2;  // on the first prize's second place
  ASSERT_TRUE(ChangePrize(f, cursor, "High Games", 5, 3));
  EXPECT_EQ((std::vector<std::string>{"High Games:1", q + ":2", q + ":3", q + ":4", q + ":5",
                                      "Series:1", q + ":2", "Team:1"}),
            Rows(f));

  cursor = 6;
  ASSERT_TRUE(ChangePrize(f, cursor, "", 1, 2));
  EXPECT_EQ((std::vector<std::string>{"High Games:1", q + ":2", q + ":3", q + ":4", q + ":5",
                                      "Series:1", "Team:1"}),
            Rows(f));

  cursor = 6;
  DeletePrize(f, cursor);
  EXPECT_EQ(
      (std::vector<std::string>{"High Games:1", q + ":2", q + ":3", q + ":4", q + ":5", "Team:1"}),
      Rows(f));
  EXPECT_TRUE(EmptyAfterList(f));

  cursor = 7;  // an empty row: nothing to change
  EXPECT_FALSE(ChangePrize(f, cursor, "Nameless", 2, 0));
  EXPECT_EQ(6, FirstFreePrizeRow(f) - 1);

  cursor = 6;  // the last prize: the cursor goes to the new last row
  DeletePrize(f, cursor);
  EXPECT_EQ(5, cursor);
  cursor = 3;
  DeletePrize(f, cursor);
  EXPECT_TRUE(Rows(f).empty());
  EXPECT_EQ(1, cursor);
  EXPECT_TRUE(EmptyAfterList(f));
  ExpectNoMessages();
}

TEST_F(PrizeList, NoChangeLetsTheListPassOneHundredRows) {
  for (int i = 0; i < 49; ++i) ASSERT_TRUE(AddPrize(f, "P", 2));
  EXPECT_EQ(99, FirstFreePrizeRow(f));
  EXPECT_FALSE(AddPrize(f, "Three", 3));
  ExpectMessages({kLimit});
  EXPECT_TRUE(AddPrize(f, "Two", 2));
  EXPECT_EQ(101, FirstFreePrizeRow(f));
  EXPECT_FALSE(AddPrize(f, "One", 1));
  int cursor = 1;
  EXPECT_FALSE(ChangePrize(f, cursor, "", 3, 2));
  ExpectMessages({kLimit, kLimit});
  EXPECT_EQ(2, PrizePlaces(f, 1));
  EXPECT_EQ(101, FirstFreePrizeRow(f));
}

TEST_F(PrizeList, IndividualTrophiesExcludeTheOthersAndCountOnlyWithABudget) {
  struct Step {
    TTrophy flag;
    bool on;
    const char* expectFlags;  // I S T B
    int budget;
    int trophies;
  } steps[] = {
      {TTrophy::Sponsor, true, "0100", 0, 0},       {TTrophy::Team, true, "0110", 1000, 2},
      {TTrophy::Individual, true, "1000", 1000, 1}, {TTrophy::Sponsor, true, "0100", 1000, 1},
      {TTrophy::EachBowler, true, "0101", 1000, 5}, {TTrophy::EachBowler, true, "0101", 0, 0},
  };
  ASSERT_TRUE(AddPrize(f, "P", 1));
  for (const Step& s : steps) {
    f.Set(prize_row::TrophyBudget(1), s.budget);
    SetTrophyFlag(f, 1, s.flag, s.on, 4);
    std::string flags;
    for (auto field : {prize_row::Individual(1), prize_row::Sponsor(1), prize_row::Team(1),
                       prize_row::EachBowler(1)})
      flags += f.Get(field) ? '1' : '0';
    EXPECT_EQ(s.expectFlags, flags);
    EXPECT_EQ(s.trophies, f.Get(prize_row::Trophies(1))) << flags << " budget " << s.budget;
  }
}

TEST_F(PrizeList, ANewLeagueGetsAnEmptyPrizeFileAndKeepsWhatIsSaved) {
  const auto path = File(".pr9");
  ASSERT_FALSE(std::filesystem::exists(path));
  LoadPrizeFund();
  ASSERT_TRUE(std::filesystem::exists(path));
  const test::Bytes b = test::ReadBytes(path);
  ASSERT_EQ(7040u, b.size());
  for (int j = 0; j < kDenominations; ++j)
    EXPECT_EQ(j <= 10 ? 1 : 0, b[6700u + static_cast<std::size_t>(j)]);
  EXPECT_EQ(1, FirstFreePrizeRow(PrizeFund()));

  ASSERT_TRUE(AddPrize(PrizeFund(), "Champions", 2));
  PrizeFund().Set(prize_row::Cash(1), 10300);
  ASSERT_EQ(0, SavePrizeFund());
  InitPrizeFund(PrizeFund());
  LoadPrizeFund();
  EXPECT_EQ("Champions", PrizeFund().Get(prize_row::Description(1)));
  EXPECT_EQ(10300, PrizeFund().Get(prize_row::Cash(1)));
}

TEST_F(PrizeList, TotalsSumTheUsedRowsAgainstTheEstimates) {
  ASSERT_TRUE(AddPrize(f, "A", 2));
  f.Set(prize_row::Cash(1), 10300);
  f.Set(prize_row::Cash(2), 5000);
  f.Set(prize_row::TrophyBudget(2), 2500);
  f.Set(prize_row::Trophies(2), std::int16_t{1});
  SplitPrizeCash(f, 1, 4, 5);
  SplitPrizeCash(f, 2, 4, 5);
  ComputePrizeTotals(f, 500000, 40000);
  EXPECT_EQ(15300, f.Get(prize_fund::TotalCash));
  EXPECT_EQ(15300, f.Get(prize_fund::BudgetedPrizeFund));
  EXPECT_EQ(2500, f.Get(prize_fund::BudgetedTrophyFund));
  EXPECT_EQ(1, f.Get(prize_fund::TotalTrophies));
  EXPECT_EQ(500000, f.Get(prize_fund::EstimatedPrizeFund));
  EXPECT_EQ(40000, f.Get(prize_fund::EstimatedTrophyFund));
  // $103 takes four $20 bills; $50 is shared as four $10 bills and ten $1 bills.
  EXPECT_EQ(4, f.Get(prize_fund::CountTotals[8]));
  EXPECT_EQ(4, f.Get(prize_fund::CountTotals[7]));
  EXPECT_EQ(3 + 10, f.Get(prize_fund::CountTotals[5]));
}

}  // namespace
}  // namespace nrx
