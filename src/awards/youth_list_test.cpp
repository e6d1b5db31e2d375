#include "awards/youth_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "awards/awards_state.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/award_run_fixture.h"

namespace nrx {
namespace {

class YouthListTest : public test::AwardRunTest {
 protected:
  void SetUp() override {
    AwardRunTest::SetUp();
    AwardWorkTable() = TAwardWorkTable{};
    // Tournament 1 qualifies in weeks 5 and 6, tournament 2 in weeks 20 and 21.
    const std::array<std::uint8_t, 4> weeks = {5, 6, 20, 21};
    for (std::size_t i = 0; i < 4; ++i) Rules().Set(rules::YouthQualifyingWeeks[i], weeks[i]);
  }
  void TearDown() override {
    AwardWorkTable() = TAwardWorkTable{};
    AwardRunTest::TearDown();
  }

  struct TChild {
    std::int16_t id;
    std::uint8_t sex = 4;
    std::uint8_t age = 14;
    std::array<std::int16_t, 4> series{};  // t1 w1, t1 w2, t2 w1, t2 w2
    std::uint8_t flags = 0;
    std::array<std::int16_t, 2> handicap{};
  };
  // Appends a list entry as the run does and computes it.
  static void Add(const TChild& c) {
    TAwardWorkTable& t = AwardWorkTable();
    TAwardWorkEntry& e = t.Entries[static_cast<std::size_t>(++t.Count)];
    e = TAwardWorkEntry{};
    e.BowlerID = c.id;
    e.SexClass = c.sex;
    e.Age = c.age;
    e.Series = c.series;
    e.YouthFlags = c.flags;
    e.Handicap = c.handicap;
    ComputeYouthEntry(c.id);
  }
  static const TAwardWorkEntry& Of(std::int16_t id) {
    for (int n = 1; n <= YouthListCount(); ++n)
      if (YouthEntry(n).BowlerID == id) return YouthEntry(n);
    ADD_FAILURE() << "no entry for " << id;
    return YouthEntry(0);
  }
  static int Counted(int ruleCell, ArrayAt<std::uint8_t> field) {
    return Rules().Get(field[static_cast<std::size_t>(ruleCell)]);
  }
};

TEST_F(YouthListTest, TheFirstQualifyingWeekTakesTheAverageHandicapAndSeries) {
  B().Set(bowler::SexClass, std::uint8_t{4});
  B().Set(bowler::AgeOnAgeDate, std::uint8_t{13});
  B().Set(bowler::InBlock(0, bowler_block::Pins), std::int32_t{4800});
  B().Set(bowler::InBlock(0, bowler_block::Games), std::int32_t{40});
  const std::array<std::int16_t, 3> games = {110, 130, 125};
  for (std::size_t g = 1; g <= 3; ++g) B().Set(bowler::GameScore[g], games[g - 1]);
  // Last season's qualifying scores, left in the record.
  B().Set(bowler::YouthQualifyingSeries[1], std::int16_t{400});
  B().Set(bowler::YouthQualifyingSeries[2], std::int16_t{410});
  B().Set(bowler::YouthFlags, std::uint8_t{0x01});
  TakeYouthQualifying(B());

  EXPECT_EQ(120, B().Get(bowler::YouthAverage[0]));
  EXPECT_EQ(216, B().Get(bowler::YouthHandicap[0]));  // 3 x 80 x 90 / 100
  EXPECT_EQ(365, B().Get(bowler::YouthQualifyingSeries[0]));
  EXPECT_EQ(130, B().Get(bowler::YouthQualifyingGames[1]));
  EXPECT_EQ(0, B().Get(bowler::YouthQualifyingSeries[1]));
  EXPECT_EQ(0, B().Get(bowler::YouthQualifyingSeries[2]));
  ASSERT_EQ(1, YouthListCount());
  const TAwardWorkEntry& e = YouthEntry(1);
  EXPECT_EQ(3, e.Division[0]);  // a girl of 13 in the handicap division
  EXPECT_EQ((7 - 3) * 2000 + 365 + 216, e.SortKey[0]);
}

TEST_F(YouthListTest, APreBowledWeekDoesNotQualifyWhereTheLeagueSaysSo) {
  Rules().Set(rules::PrintBlack, std::uint8_t{0x80});
  B().Set(bowler::IsPrebowlEntry, std::uint8_t{1});
  B().Set(bowler::GameScore[1], std::int16_t{150});
  TakeYouthQualifying(B());
  EXPECT_EQ(0, B().Get(bowler::YouthQualifyingSeries[0]));
  EXPECT_EQ(0, B().Get(bowler::YouthQualifyingGames[0]));
}

TEST_F(YouthListTest, DivisionsByAgeSexAndTheHandicapChoice) {
  Add({.id = 1, .sex = 4, .age = 11, .series = {300, 0, 0, 0}, .handicap = {200, 0}});
  Add({.id = 2, .sex = 3, .age = 14, .series = {500, 0, 0, 0}, .handicap = {150, 0}});
  const TAwardWorkEntry& girl = Of(1);
  EXPECT_EQ(1, girl.Division[0]);
  EXPECT_EQ(0x03, girl.YouthFlags & 0x03);  // always handicapped
  EXPECT_EQ(6 * 2000 + 300 + 200, girl.SortKey[0]);
  const TAwardWorkEntry& boy = Of(2);
  EXPECT_EQ(6, boy.Division[0]);
  EXPECT_EQ(1 * 2000 + 500, boy.SortKey[0]);  // scratch: no handicap
}

TEST_F(YouthListTest, EqualWeeksCountTheSecondAndAScoreStaysInItsDivision) {
  Add({.id = 1, .series = {400, 400, 0, 0}});
  EXPECT_EQ(2, Of(1).CountingWeek[0]);
  Add({.id = 2, .age = 10, .series = {1900, 0, 0, 0}, .handicap = {300, 0}});
  EXPECT_EQ(1, 7 - Of(2).SortKey[0] / 2000);
}

TEST_F(YouthListTest, QualifiersByTheRatioAndTheRoundingRule) {
  struct Case {
    int ranked;
    std::uint8_t rule;
    int qualifiers;
  };
  const Case cases[] = {{7, 0, 2}, {7, 1, 1}, {7, 2, 1}, {8, 2, 2}, {3, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    SetUp();
    Rules().Set(rules::YouthQualifyRounding, c.rule);
    for (int i = 1; i <= c.ranked; ++i)
      Add({.id = static_cast<std::int16_t>(i),
           .series = {static_cast<std::int16_t>(400 + i), 0, 0, 0}});
    RankYouthList(1);
    // Girls of 14 without the handicap bit: division 5.
    EXPECT_EQ(c.ranked, Counted(4, rules::YouthRanked)) << c.ranked << " rule " << int{c.rule};
    EXPECT_EQ(c.qualifiers, Counted(4, rules::YouthQualifiers))
        << c.ranked << " rule " << int{c.rule};
    EXPECT_EQ(5, Rules().Get(rules::YouthQualifierRatio[4]));  // 0 is stored back as 5
  }
}

TEST_F(YouthListTest, RankingMarksTheBestOfEachDivisionInOrder) {
  Rules().Set(rules::YouthQualifyRounding, std::uint8_t{0});
  Add({.id = 1, .series = {400, 0, 410, 0}});
  Add({.id = 2, .series = {500, 0, 0, 0}});
  Add({.id = 3, .series = {0, 0, 0, 0}});
  Add({.id = 4, .series = {450, 0, 480, 0}, .flags = 0x08});  // declined tournament 2
  Add({.id = 5, .series = {300, 0, 300, 0}});
  Add({.id = 6, .series = {200, 0, 200, 0}});
  Add({.id = 7, .series = {350, 0, 350, 0}});
  RankYouthList(1);
  // Seven ranked would give two; the child with no series is not ranked.
  EXPECT_EQ(6, Counted(4, rules::YouthRanked));
  EXPECT_EQ(2, Counted(4, rules::YouthQualifiers));
  EXPECT_EQ(1, Of(2).Mark[0]);
  EXPECT_EQ(2, Of(4).Mark[0]);
  EXPECT_EQ(0, Of(1).Mark[0]);
  EXPECT_EQ(3, YouthEntry(YouthListCount()).BowlerID);  // series 0 last in its division
  EXPECT_EQ(7, Awards().YouthDivisionRanks[0][4].Last);

  RankYouthList(2);
  EXPECT_EQ(5, Counted(6 + 4, rules::YouthRanked));
  EXPECT_EQ(1, Counted(6 + 4, rules::YouthDeclined));
  EXPECT_EQ(0, Of(4).Mark[1]);  // declined: counted, never marked
  EXPECT_EQ(0, Of(2).Mark[1]);  // no tournament 2 series
  EXPECT_EQ(1, Counted(6 + 4, rules::YouthQualifiers));
  EXPECT_EQ(1, Of(1).Mark[1]);  // the one qualifier passes over the child who declined
  EXPECT_EQ(0, Of(7).Mark[1]);
}

TEST_F(YouthListTest, ATournamentOneQualifierIsNotMarkedForTournamentTwo) {
  Rules().Set(rules::YouthQualifyRounding, std::uint8_t{0});
  Add({.id = 1, .series = {500, 0, 500, 0}});
  Add({.id = 2, .series = {400, 0, 400, 0}});
  RankYouthList(1);
  RankYouthList(2);
  EXPECT_EQ(1, Of(1).Mark[0]);
  EXPECT_EQ(0, Of(1).Mark[1]);
  EXPECT_EQ(1, Of(2).Mark[1]);
}

}  // namespace
}  // namespace nrx
