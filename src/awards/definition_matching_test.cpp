#include "awards/definition_matching.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "awards/awards_state.h"
#include "support/award_run_fixture.h"

namespace nrx {
namespace {

struct TDef {
  std::int32_t id = 500;
  std::uint8_t kind = 0x02;  // a game definition
  std::int16_t group = 6;
  std::uint8_t basis = 1;
  std::uint8_t whichGame = 2;
  std::vector<std::int16_t> scores = {200};
  std::int16_t minGames = 0;
  std::uint8_t bookAverage = 0;
};

class DefinitionMatchingTest : public test::AwardRunTest {
 protected:
  static void Define(std::initializer_list<TDef> defs) {
    TAwardsState& s = Awards();
    s.AwardDefCount = 0;
    for (const TDef& d : defs) {
      TAwardDefRec& r = s.AwardDefs[static_cast<std::size_t>(++s.AwardDefCount)];
      r.Set(award_def::Id, d.id);
      r.Set(award_def::Kind, d.kind);
      r.Set(award_def::Group, d.group);
      r.Set(award_def::Basis, d.basis);
      r.Set(award_def::WhichGame, d.whichGame);
      for (std::size_t i = 0; i < d.scores.size(); ++i) r.Set(award_def::Scores[i], d.scores[i]);
      r.Set(award_def::MinGames, d.minGames);
      r.Set(award_def::BookAverage, d.bookAverage);
      r.Set(award_def::Sexes, std::uint8_t{0x1E});
      r.Set(award_def::Bit, std::int32_t{1} << (s.AwardDefCount - 1));
    }
  }
  // The definitions of the records made, in order.
  static std::vector<int> Found() {
    std::vector<int> ids;
    for (int i = 0; i < Awards().AwardList.Count(); ++i)
      ids.push_back(Awards().AwardList.GetAward(i)->Rec().Get(award::Kind));
    return ids;
  }
  static void Game(int g, int score) {
    B().Set(bowler::GameScore[static_cast<std::size_t>(g)], static_cast<std::int16_t>(score));
    B().Set(bowler::GameCode[static_cast<std::size_t>(g)], 'S');
  }
};

TEST_F(DefinitionMatchingTest, OnlyUserGroupsAndNoMiscellaneousDefinitionsMatch) {
  Define({{.id = 501, .group = 3},
          {.id = 502, .kind = 0x03, .group = 6},
          {.id = 503, .group = 4},
          {.id = 504, .group = 9}});
  MatchGameDefinitions(kSide, 0, 230, 150, 40, 1, 1, 1);
  EXPECT_EQ((std::vector<int>{503, 504}), Found());
}

TEST_F(DefinitionMatchingTest, AProgressiveLadderAwardsTheStepReachedOnce) {
  Define({{.id = 510, .kind = 0x12, .scores = {0, 200, 225, 250}}});
  B().Set(bowler::InBlock(0, bowler_block::HighGameAll), std::int16_t{210});
  Game(1, 230);
  Game(2, 230);
  MatchGameDefinitions(kSide, 0, 230, 150, 40, 1, 1, 1);
  MatchGameDefinitions(kSide, 0, 230, 150, 41, 1, 2, 2);
  ASSERT_EQ((std::vector<int>{510}), Found());
  EXPECT_EQ(225, B().Get(bowler::AwardValues[0]));  // the step recognised
  EXPECT_EQ(230, Awards().AwardList.GetAward(0)->Rec().Get(award::Score));
}

TEST_F(DefinitionMatchingTest, ALadderStepAtOrBelowTheHighGameBeforeTheWeekIsNotAwarded) {
  Define({{.id = 510, .kind = 0x12, .scores = {0, 200, 225, 250}}});
  B().Set(bowler::InBlock(0, bowler_block::HighGameAll), std::int16_t{226});
  MatchGameDefinitions(kSide, 0, 230, 150, 40, 1, 1, 1);
  EXPECT_TRUE(Found().empty());
}

TEST_F(DefinitionMatchingTest, ScoresInOrderRecordOnlyAGameNoEarlierGameReached) {
  Define({{.id = 520, .whichGame = 1}});
  Game(1, 210);
  Game(2, 210);
  Game(3, 215);
  for (int g = 1; g <= 3; ++g)
    MatchGameDefinitions(kSide, 0, B().Get(bowler::GameScore[static_cast<std::size_t>(g)]), 150,
                         40 + g, 1, g, g);
  ASSERT_EQ(2, Awards().AwardList.Count());
  EXPECT_EQ(210, Awards().AwardList.GetAward(0)->Rec().Get(award::Score));
  EXPECT_EQ(215, Awards().AwardList.GetAward(1)->Rec().Get(award::Score));
}

TEST_F(DefinitionMatchingTest, FewGamesNeedTheBookAverageToBeTested) {
  struct Case {
    const char* name;
    int gamesBefore;
    std::uint8_t bookAverage;
    int storedBook;
    bool found;
  };
  const Case cases[] = {
      {"no more games than the minimum", 9, 0, 150, false},
      {"more games than the minimum", 10, 0, 150, true},
      {"few games, on the book average", 9, 1, 150, true},
      {"few games, no book average", 9, 1, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Define({{.id = 530, .minGames = 9, .bookAverage = c.bookAverage}});
    B().Set(bowler::EffectiveBookAverage, static_cast<std::int16_t>(c.storedBook));
    B().Set(bowler::BookAverage, std::int16_t{150});
    MatchGameDefinitions(kSide, 0, 230, 160, c.gamesBefore, 1, 1, 1);
    EXPECT_EQ(c.found, Awards().AwardList.Count() == 1) << c.name;
  }
}

TEST_F(DefinitionMatchingTest, ASetOfThreeEqualGamesIsATriplicate) {
  Define({{.id = 540, .kind = 0x08, .scores = {150}}, {.id = 541, .kind = 0x04, .scores = {600}}});
  for (std::size_t j = 0; j < 3; ++j) B().Set(bowler::SetScores[j], std::int16_t{180});
  MatchSeriesDefinitions(kSide, 0, 540, 150, 40, 1);
  ASSERT_EQ((std::vector<int>{540}), Found());
  EXPECT_EQ(5, Awards().AwardList.GetAward(0)->Rec().Get(award::GameInSet));
  EXPECT_EQ(3, Awards().AwardDefs[1].Get(award_def::Games));
}

TEST_F(DefinitionMatchingTest, ASecondAwardOfADefinitionIsPreviouslyEarned) {
  Define({{.id = 550}});
  MatchGameDefinitions(kSide, 0, 230, 150, 40, 1, 1, 1);
  MatchGameDefinitions(kSide, 0, 240, 150, 41, 1, 2, 2);
  ASSERT_EQ(2, Awards().AwardList.Count());
  EXPECT_EQ(0, Awards().AwardList.GetAward(0)->Rec().Get(award::PreviouslyEarned));
  EXPECT_EQ(1, Awards().AwardList.GetAward(1)->Rec().Get(award::PreviouslyEarned));
}

}  // namespace
}  // namespace nrx
