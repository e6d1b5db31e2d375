#include "treasury/fee_budget.h"

#include <gtest/gtest.h>

#include "support/treasury_fixture.h"
#include "treasury/fee_slots.h"

namespace nrx {
namespace {

class FeeBudget : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    TTreasuryHeader& h = Treasury().Header;
    h.Set(treasury::HighestNumWeeks, std::uint8_t{30});
    h.Set(treasury::HighestBowlersPerTeam, std::uint8_t{4});
    Rules().Set(rules::NumTeams, std::uint16_t{10});
    ResetFeeCodes(codes, 10);
    // 12.00 a week: 2.00 lineage, 1.00 prize fund, the rest general funds.
    SetFee({{0, 1200}, {1, 200}, {3, 100}, {12, 900}});
    ComputeOneTimeFeeIncome();
  }
  void SetFee(std::initializer_list<std::pair<int, std::int32_t>> lines) {
    for (const auto& [k, v] : lines) codes[1].Set(fee_code::Amount[static_cast<std::size_t>(k)], v);
  }
  static void SetSlot(BytesAt slot, std::int32_t amount, int line, bool optional) {
    TTreasuryHeader& h = Treasury().Header;
    h.Set(SlotField(slot, fee_slot::Amount), amount);
    h.Set(SlotField(slot, fee_slot::FundLine), static_cast<std::uint8_t>(line));
    h.Set(SlotField(slot, fee_slot::Optional), static_cast<std::uint8_t>(optional ? 1 : 0));
  }
  static std::int32_t Stored(int item) {
    return TreasuryFiles().Summary[0].Get(summary::Budget[static_cast<std::size_t>(item)]);
  }
  TFeeCodeSet codes{};
};

TEST_F(FeeBudget, TheSeasonsRegularFeesAndRequiredOneTimeFeesMakeTheExpectedIncome) {
  EXPECT_EQ(1'440'000, ExpectedIncome(codes, 0));  // 30 x 10 x 4 x 12.00
  EXPECT_EQ(240'000, ExpectedIncome(codes, 1));
  EXPECT_EQ("Lineage", BudgetRowLabel(3));

  struct Case {
    const char* name;
    bool teamTable;
    int line;
    bool optional;
    int expectLine;
    std::int64_t expectAdded;
  } cases[] = {
      {"optional team fee", true, 2, true, 2, 0},
      {"required team fee", true, 2, false, 2, 5000 * 10},
      {"bowler fee without a line", false, 0, false, 12, 5000 * 10 * 4},
  };
  for (const Case& c : cases) {
    SetSlot(treasury::TeamFeeSlot(0), 0, 0, true);
    SetSlot(treasury::BowlerFeeSlot(0), 0, 0, true);
    SetSlot(c.teamTable ? treasury::TeamFeeSlot(0) : treasury::BowlerFeeSlot(0), 5000, c.line,
            c.optional);
    const std::int64_t before = ExpectedIncome(codes, c.expectLine);
    ComputeOneTimeFeeIncome();
    EXPECT_EQ(c.expectAdded, ExpectedIncome(codes, c.expectLine) - before) << c.name;
    EXPECT_EQ(1'440'000 + c.expectAdded, ExpectedIncome(codes, 0)) << c.name;
  }
}

TEST_F(FeeBudget, ATypedLineOfABudgetNotStoredStoresTheComputedBudgetFirst) {
  ASSERT_FALSE(BudgetStored());
  EXPECT_EQ(120'000, BudgetCell(codes, 5, kBudgetAdjustedColumn));  // as computed
  ASSERT_EQ(0, CommitBudgetCell(codes, 5, kBudgetAdjustedColumn, 100'000));
  EXPECT_TRUE(BudgetStored());
  EXPECT_EQ(100'000, Stored(3));
  EXPECT_EQ(240'000, Stored(1));
  EXPECT_EQ(1'440'000 - 20'000, Stored(0));
  EXPECT_EQ(1'420'000, BudgetCell(codes, kBudgetTotalRow, kBudgetAdjustedColumn));
  EXPECT_EQ(1'440'000, BudgetCell(codes, kBudgetTotalRow, kBudgetExpectedColumn));
  EXPECT_EQ(1, TreasuryFiles().Summary[0].Get(summary::ChangedFlag));

  EXPECT_EQ(-1, CommitBudgetCell(codes, 4, kBudgetAdjustedColumn, -1));
  ExpectMessages({"Income must be postitive."});

  // Other income moves the stored total with it.
  ASSERT_EQ(0, CommitBudgetCell(codes, kBudgetOtherRow, kBudgetAdjustedColumn, 5'000));
  EXPECT_EQ(5'000, Stored(13));
  EXPECT_EQ(1'425'000, Stored(0));

  ClearStoredBudget();
  EXPECT_FALSE(BudgetStored());
  EXPECT_EQ(120'000, BudgetCell(codes, 5, kBudgetAdjustedColumn));
}

TEST_F(FeeBudget, ABudgetNoMoneyFieldCanHoldIsRefusedNotWrapped) {
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{99});
  Treasury().Header.Set(treasury::HighestBowlersPerTeam, std::uint8_t{12});
  Rules().Set(rules::NumTeams, std::uint16_t{200});
  SetFee({{0, 10000}, {12, 10000}});  // 99 x 200 x 12 x 100.00 passes 2^31 cents
  EXPECT_EQ(-1, RecomputeBudget(codes));
  EXPECT_FALSE(BudgetStored());
  EXPECT_EQ(0, Stored(0));
  ExpectMessages(
      {"The estimated budget would pass the largest amount of money the files can "
       "hold. Nothing was changed."});
}

}  // namespace
}  // namespace nrx
