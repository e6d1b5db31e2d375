#include "awards/association_awards.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "compute/game_word.h"
#include "league/records/rules_derived.h"
#include "support/award_run_fixture.h"

namespace nrx {
namespace {

constexpr int kABC = 1, kWIBC = 2, kYABA = 3;

class AssociationAwardsTest : public test::AwardRunTest {};

TEST_F(AssociationAwardsTest, GamesGiveTheKindsOfTheirAssociationAndAverage) {
  struct Case {
    const char* name;
    int association;
    int score;
    int entering, current;  // the basis is the entering average below 22 games before
    int gamesBefore;
    int age;
    std::vector<int> kinds;
  };
  const Case cases[] = {
      {"300 on a 150 average", kABC, 300, 150, 150, 40, 30, {63, 68}},
      {"230 on a basis of 145", kABC, 230, 145, 145, 40, 30, {58}},
      {"230 on 140: both recognitions", kABC, 230, 140, 140, 40, 30, {57, 58}},
      {"260 on 165", kABC, 260, 165, 165, 40, 30, {59}},
      {"a senior 80 over", kABC, 230, 150, 150, 40, 55, {58, 67}},
      {"21 games before: the entering average", kABC, 205, 140, 160, 21, 30, {57}},
      {"22 games before: the current average", kABC, 205, 140, 160, 22, 30, {}},
      {"a woman's 230 on 145", kWIBC, 230, 145, 145, 40, 30, {80, 90}},
      {"WIBC 100 over", kWIBC, 250, 150, 150, 40, 30, {80, 91}},
      {"WIBC 299 on 200: 99 over", kWIBC, 299, 200, 200, 40, 30, {83, 90}},
      {"YABA 100 over and 298", kYABA, 298, 190, 190, 40, 14, {25, 26}},
  };
  for (const Case& c : cases) {
    SetUp();
    Averages(c.entering, c.current);
    B().Set(bowler::AgeNow, static_cast<std::uint8_t>(c.age));
    B().Set(bowler::WeekSlot, std::uint8_t{5});
    if (c.association == kWIBC) B().Set(bowler::SexClass, std::uint8_t{2});
    Awards().AssociationFlags[static_cast<std::size_t>(c.association)] = true;
    CheckGameAwards(kSide, 0, c.score, c.current, c.gamesBefore, 1, 1);
    EXPECT_EQ(c.kinds, Kinds()) << c.name;
  }
}

// Games judged on different averages in one night (the 21st game turns the basis from
// the entering to the current average) still list the bowler with one average.
TEST_F(AssociationAwardsTest, OneNightsAwardsCarryOneAverage) {
  for (const int association : {kABC, kWIBC}) {
    SetUp();
    SCOPED_TRACE(association);
    Averages(129, 139);
    B().Set(bowler::InBlock(0, bowler_block::Games), 20);
    if (association == kWIBC) B().Set(bowler::SexClass, std::uint8_t{2});
    Awards().AssociationFlags[static_cast<std::size_t>(association)] = true;
    CheckGameAwards(kSide, 0, 300, 135, 20, 1, 1);
    CheckGameAwards(kSide, 0, 230, 150, 22, 1, 3);
    CheckSeriesAwards(kSide, 0, 600, 139, 20, 1);
    const TAwardItems& items = Awards().AwardItems;
    ASSERT_GE(items.Count, 3);
    for (int i = 0; i < items.Count; ++i)
      EXPECT_EQ(129, items.Items[static_cast<std::size_t>(i)].Get(award_item::Average))
          << "kind " << items.Items[static_cast<std::size_t>(i)].Get(award_item::Kind);
  }
}

TEST_F(AssociationAwardsTest, SeriesGiveTheKindsOfTheirAssociationAndAverage) {
  struct Case {
    const char* name;
    int association;
    int series;
    int entering, current;
    int gamesBefore;
    std::vector<int> kinds;
  };
  const Case cases[] = {
      {"900", kABC, 900, 0, 0, 40, {66}},
      {"899", kABC, 899, 0, 0, 40, {65}},
      {"900 on 250: 150 over", kABC, 900, 250, 250, 40, {66, 70}},
      {"610 on 160, 20 games before", kABC, 610, 160, 170, 20, {60}},
      {"610, 21 games before: the current 170", kABC, 610, 160, 170, 21, {}},
      {"600 on 140: 180 over", kABC, 600, 140, 140, 40, {60, 70}},
      {"WIBC 520 on 130: 130 over", kWIBC, 520, 130, 130, 40, {85, 92}},
  };
  for (const Case& c : cases) {
    SetUp();
    Averages(c.entering, c.current);
    if (c.association == kWIBC) B().Set(bowler::SexClass, std::uint8_t{2});
    Awards().AssociationFlags[static_cast<std::size_t>(c.association)] = true;
    CheckSeriesAwards(kSide, 0, c.series, c.current, c.gamesBefore, 1);
    EXPECT_EQ(c.kinds, Kinds()) << c.name;
  }
}

// A two-game league: week rows of three words (the week marker, games 1 and 2).
class TwoGameYouthTest : public test::AwardRunTest {
 protected:
  void SetUp() override {
    AwardRunTest::SetUp();
    Rules().Set(rules::GamesPerWeek, std::uint16_t{2});
    B().Set(bowler::SexClass, std::uint8_t{3});
    B().Set(bowler::WeekSlot, std::uint8_t{3});
    // Recognised up to 280 already: only the series can earn an emblem.
    B().Set(bowler::AwardValues[0], std::int16_t{280});
    Awards().AssociationFlags[kYABA] = true;
  }
  static void Week(int row, int game1, int game2) {
    const auto at = static_cast<std::size_t>(row * 3);
    B().Set(bowler::GameHistory[at], static_cast<std::int16_t>(WeekMarker(row)));
    B().Set(bowler::GameHistory[at + 1], static_cast<std::int16_t>(MakeGameWord('S', game1)));
    B().Set(bowler::GameHistory[at + 2], static_cast<std::int16_t>(MakeGameWord('S', game2)));
  }
  static std::array<int, 3> ItemGames(int i) {
    const TAwardItem& item = Awards().AwardItems.Items[static_cast<std::size_t>(i)];
    return {item.Get(award_item::Games[0]), item.Get(award_item::Games[1]),
            item.Get(award_item::Games[2])};
  }
};

TEST_F(TwoGameYouthTest, TheSeriesSpansLastWeeksTwoGamesAndThisWeeksFirst) {
  Week(2, 150, 160);
  Week(3, 170, 90);
  YouthEmblemStep(kSide, 0, 100, 3);
  // 150 + 160 + 170 = 480: the 450 emblem.
  ASSERT_EQ((std::vector<int>{18}), Kinds());
  EXPECT_EQ((std::array<int, 3>{150, 160, 170}), ItemGames(0));
  EXPECT_EQ(480, Awards().AwardItems.Items[0].Get(award_item::Score));
}

TEST_F(TwoGameYouthTest, ThreeEqualGamesAcrossTheWeeksAreATriplicate) {
  Week(2, 150, 150);
  Week(3, 150, 90);
  YouthEmblemStep(kSide, 0, 100, 3);
  EXPECT_EQ((std::vector<int>{18, 31}), Kinds());
}

TEST_F(TwoGameYouthTest, AGameEmblemClimbsOneLevelAtATime) {
  B().Set(bowler::AwardValues[0], std::int16_t{0});
  Week(2, 0, 0);
  Week(3, 125, 150);
  YouthEmblemStep(kSide, 0, 100, 3);
  // 125 is level 3 (kind 4, the 120 emblem), 150 level 4 (kind 5); the average of 100
  // (level 4) holds the first back.
  EXPECT_EQ((std::vector<int>{5}), Kinds());
}

TEST_F(TwoGameYouthTest, AGameEmblemShowsNoGamesOfTheBowlerWorkedBefore) {
  B().Set(bowler::AwardValues[0], std::int16_t{0});
  Awards().YouthTemplate = {250, 260, 270};  // left by the bowler before
  Week(2, 0, 0);
  Week(3, 125, 150);
  YouthEmblemStep(kSide, 0, 100, 3);
  ASSERT_EQ((std::vector<int>{5}), Kinds());
  EXPECT_EQ((std::array<int, 3>{125, 150, 0}), ItemGames(0));
}

}  // namespace
}  // namespace nrx

