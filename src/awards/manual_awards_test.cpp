#include "awards/manual_awards.h"

#include <gtest/gtest.h>

#include <array>

namespace nrx {
namespace {

constexpr std::array<std::int16_t, 6> kWeek = {150, 160, 170, 180, 190, 200};

TEST(ManualAwards, AGameOfTheSecondSetTakesThatSetsGames) {
  TAwardRec a;
  ASSERT_TRUE(SetManualAwardGame(a, 5, kWeek, 6));
  EXPECT_EQ(5, a.Get(award::GameNumber));
  EXPECT_EQ(2, a.Get(award::GameInSet));
  EXPECT_EQ(2, a.Get(award::GameSet));
  EXPECT_EQ(190, a.Get(award::Score));
  for (std::size_t g = 0; g < 3; ++g) EXPECT_EQ(kWeek[3 + g], a.Get(award::Games[g])) << g;
  ASSERT_TRUE(SetManualAwardGame(a, 2, kWeek, 6));
  EXPECT_EQ(2, a.Get(award::GameInSet));
  EXPECT_EQ(1, a.Get(award::GameSet));
  EXPECT_EQ(150, a.Get(award::Games[0]));
}

TEST(ManualAwards, GamesBeyondTheGamesPerWeekCannotBeChosen) {
  TAwardRec a;
  ASSERT_TRUE(SetManualAwardGame(a, 3, kWeek, 3));
  for (int cell : {4, 5, 6}) {
    EXPECT_FALSE(SetManualAwardGame(a, cell, kWeek, 3)) << cell;
    EXPECT_EQ(3, a.Get(award::GameNumber)) << "unchanged by cell " << cell;
  }
  ClearManualAwardGame(a);
  EXPECT_EQ(0, a.Get(award::GameNumber));
  EXPECT_EQ(0, a.Get(award::GameInSet));
  EXPECT_EQ(1, a.Get(award::GameSet));
}

TEST(ManualAwards, HandAssignedAssociationIdsStandForBuiltInKinds) {
  EXPECT_EQ(33, ManualAssociationKind(50));
  EXPECT_EQ(72, ManualAssociationKind(41));
  EXPECT_EQ(98, ManualAssociationKind(61));
  EXPECT_EQ(0, ManualAssociationKind(43));
  EXPECT_EQ(0, ManualAssociationKind(1000000101));
}

TEST(ManualAwards, ANewAwardIsAHandAssignedOneOfItsDefinition) {
  TAwardDefRec def;
  def.Set(award_def::Id, std::int32_t{1000000101});
  def.Set(award_def::Group, std::int16_t{6});
  const TAwardRec a = NewManualAward(def, 12, 4);
  EXPECT_EQ(1000000101, a.Get(award::Kind));
  EXPECT_EQ(1000000101, a.Get(award::Definition));
  EXPECT_EQ(4, a.Get(award::Week));
  EXPECT_EQ(12, a.Get(award::Bowler));
  EXPECT_EQ(6, a.Get(award::Group));
  EXPECT_EQ(1, a.Get(award::Manual));
  EXPECT_EQ(1, a.Get(award::GameInSet));
  EXPECT_EQ(0, a.Get(award::GameSet));
}

}  // namespace
}  // namespace nrx
