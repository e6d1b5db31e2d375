// The designer's choices: sizes by games, advancing counts, start games, the places paid
// kept within the last game, and what closing leaves in memory.
#include "brackets/bracket_design.h"

#include <gtest/gtest.h>

#include <vector>

namespace nrx {
namespace {

namespace def_ = bracket_def;

std::vector<int> Fields(const TBracketDef& d) {
  std::vector<int> v;
  for (std::size_t k = 0; k < 7; ++k) v.push_back(d.Get(def_::FieldSize[k]));
  return v;
}

TBracketDef Defined(int games) {
  TBracketDef d;
  ResetBracketDefinition(d, 1);
  d.Set(def_::PlacesPaid, std::uint8_t{8});
  ChangeBracketGames(d, games);
  return d;
}

TEST(BracketDesignTest, TheGamesDecideTheSizesOffered) {
  EXPECT_EQ(0, FactorDepth(1));
  EXPECT_EQ(3, FactorDepth(12));
  EXPECT_EQ(6, FactorDepth(64));
  EXPECT_EQ(2, FactorDepth(57));
  EXPECT_FALSE(IsAllowedBracketSize(57));
  EXPECT_TRUE(IsAllowedBracketSize(63));
  EXPECT_FALSE(IsAllowedBracketSize(3));
  EXPECT_EQ(8, BracketSizesForGames(3).front());
  const std::vector<int> two = BracketSizesForGames(2);
  ASSERT_EQ(40u, two.size());  // every allowed size
  EXPECT_EQ((std::vector<int>{4, 6, 8, 9, 10, 12, 14, 15, 16}),
            std::vector<int>(two.begin(), two.begin() + 9));
  EXPECT_EQ((std::vector<int>{32, 48, 64}), BracketSizesForGames(5));
  EXPECT_EQ((std::vector<int>{64}), BracketSizesForGames(6));
  EXPECT_EQ(11, StartGameChoices(2));
  EXPECT_EQ(7, StartGameChoices(6));
}

TEST(BracketDesignTest, ChangingTheGamesResetsSizeAdvancingAndPlaces) {
  const TBracketDef three = Defined(3);
  EXPECT_EQ((std::vector<int>{8, 4, 2, 1, 0, 0, 0}), Fields(three));
  EXPECT_EQ(2, three.Get(def_::PlacesPaid));  // within the last game's two
  const TBracketDef six = Defined(6);
  EXPECT_EQ((std::vector<int>{64, 32, 16, 8, 4, 2, 1}), Fields(six));
}

TEST(BracketDesignTest, AdvancingCountsDivideTheGameBefore) {
  struct TCase {
    int Size;
    std::vector<int> Game2;
  };
  const TCase cases[] = {{9, {3}}, {12, {3, 4, 6}}, {8, {2, 4}}, {6, {2, 3}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Size);
    TBracketDef d = Defined(2);
    ChangeBracketSize(d, c.Size);
    EXPECT_EQ(c.Game2, AdvancingChoices(d, 2));
    EXPECT_EQ(c.Game2.front(), d.Get(def_::FieldSize[1]));
  }
  // A later game's choice rebuilds only the games after it.
  TBracketDef d = Defined(3);
  ChangeBracketSize(d, 16);
  EXPECT_EQ((std::vector<int>{4, 8}), AdvancingChoices(d, 2));
  ChangeAdvancing(d, 2, 8);
  EXPECT_EQ((std::vector<int>{16, 8, 2, 1, 0, 0, 0}), Fields(d));
}

TEST(BracketDesignTest, TextsOfTheSetListAndTheRefusal) {
  TBracketDef d = Defined(3);
  d.Set(def_::Title, "Monday Scratch");
  d.Set(def_::Handicapped, std::uint8_t{1});
  d.Set(def_::EntryKind, std::uint8_t{2});
  EXPECT_EQ(
      (std::array<std::string, 8>{"4", "Monday Scratch", "Handicap", "3", "8", "1", "Teams", "2"}),
      BracketSetCells(d, 4));
  d.Set(def_::EntryKind, std::uint8_t{7});
  EXPECT_EQ("", BracketSetCells(d, 4)[6]);
  EXPECT_EQ("You cannot disable this bracket because there is 1 bowler registered for this bracket",
            DisableRefusalText(1));
  EXPECT_EQ(
      "You cannot disable this bracket because there are 3 bowlers registered for this bracket",
      DisableRefusalText(3));
}

TEST(BracketDesignTest, ClosingPaysThePlacesWhateverTheByes) {
  TBracketBlock block;
  ResetBracketFile(block);
  block.Def(2).Set(def_::PlacesPaid, std::uint8_t{3});
  block.Def(2).Set(def_::PlacesPaidByByes[4], std::uint8_t{1});
  SetPlacesPaidByByes(block);
  for (std::size_t b = 0; b <= 8; ++b) EXPECT_EQ(3, block.Def(2).Get(def_::PlacesPaidByByes[b]));
  EXPECT_EQ(block.Def(1).Get(def_::PlacesPaid), block.Def(1).Get(def_::PlacesPaidByByes[8]));
}

}  // namespace
}  // namespace nrx