namespace nrx {
namespace {

class BowlerAssociationsTest : public test::AwardRunTest {};

TEST_F(BowlerAssociationsTest, TheLeaguesAssociationsAndTheBowlersMemberships) {
  struct Case {
    const char* name;
    std::uint8_t sanctions;  // rules byte 846: 0x08 ABC, 0x10 WIBC, 0x20 YABA
    int sex;
    std::array<std::uint8_t, 4> member;
    char status;
    bool applies;
    std::array<bool, 5> flags;
  };
  const Case cases[] = {
      {"one association: the league's", 0x10, 1, {}, ' ', true, {false, false, true}},
      {"none", 0, 1, {1, 0, 0, 0}, ' ', false, {}},
      {"two, a WIBC member", 0x18, 2, {0, 1, 0, 0}, ' ', true, {false, false, true}},
      {"two, a man of neither", 0x18, 1, {}, ' ', true, {false, true, false}},
      {"ABC and YABA, a boy of neither", 0x28, 3, {}, ' ', true, {false, false, false, true}},
      {"ABC and WIBC, a boy of neither", 0x18, 3, {}, ' ', true, {false, true, false}},
      {"status X", 0x08, 1, {}, 'X', false, {}},
      {"no sex class", 0x08, 0, {}, ' ', false, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Rules().Set(rules::LeagueFlags1, c.sanctions);
    SetSanctionOrgFlags();
    B().Set(bowler::SexClass, static_cast<std::uint8_t>(c.sex));
    B().Set(bowler::Status, c.status);
    for (std::size_t i = 0; i < 4; ++i) B().Set(bowler::SanctionFlags[i], c.member[i]);
    EXPECT_EQ(c.applies, FindBowlerAssociations(B())) << c.name;
    EXPECT_EQ(c.flags, Awards().AssociationFlags) << c.name;
  }
}

TEST_F(BowlerAssociationsTest, AwardsBeyondTheNineHundredthOfARunAreDropped) {
  Awards().AssociationFlags[kABC] = true;
  for (int i = 0; i < 901; ++i) AddAward(kSide, 0, 71, 150, 150, 1, 1, 5, 0);
  EXPECT_EQ(900, Awards().AwardItems.Count);
  EXPECT_EQ(900, Awards().AwardList.Count());
}

}  // namespace
}  // namespace nrx
