#include "treasury/fee_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/treasury_fixture.h"

namespace nrx {
namespace {

constexpr int kR = 1, kA = 2, kV = 3;
constexpr int kCD = 6;

class FeeRulesTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    // Regular 10.00 split 6.00 + 4.00, Vacant 8.00, the child discount 1.00 off line 1
    // and 5.00 off line 2, in every week.
    for (TFeeCodeSet& set : TreasuryFiles().FeeCodesByWeek) {
      for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
      set[kR].Set(fee_code::Amount[0], 1000);
      set[kR].Set(fee_code::Amount[1], 600);
      set[kR].Set(fee_code::Amount[2], 400);
      set[kV].Set(fee_code::Amount[0], 800);
      set[kV].Set(fee_code::Amount[1], 800);
      set[kCD].Set(fee_code::Amount[1], 100);
      set[kCD].Set(fee_code::Amount[2], 500);
    }
    TBowlerRec& b = TeamSides()[1].Slots[1];
    b.Set(bowler::ID, std::int16_t{7});
    b.Set(bowler::FirstName, "Ann");
    b.Set(bowler::LastName, "Lee");
    b.Set(bowler::Status, ' ');
    for (int w = 0; w <= 30; ++w) {
      TBowlerWeekMoney& r = weeks[static_cast<std::size_t>(w)];
      ClearFinanceBowler(r);
      r.BowlerID = 7;
      if (w >= 1) {
        r.Due = 1000;
        r.Paid = 1000;
      }
    }
  }
  static void Header(At<std::uint8_t> f, int v) {
    Treasury().Header.Set(f, static_cast<std::uint8_t>(v));
  }
  static void SpecialFee(int k, std::int32_t amount, int dueWeek, bool optional) {
    const std::size_t at = treasury::BowlerFeeSlot(k - 1).off;
    Treasury().Header.Set(At<std::int32_t>{at}, amount);
    Treasury().Header.Set(At<std::uint8_t>{at + 17}, static_cast<std::uint8_t>(dueWeek));
    Treasury().Header.Set(At<std::uint8_t>{at + 18},
                          std::uint8_t{optional ? std::uint8_t{1} : std::uint8_t{0}});
  }
  int Compute(int n = 30) { return ComputeBowlerBalances(weeks, n, 1, 1); }
  const TBowlerWeekMoney& Week(int w) const { return weeks[static_cast<std::size_t>(w)]; }

  std::array<TBowlerWeekMoney, 31> weeks{};
};

TEST_F(FeeRulesTest, WhatAFeeKindCostsInAWeek) {
  Header(treasury::VacancyGraceWeeks, 2);
  TFeeCodeSet& w5 = TreasuryFiles().FeeCodesByWeek[5];
  w5[kA].Set(fee_code::Amount[0], 700);  // a total that is not the sum of its lines
  w5[kA].Set(fee_code::Amount[1], 300);
  w5[kCD].Set(fee_code::Amount[1], 900);  // a discount larger than the fee's line
  const struct {
    const char* name;
    int week, kind, discount;
    std::int32_t cents;
  } cases[] = {
      {"vacant within the grace weeks", 1, kV, -1, 0},
      {"vacant within the grace weeks, discounted", 2, kV, kCD, 0},
      {"vacant after the grace weeks", 3, kV, -1, 800},
      {"regular without discount", 3, kR, -1, 1000},
      {"regular, a code of 4 or less is no discount", 3, kR, 4, 1000},
      {"regular with the child discount", 3, kR, kCD, 500 + 0},
      {"a kind of 7 is regular", 3, 7, 0, 1000},
      {"a discount larger than the line adds nothing", 5, kR, kCD, 0 + 0},
      {"the total, not the lines, without discount", 5, kA, 0, 700},
      {"the lines, not the total, with a discount", 5, kA, 9, 300},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.cents, GetFeeAmount(c.week, c.kind, c.discount)) << c.name;
}

TEST_F(FeeRulesTest, TheNextWeeksCodesAreItsFileOrThisWeeks) {
  TFeeCodeSet set;
  for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
  set[kR].Set(fee_code::Amount[0], 1500);
  test::Bytes b(sizeof(set));
  std::memcpy(b.data(), set.data(), b.size());
  test::WriteBytes(File(".t1"), b);
  LoadFeeCodesByWeek(3);
  const auto& t = TreasuryFiles().FeeCodesByWeek;
  EXPECT_EQ(1500, t[3][kR].Get(fee_code::Amount[0]));
  EXPECT_EQ(1500, t[4][kR].Get(fee_code::Amount[0])) << "no file of week 4: week 3's codes";
  EXPECT_EQ(0, t[5][kR].Get(fee_code::Amount[0]));
  set[kR].Set(fee_code::Amount[0], 2000);
  std::memcpy(b.data(), set.data(), b.size());
  test::WriteBytes(File(".t4"), b);
  LoadFeeCodesByWeek(3);
  EXPECT_EQ(2000, t[4][kR].Get(fee_code::Amount[0]));
}

