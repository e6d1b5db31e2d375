#include "awards/award_def_edits.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "awards/award_definitions.h"
#include "awards/awards_state.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

TAwardDefRec Limits(int upper, int lower) {
  TAwardDefRec d;
  d.Set(award_def::Averages[0], static_cast<std::int16_t>(upper));
  d.Set(award_def::Averages[1], static_cast<std::int16_t>(lower));
  return d;
}

TEST(AwardDefEdits, AverageLimitsStayInOrder) {
  struct Case {
    const char* what;
    int upper, lower;
    void (*edit)(TAwardDefRec&);
    int wantUpper, wantLower;
  } cases[] = {
      {"a lower limit of 40 under 30 raises the upper", 30, 0,
       [](TAwardDefRec& d) { SetLowerAverageLimit(d, 40); }, 50, 40},
      {"a lower limit below the upper changes nothing else", 180, 0,
       [](TAwardDefRec& d) { SetLowerAverageLimit(d, 150); }, 180, 150},
      {"an upper limit left at 0 becomes the highest game", 0, 120,
       [](TAwardDefRec& d) { LeaveUpperAverageLimit(d, 300); }, 300, 120},
      {"an upper limit below the lower clears the lower", 100, 120,
       [](TAwardDefRec& d) { LeaveUpperAverageLimit(d, 300); }, 100, 0},
      {"a lower limit above the highest game is cleared", 200, 310,
       [](TAwardDefRec& d) { LeaveLowerAverageLimit(d, 300); }, 200, 0},
      {"leaving a lower limit above the upper raises the upper", 100, 150,
       [](TAwardDefRec& d) { LeaveLowerAverageLimit(d, 300); }, 160, 150},
  };
  for (const Case& c : cases) {
    TAwardDefRec d = Limits(c.upper, c.lower);
    c.edit(d);
    EXPECT_EQ(c.wantUpper, d.Get(award_def::Averages[0])) << c.what;
    EXPECT_EQ(c.wantLower, d.Get(award_def::Averages[1])) << c.what;
  }
}

TEST(AwardDefEdits, AgesAreKeptWithinAByte) {
  EXPECT_EQ(255, AgeLimit(300));
  EXPECT_EQ(0, AgeLimit(-5));
  EXPECT_EQ(18, AgeLimit(18));
}

TEST(AwardDefEdits, ProgressiveTypesClearTheUpperLimitAndTakeARange) {
  TAwardDefRec d = Limits(190, 0);
  d.Set(award_def::Basis, std::uint8_t{0});
  SetAwardType(d, 3);  // "Progressive Game"
  EXPECT_EQ(0x12, d.Get(award_def::Kind));
  EXPECT_EQ(1, d.Get(award_def::Basis));
  EXPECT_EQ(0, d.Get(award_def::Averages[0]));
  EXPECT_EQ(3, AwardTypeIndex(0x12));
  EXPECT_EQ(4, AwardTypeIndex(0x14));
  EXPECT_EQ(5, AwardTypeIndex(0x0A)) << "a triplicate bit wins";
  SetAwardType(d, 1);
  EXPECT_EQ(0x02, d.Get(award_def::Kind));
}

TEST(AwardDefEdits, ProgressiveRowsFillFromTheLeftWithoutDecreasing) {
  struct Case {
    int column, typed, stored;
  } cases[] = {
      {3, 140, 160},  // below column 2
      {2, 200, 170},  // above column 3
      {5, 155, 0},    // columns 4 and 6 are empty
      {4, 180, 180},  // the next free column
      {16, 200, 0},   // column 15 is empty
  };
  for (const Case& c : cases) {
    TAwardDefRec d;
    const int row[] = {150, 160, 170};
    for (std::size_t i = 0; i < 3; ++i)
      d.Set(award_def::Averages[i + 1], static_cast<std::int16_t>(row[i]));
    CommitProgressiveCell(d, 0, c.column, c.typed);
    EXPECT_EQ(c.stored, d.Get(award_def::Averages[static_cast<std::size_t>(c.column)]))
        << "column " << c.column << " typed " << c.typed;
  }
  TAwardDefRec d;
  CommitProgressiveCell(d, 1, 1, 210);
  EXPECT_EQ(210, d.Get(award_def::Scores[1])) << "the score row";
  EXPECT_EQ(0, d.Get(award_def::Averages[1]));
}

TEST(AwardDefEdits, PickingPinsSetsTheirBitsAndThePickedMark) {
  TAwardDefRec d;
  TogglePin(d, 7);
  TogglePin(d, 10);
  EXPECT_EQ(0x6044, d.Get(award_def::Pins));
  TogglePin(d, 7);
  EXPECT_EQ(0x4044, d.Get(award_def::Pins));
  const std::array<std::uint16_t, 11> bits = {0,      0x0080, 0x0100, 0x0200, 0x0400, 0x0800,
                                              0x1000, 0x2000, 0x0001, 0x0002, 0x0004};
  for (int pin = 1; pin <= 10; ++pin)
    EXPECT_EQ(bits[static_cast<std::size_t>(pin)], PinBit(pin)) << pin;
}

class AwardDefTableEdits : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Awards() = TAwardsState{};
    ResetAwardDefinitions();
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    PortsTest::TearDown();
  }
};

TEST_F(AwardDefTableEdits, AddingAndRemovingDefinitionsOfAGroup) {
  TAwardsState& s = Awards();
  s.AwardDefs[1].Set(award_def::Group, std::int16_t{6});  // the one definition counted
  const int first = AddAwardDefinitionTo(5);
  ASSERT_EQ(2, first);
  EXPECT_EQ(4, s.AwardDefs[2].Get(award_def::Association));
  EXPECT_EQ(2, s.AwardDefs[2].Get(award_def::Frequency));
  EXPECT_EQ(1000000002, s.AwardDefs[2].Get(award_def::Id));
  EXPECT_EQ(3, AddAwardDefinitionTo(6));
  EXPECT_EQ(3, GroupDefinitionPosition(6, 2));
  EXPECT_EQ(0, GroupDefinitionPosition(6, 3));
  EXPECT_EQ(0, AddAwardDefinitionTo(2)) << "association groups are not edited";
  DeleteAwardDefinitionAt(2);
  EXPECT_EQ(2, s.AwardDefCount);
  EXPECT_EQ(6, s.AwardDefs[2].Get(award_def::Group)) << "later definitions move down";
  ExpectNoMessages();
}

TEST_F(AwardDefTableEdits, AGroupHoldsAtMost31Definitions) {
  for (int i = 0; i < kAwardsPerGroup; ++i) ASSERT_NE(0, AddAwardDefinitionTo(7));
  EXPECT_EQ(0, AddAwardDefinitionTo(7));
  ExpectMessages({"There can only be 31 awards in a single category"});
}

TEST_F(AwardDefTableEdits, RemovingTheTablesOnlyDefinitionLeavesAnUnusedAward) {
  TAwardsState& s = Awards();
  s.AwardDefs[1].Set(award_def::Id, std::int32_t{77});
  s.AwardDefs[1].Set(award_def::Group, std::int16_t{8});
  s.NextAwardId = 90;
  DeleteAwardDefinitionAt(1);
  EXPECT_EQ(1, s.AwardDefCount);
  EXPECT_EQ(1, s.AwardDefs[1].Get(award_def::Id));
  EXPECT_EQ(1, s.AwardDefs[1].Get(award_def::Group));
  EXPECT_EQ("Unused Award", s.AwardDefs[1].Get(award_def::Description));
  EXPECT_EQ(2, s.NextAwardId);
}

}  // namespace
}  // namespace nrx