TEST_F(FeeRulesTest, TheLastWeeksFundPaysTheFinalWeeks) {
  Header(treasury::LastWeeksPrepaid, 3);
  Header(treasury::LastWeeksDueWeek, 5);
  for (int w : {5, 6, 7}) weeks[static_cast<std::size_t>(w)].LastWeeksMovement = 1000;
  TBowlerWeekMoney& w28 = weeks[28];
  w28.Paid = 0;
  w28.LastWeeksMovement = -1000;
  ASSERT_EQ(0, Compute());
  EXPECT_EQ(0, Week(4).LastWeeksRequired) << "before the prepay-by week";
  EXPECT_EQ(3000, Week(5).LastWeeksRequired);
  EXPECT_EQ(-2000, Week(5).LastWeeksShortfall);
  EXPECT_EQ(0, Week(27).LastWeeksCredit);
  EXPECT_EQ(3000, Week(27).LastWeeksToDate);
  EXPECT_EQ(2000, Week(28).LastWeeksToDate);
  EXPECT_EQ(1000, Week(28).LastWeeksCredit) << "20.00 + 10.00 - 2 x 10.00";
  EXPECT_EQ(0, Week(28).FeeBalance) << "the balance holds";
  EXPECT_EQ(28 * 1000, Week(28).PaidToDate);
  EXPECT_EQ(0, Week(28).LastWeeksShortfall);
}

TEST_F(FeeRulesTest, ADiscountCarriesIntoWeeksThatGiveNone) {
  Header(treasury::LastWeeksPrepaid, 3);
  Header(treasury::LastWeeksDueWeek, 1);
  weeks[2].DiscountCode = static_cast<std::int8_t>(kCD);
  weeks[3].DiscountCode = -1;
  ASSERT_EQ(0, Compute(3));
  EXPECT_EQ(kCD, Week(3).DiscountCode);
  EXPECT_EQ(3 * 500, Week(3).LastWeeksRequired);
  EXPECT_EQ(3 * 1000, Week(1).LastWeeksRequired);
}

TEST_F(FeeRulesTest, SpecialFeesAreChargedOnceInTheirDueWeek) {
  SpecialFee(1, 2500, 4, false);
  SpecialFee(2, 900, 0, false);
  weeks[6].OneTimePaid[1] = 1000;
  ASSERT_EQ(0, Compute(8));
  EXPECT_EQ(0, Week(3).OneTimeApplies[1]);
  EXPECT_EQ(2500, Week(4).OneTimeApplies[1]);
  EXPECT_EQ(-2500, Week(4).OneTimeBalance[1]);
  EXPECT_EQ(-2500, Week(5).OneTimeBalance[1]) << "not charged again";
  EXPECT_EQ(-1500, Week(6).OneTimeBalance[1]);
  EXPECT_EQ(-1500, Week(8).OneTimeBalance[0]) << "the arrears of the special fees";
  EXPECT_EQ(1000, Week(8).OneTimePaidToDate[1]);
  EXPECT_EQ(900, Week(1).OneTimeApplies[2]) << "due in week 0: applies from week 1";
  EXPECT_EQ(0, Week(8).OneTimeBalance[2]) << "but is never charged";
  EXPECT_EQ(2500 + 900, Week(8).OneTimeApplies[0]);
}

TEST_F(FeeRulesTest, ABowlerWhoIsNotRegularOwesOnlyWhatHeIsFlaggedFor) {
  Header(treasury::LastWeeksPrepaid, 3);
  Header(treasury::LastWeeksDueWeek, 1);
  SpecialFee(1, 2500, 2, false);
  SpecialFee(2, 700, 2, true);
  TBowlerRec& b = TeamSides()[1].Slots[1];
  b.Set(bowler::Status, 'T');
  for (TBowlerWeekMoney& r : weeks) r.Status = 'T';
  ASSERT_EQ(0, Compute(3));
  EXPECT_EQ(0, Week(3).LastWeeksRequired);
  EXPECT_EQ(0, Week(3).OneTimeApplies[1]);
  EXPECT_EQ(0, Week(3).OneTimeApplies[2]);
  // Flagged for the second fee and for the last weeks, which then hold for flagged only.
  b.Set(bowler::PaysSpecialFee[1], std::uint8_t{1});
  b.Set(bowler::PaysLastWeeksAhead, std::uint8_t{1});
  Header(treasury::LastWeeksOptional, 1);
  ASSERT_EQ(0, Compute(3));
  EXPECT_EQ(700, Week(3).OneTimeApplies[2]);
  EXPECT_EQ(-700, Week(3).OneTimeBalance[2]);
  EXPECT_EQ(3000, Week(3).LastWeeksRequired);
  EXPECT_EQ(0, Week(3).OneTimeApplies[1]);
}

TEST_F(FeeRulesTest, ComputingTwiceGivesTheSameRecords) {
  Header(treasury::LastWeeksPrepaid, 2);
  SpecialFee(3, 400, 2, false);
  weeks[9].Paid = 0;
  ASSERT_EQ(0, Compute(10));
  const auto once = weeks;
  ASSERT_EQ(0, Compute(10));
  for (int w = 0; w <= 10; ++w) {
    EXPECT_EQ(once[static_cast<std::size_t>(w)].FeeBalance, Week(w).FeeBalance) << w;
    EXPECT_EQ(once[static_cast<std::size_t>(w)].OneTimeBalance, Week(w).OneTimeBalance) << w;
    EXPECT_EQ(once[static_cast<std::size_t>(w)].PaidToDate, Week(w).PaidToDate) << w;
  }
  EXPECT_EQ(-1000, Week(10).FeeBalance);
}

}  // namespace
}  // namespace nrx
