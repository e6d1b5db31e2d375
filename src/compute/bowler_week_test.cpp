#include "compute/bowler_week.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "compute/league_work.h"
#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "support/computed_league_events.h"
#include "support/league_fixture.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using Scores = std::array<int, 6>;

void ForAllClasses(ArrayAt<std::int16_t> table, int value) {
  for (std::size_t c = 0; c < 5; ++c) Rules().Set(table[c], static_cast<std::int16_t>(value));
}

template <class T>
void SetRule(At<T> field, int value) {
  Rules().Set(field, static_cast<T>(value));
}

// A plain handicap league of 3 games a week in week 5: 90% of 200, vacancy 120, dummy
// 150, absentee 10 pins off, averages established at 21 games.
void PlainRules() {
  using namespace rules;
  Rules().Clear();
  SetRule(CurrentWeek, 5);
  SetRule(NumWeeks, 30);
  SetRule(GamesPerWeek, 3);
  SetRule(MaxScore, 300);
  ForAllClasses(HdcpPercent, 90);
  ForAllClasses(HdcpBase, 200);
  ForAllClasses(HdcpMax, 999);
  ForAllClasses(VacancyScore, 120);
  ForAllClasses(DummyScore, 150);
  ForAllClasses(AbsenteePins, 10);
  ForAllClasses(ClassStartAverage, 120);
  SetRule(HdcpScoresFromGame, 1);
  SetRule(EstablishGames, 21);
  SetRule(AverageDropLimitGames, 999);
  const int games[] = {175, 200, 225}, series[] = {550, 600, 650};
  for (std::size_t i = 0; i < 3; ++i) {
    SetRule(GameCountThresholds[i], games[i]);
    SetRule(SeriesCountThresholds[i], series[i]);
  }
}

class BowlerWeekTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Fresh();
  }

  // The plain rules and a bowler of class 1 on team 3 with a book average of 190.
  void Fresh() {
    PlainRules();
    ClearBowler(b);
    b.Set(bowler::ID, std::int16_t{7});
    b.Set(bowler::FirstName, "Carl");
    b.Set(bowler::SexClass, std::uint8_t{1});
    b.Set(bowler::TeamNumber, std::uint8_t{3});
    b.Set(bowler::Status, ' ');
    b.Set(bowler::EffectiveBookAverage, std::int16_t{190});
  }

  // The totals carried into the week.
  void Carry(int pins, int games) {
    b.Set(bowler::InBlock(0, bowler_block::Pins), pins);
    b.Set(bowler::InBlock(0, bowler_block::Games), games);
  }
  void Enter(std::string_view codes, const Scores& scores) {
    for (std::size_t g = 1; g <= 6; ++g) {
      b.Set(bowler::GameCode[g], g <= codes.size() ? codes[g - 1] : ' ');
      b.Set(bowler::GameScore[g], static_cast<std::int16_t>(scores[g - 1]));
    }
  }
  template <class T>
  int Week(At<T> field) const {
    return b.Get(bowler::InBlock(9, field));
  }
  int Average(std::size_t g) const { return b.Get(bowler::GameAverage[g]); }
  int Handicap(std::size_t g) const { return b.Get(bowler::GameHandicap[g]); }

  TBowlerRec b;
};

TEST_F(BowlerWeekTest, HandicapFromTheClassBaseAndPercentage) {
  struct Case {
    const char* name;
    int base, percent, negPercent, max;
    int flags1, flags3, firstNightScratch, week, noAverage;
    int average, expected;
  } cases[] = {
      {"90% of 220 - 181", 220, 90, 0, 999, 0, 0, 0, 5, 0, 181, 35},
      {"above the base: negative", 220, 90, 90, 999, 0, 0, 0, 5, 0, 235, -13},
      {"negative truncates toward zero", 220, 90, 90, 999, 0, 0, 0, 5, 0, 222, -1},
      {"above the base without a negative percent", 220, 90, 0, 999, 0, 0, 0, 5, 0, 235, 0},
      {"capped", 220, 90, 0, 30, 0, 0, 0, 5, 0, 181, 30},
      {"a cap of 0 is none", 220, 90, 0, 0, 0, 0, 0, 5, 0, 181, 35},
      // 0.57 x 100 and 0.29 x 100 fall just short of a whole pin in binary floating point
      {"57% of 100 pins", 300, 57, 0, 999, 0, 0, 0, 5, 0, 200, 57},
      {"29% of 100 pins", 300, 29, 0, 999, 0, 0, 0, 5, 0, 200, 29},
      {"scratch league", 220, 90, 0, 999, 0x02, 0, 0, 5, 0, 181, 0},
      {"scratch league giving handicap", 220, 90, 0, 999, 0x02, 0x1000, 0, 5, 0, 181, 35},
      {"first night scratch in week 1", 220, 90, 0, 999, 0, 0, 1, 1, 0, 181, 0},
      {"first night scratch in week 2", 220, 90, 0, 999, 0, 0, 1, 2, 0, 181, 35},
      {"no average yet", 220, 90, 0, 999, 0, 0, 0, 5, 1, 0, 0},
      {"an average of 0 that is known", 220, 90, 0, 999, 0, 0, 0, 5, 0, 0, 198},
  };
  // Class 2's entries; the other classes hold other values.
  b.Set(bowler::SexClass, std::uint8_t{2});
  ForAllClasses(rules::HdcpPercent, 50);
  ForAllClasses(rules::HdcpBase, 100);
  for (const Case& c : cases) {
    Rules().Set(rules::HdcpBase[2], static_cast<std::int16_t>(c.base));
    Rules().Set(rules::HdcpPercent[2], static_cast<std::int16_t>(c.percent));
    Rules().Set(rules::HdcpNegPercent[2], static_cast<std::int16_t>(c.negPercent));
    Rules().Set(rules::HdcpMax[2], static_cast<std::int16_t>(c.max));
    SetRule(rules::LeagueFlags1, c.flags1);
    SetRule(rules::LeagueFlags3, c.flags3);
    SetRule(rules::FirstNightScratch, c.firstNightScratch);
    SetRule(rules::CurrentWeek, c.week);
    b.Set(bowler::NoAverageYet, static_cast<std::uint8_t>(c.noAverage));
    EXPECT_EQ(c.expected, ComputeBowlerHandicap(b, static_cast<std::int16_t>(c.average))) << c.name;
  }
}

TEST_F(BowlerWeekTest, AbsenteeScore) {
  struct Case {
    const char* name;
    int average, absences, reductionOn, stepPins, stepAfter, stepMode, expected;
  } cases[] = {
      {"average less pins and percent", 180, 3, 0, 5, 2, 0, 152},
      {"progressive: 5 pins from 2 absences, 3 absences", 180, 3, 1, 5, 2, 0, 142},
      {"progressive at the first counted absence", 180, 2, 1, 5, 2, 0, 147},
      {"progressive before it counts", 180, 1, 1, 5, 2, 0, 152},
      {"fixed: the own average less the step", 180, 3, 1, 5, 2, 1, 175},
      {"fixed before it counts", 180, 1, 1, 5, 2, 1, 152},
      {"no average: the class vacancy score", 0, 0, 0, 0, 0, 0, 98},
      {"never negative", 15, 5, 1, 5, 2, 0, 0},
  };
  ForAllClasses(rules::AbsenteePercent, 10);
  for (const Case& c : cases) {
    SetRule(rules::AbsenteeReductionOn, c.reductionOn);
    SetRule(rules::AbsenteeStepPins, c.stepPins);
    SetRule(rules::AbsenteeStepAfter, c.stepAfter);
    SetRule(rules::AbsenteeStepMode, c.stepMode);
    EXPECT_EQ(c.expected, ComputeAbsenteeScore(static_cast<std::int16_t>(c.average),
                                               static_cast<std::uint8_t>(c.absences), 1))
        << c.name;
  }
}

TEST_F(BowlerWeekTest, EnteringAndBlendedAverages) {
  using Prepare = void (*)(TBowlerRec&);
  struct Case {
    const char* name;
    Prepare setup;
    int pins, games;  // carried into the week; the entering average is 190
    std::string_view codes;
    Scores scores;
    std::array<int, 3> averages;
    int mask;
  } cases[] = {
      {"book games 9, blended game by game",
       [](TBowlerRec&) {
         SetRule(rules::BookGames, 9);
         SetRule(rules::LeagueFlags2, 0x90);
       },
       1080,
       6,
       "SSS",
       {200, 200, 200},
       {183, 184, 185},
       0x0F},
      {"book games 9, blended with the carried totals",
       [](TBowlerRec&) {
         SetRule(rules::BookGames, 9);
         SetRule(rules::LeagueFlags2, 0x80);
       },
       1080,
       6,
       "SSS",
       {200, 200, 200},
       {186, 186, 186},
       0x0F},
      {"entering average until the mark, then the average at the mark",
       [](TBowlerRec&) { SetRule(rules::BookGames, 9); },
       1260,
       7,
       "SSS",
       {200, 200, 200},
       {190, 190, 184},
       0x07},
      {"own average past the mark",
       [](TBowlerRec&) { SetRule(rules::BookGames, 9); },
       1620,
       9,
       "SSS",
       {200, 200, 200},
       {180, 180, 180},
       0},
      {"a long book mark blends beyond 16 bits",
       [](TBowlerRec&) {
         SetRule(rules::BookGames, 200);
         SetRule(rules::LeagueFlags2, 0x90);
       },
       36100,
       190,
       "SSS",
       {190, 190, 190},
       {190, 190, 190},
       0x0F},
      {"book weeks, in week 3 of 3",
       [](TBowlerRec&) {
         SetRule(rules::BookWeeks, 3);
         SetRule(rules::CurrentWeek, 3);
       },
       1080,
       6,
       "SSS",
       {200, 200, 200},
       {190, 190, 190},
       0x0F},
      {"book weeks over",
       [](TBowlerRec&) {
         SetRule(rules::BookWeeks, 3);
         SetRule(rules::CurrentWeek, 4);
       },
       1080,
       6,
       "SSS",
       {200, 200, 200},
       {180, 180, 180},
       0},
      {"book weeks counted by the bowler's own weeks",
       [](TBowlerRec& rec) {
         SetRule(rules::BookWeeks, 3);
         SetRule(rules::BookMethod, 2);
         SetRule(rules::CurrentWeek, 10);
         rec.Set(bowler::WeeksBowledBefore, std::uint8_t{2});
       },
       1080,
       6,
       "SSS",
       {200, 200, 200},
       {190, 190, 190},
       0x0F},
      {"the alternate entering average preferred",
       [](TBowlerRec& rec) {
         SetRule(rules::BookGames, 9);
         SetRule(rules::BookOrEntering, 1);
         rec.Set(bowler::EffectiveAlternateAverage, std::int16_t{170});
       },
       1080,
       6,
       "SSS",
       {200, 200, 200},
       {170, 170, 170},
       0x0F},
      {"game 1's average for every game",
       [](TBowlerRec&) {
         SetRule(rules::BookGames, 9);
         SetRule(rules::LeagueFlags3, 0x4000);
       },
       1260,
       7,
       "SSS",
       {200, 200, 200},
       {190, 190, 190},
       127},
      {"drop limit: entering average less 10 pins",
       [](TBowlerRec&) {
         SetRule(rules::AverageDropLimitOn, 1);
         SetRule(rules::AverageDropLimitPins, 10);
       },
       1020,
       6,
       "SSS",
       {200, 200, 200},
       {180, 180, 180},
       0},
      {"drop limit: the minimum average",
       [](TBowlerRec&) {
         SetRule(rules::AverageDropLimitOn, 1);
         SetRule(rules::AverageDropLimitPins, 10);
         SetRule(rules::MinimumAverage, 185);
       },
       1020,
       6,
       "SSS",
       {200, 200, 200},
       {185, 185, 185},
       0},
      {"an average override for game 2",
       [](TBowlerRec& rec) { rec.Set(bowler::AverageOverride[2], std::int16_t{200}); },
       1080,
       6,
       "SSS",
       {200, 200, 200},
       {180, 200, 180},
       0},
      {"a new bowler takes the class vacancy score",
       [](TBowlerRec& rec) { rec.Set(bowler::EffectiveBookAverage, std::int16_t{0}); },
       0,
       0,
       "   ",
       {0, 0, 0},
       {120, 120, 120},
       0},
      {"a new bowler who shows zero",
       [](TBowlerRec& rec) {
         rec.Set(bowler::EffectiveBookAverage, std::int16_t{0});
         SetRule(rules::NewBowlerAverage, 1);
       },
       0,
       0,
       "   ",
       {0, 0, 0},
       {0, 0, 0},
       0},
      {"a first week uses the week's own average",
       [](TBowlerRec& rec) { rec.Set(bowler::EffectiveBookAverage, std::int16_t{0}); },
       0,
       0,
       "SSS",
       {150, 180, 210},
       {180, 180, 180},
       0},
  };
  for (const Case& c : cases) {
    Fresh();
    c.setup(b);
    Carry(c.pins, c.games);
    Enter(c.codes, c.scores);
    ProcessBowlerWeek(b);
    for (std::size_t g = 1; g <= 3; ++g) EXPECT_EQ(c.averages[g - 1], Average(g)) << c.name << g;
    EXPECT_EQ(c.averages[0], Average(0)) << c.name;
    EXPECT_EQ(c.averages[0], b.Get(bowler::CurrentGameAverage)) << c.name;
    EXPECT_EQ(c.mask, b.Get(bowler::EnteringAverageMask)) << c.name;
  }
}

TEST_F(BowlerWeekTest, NewBowlerWithoutAnAverageHasNoHandicap) {
  SetRule(rules::NewBowlerAverage, 1);
  b.Set(bowler::EffectiveBookAverage, std::int16_t{0});
  Enter("A  ", {});
  ProcessBowlerWeek(b);
  EXPECT_EQ(0, Average(1));
  EXPECT_EQ(0, Handicap(1));
  EXPECT_EQ(1, b.Get(bowler::NoAverageYet));
}

// A book average stands in for the bowler's own only under a book rule (book games or
// book weeks); a new league has neither, so its first week runs on the week's own pins,
// or the vacancy score before any are entered. The current average and handicap
// (420, 422) are the ones the next week starts from.
TEST_F(BowlerWeekTest, TheBookAverageCountsOnlyUnderABookRule) {
  enum Rule { kNoBookRule, kBookWeek1, kBookGames3, kBookGames9 };
  // Week 1: 150 160 170 (or nothing entered yet); week 2 carries those 480 pins in
  // 3 games and adds 170 a game. Every game of a case has the same average.
  struct Case {
    const char* name;
    Rule rule;
    int week;
    std::string_view codes;
    int average, handicap, current, currentHdcp;
  } cases[] = {
      {"no book rule, week 1 before scores", kNoBookRule, 1, "   ", 120, 72, 120, 72},
      {"no book rule, week 1 bowled", kNoBookRule, 1, "SSS", 160, 36, 160, 36},
      {"no book rule, week 2", kNoBookRule, 2, "SSS", 160, 36, 165, 31},
      {"book week 1, before scores", kBookWeek1, 1, "   ", 150, 45, 150, 45},
      {"book week 1 over in week 2", kBookWeek1, 2, "SSS", 160, 36, 165, 31},
      {"book games 3, week 1", kBookGames3, 1, "SSS", 150, 45, 160, 36},
      {"book games 3, week 2", kBookGames3, 2, "SSS", 160, 36, 165, 31},
      {"book games 9, week 1", kBookGames9, 1, "SSS", 150, 45, 150, 45},
      {"book games 9, week 2", kBookGames9, 2, "SSS", 150, 45, 150, 45},
  };
  for (const Case& c : cases) {
    Fresh();
    b.Set(bowler::EffectiveBookAverage, std::int16_t{150});
    switch (c.rule) {
      case kNoBookRule:  // what a new league holds
        SetRule(rules::BookMethod, 2);
        break;
      case kBookWeek1:
        SetRule(rules::BookMethod, 2);
        SetRule(rules::BookWeeks, 1);
        break;
      case kBookGames3:
        SetRule(rules::BookGames, 3);
        break;
      case kBookGames9:
        SetRule(rules::BookGames, 9);
        break;
    }
    SetRule(rules::CurrentWeek, c.week);
    SetRule(rules::NextWeek, c.week + 1);
    SetRule(rules::CurrentSplitPart, 1);
    SetRule(rules::BowlerHighsBlockIndex, 11);
    SetRule(rules::BowlerPointsBlockIndex, 11);
    SetRule(rules::BowlerPinsBlockIndex, 11);
    const int weeksBefore = c.week - 1;
    b.Set(bowler::WeekSlot, static_cast<std::uint8_t>(weeksBefore));
    b.Set(bowler::WeeksBowledBefore, static_cast<std::uint8_t>(weeksBefore));
    // One part so far: the part block holds what the week carries in.
    const int pins = 480 * weeksBefore, games = 3 * weeksBefore;
    Carry(pins, games);
    b.Set(bowler::InBlock(1, bowler_block::Pins), pins);
    b.Set(bowler::InBlock(1, bowler_block::Games), games);
    const Scores scores = c.codes == "   " ? Scores{}
                          : c.week == 1    ? Scores{150, 160, 170}
                                           : Scores{170, 170, 170};
    Enter(c.codes, scores);
    ProcessBowlerWeek(b);
    for (std::size_t g = 0; g <= 3; ++g) {
      EXPECT_EQ(c.average, Average(g)) << c.name << " game " << g;
      EXPECT_EQ(c.handicap, Handicap(g)) << c.name << " game " << g;
    }
    EXPECT_EQ(c.current, b.Get(bowler::CurrentAverage)) << c.name;
    EXPECT_EQ(c.currentHdcp, b.Get(bowler::CurrentHandicap)) << c.name;
  }
}

// The marks at which a bowler's own figures start to count.
TEST_F(BowlerWeekTest, GamesNeededBeforeAnAverageCounts) {
  using Prepare = void (*)(TBowlerRec&);
  struct Case {
    const char* name;
    Prepare setup;
    int pins, games, score;  // three games of `score`
    At<std::int16_t> field;
    int expected;
  } cases[] = {
      {"first-night average for the first 6 games",
       [](TBowlerRec& rec) {
         SetRule(rules::FirstAverageGames, 6);
         rec.Set(bowler::FirstNightAverage, std::int16_t{170});
         rec.Set(bowler::EffectiveBookAverage, std::int16_t{0});
       },
       540, 3, 200, bowler::GameAverage[3], 170},
      {"class start average for the first 6 games",
       [](TBowlerRec& rec) {
         SetRule(rules::FirstAverageGames, 6);
         SetRule(rules::FirstAverageMode, 1);
         Rules().Set(rules::ClassStartAverage[1], std::int16_t{150});
         rec.Set(bowler::EffectiveBookAverage, std::int16_t{0});
       },
       540, 3, 200, bowler::GameAverage[3], 150},
      {"the average fixed at 6 games",
       [](TBowlerRec& rec) {
         SetRule(rules::FirstAverageGames, 6);
         rec.Set(bowler::FirstNightAverage, std::int16_t{170});
         rec.Set(bowler::EffectiveBookAverage, std::int16_t{0});
       },
       540, 3, 200, bowler::BookGamesAverage, 190},
      {"own average after 6 games",
       [](TBowlerRec& rec) {
         SetRule(rules::FirstAverageGames, 6);
         rec.Set(bowler::FirstNightAverage, std::int16_t{170});
         rec.Set(bowler::EffectiveBookAverage, std::int16_t{0});
       },
       1140, 6, 200, bowler::GameAverage[1], 190},
      {"21-game average reached in game 2", [](TBowlerRec&) {}, 3420, 19, 210, bowler::Average21,
       182},
      {"21-game average before 21 games", [](TBowlerRec&) {}, 1800, 10, 200, bowler::Average21, 0},
      {"established at 21 games", [](TBowlerRec&) {}, 3420, 19, 210, bowler::EstablishedAverage,
       182},
      {"not established before 21 games", [](TBowlerRec&) {}, 1800, 10, 200,
       bowler::EstablishedAverage, 0},
      {"established as the book average", [](TBowlerRec&) { SetRule(rules::EstablishedIsBook, 1); },
       1800, 10, 200, bowler::EstablishedAverage, 190},
      {"the average before the first handicap-scored game",
       [](TBowlerRec&) { SetRule(rules::HdcpScoresFromGame, 10); }, 1440, 8, 200,
       bowler::AverageBeforeHdcpGame, 182},
      {"handicap scores count from game 10",
       [](TBowlerRec&) { SetRule(rules::HdcpScoresFromGame, 10); }, 1440, 8, 200,
       bowler::InBlock(9, bowler_block::HdcpSeries), 436},
      {"handicap scores count from game 1", [](TBowlerRec&) {}, 1440, 8, 200,
       bowler::InBlock(9, bowler_block::HdcpSeries), 654},
  };
  for (const Case& c : cases) {
    Fresh();
    c.setup(b);
    Carry(c.pins, c.games);
    Enter("SSS", {c.score, c.score, c.score});
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.expected, b.Get(c.field)) << c.name;
  }
}

TEST_F(BowlerWeekTest, SubstituteCodesTakeTheirScores) {
  struct Case {
    std::string_view codes;
    Scores entered;
    std::array<int, 3> scores, averages, handicaps;
    int pinsWithSubs, gamesWithSubs, hdcpPins, bowled;
  } cases[] = {
      // absent: average 180 less 10; vacancy: the vacancy score and its handicap; dummy:
      // the dummy score without handicap
      {"AVD", {0, 0, 0}, {170, 120, 150}, {180, 120, 180}, {18, 72, 0}, 440, 3, 530, 1},
      // injured: the score as it stands; variable vacancy: its score is its average
      {"IYS", {190, 160, 200}, {190, 160, 200}, {180, 160, 180}, {18, 36, 18}, 550, 3, 622, 2},
      {"   ", {0, 0, 0}, {0, 0, 0}, {180, 180, 180}, {18, 18, 18}, 0, 0, 0, 0},
      // a letter outside the code table (a damaged record) counts for nothing but adds
      // its handicap; the pacer adds none
      {"SQP", {190, 160, 200}, {190, 160, 200}, {180, 180, 180}, {18, 18, 18}, 190, 1, 226, 2},
  };
  for (const Case& c : cases) {
    Fresh();
    Carry(1080, 6);
    Enter(c.codes, c.entered);
    ProcessBowlerWeek(b);
    for (std::size_t g = 1; g <= 3; ++g) {
      EXPECT_EQ(c.scores[g - 1], b.Get(bowler::GameScore[g])) << c.codes << g;
      EXPECT_EQ(c.averages[g - 1], Average(g)) << c.codes << g;
      EXPECT_EQ(c.handicaps[g - 1], Handicap(g)) << c.codes << g;
    }
    EXPECT_EQ(c.pinsWithSubs, Week(bowler_block::PinsWithSubs)) << c.codes;
    EXPECT_EQ(c.gamesWithSubs, Week(bowler_block::GamesWithSubs)) << c.codes;
    EXPECT_EQ(c.hdcpPins, Week(bowler_block::HdcpPins)) << c.codes;
    EXPECT_EQ(c.bowled, b.Get(bowler::BowledStatus)) << c.codes;
  }
}

// The zero-handicap flag is a yes/no byte: the default rules store 255 for yes.
TEST_F(BowlerWeekTest, ZeroHandicapScoresKeptWhenTheFlagIsSet) {
  struct Case {
    int flag;
    int carriedPins;  // 10 games: 2200 averages 220, at or above the base of 200
    int highHdcpGame, hdcpSeries;
  } cases[] = {
      {0, 2200, 0, 0},     {1, 2200, 210, 600}, {255, 2200, 210, 600},
      {0, 1800, 228, 654}, {1, 1800, 228, 654}, {255, 1800, 228, 654},
  };
  for (const Case& c : cases) {
    Fresh();
    SetRule(rules::ZeroHdcpIncluded, c.flag);
    Carry(c.carriedPins, 10);
    Enter("SSS", {200, 210, 190});
    ProcessBowlerWeek(b);
    const std::string name =
        "flag " + std::to_string(c.flag) + ", pins " + std::to_string(c.carriedPins);
    EXPECT_EQ(c.highHdcpGame, Week(bowler_block::HighHdcpGame)) << name;
    EXPECT_EQ(c.hdcpSeries, Week(bowler_block::HdcpSeries)) << name;
    EXPECT_EQ(600, Week(bowler_block::ScratchSeries)) << name;
  }
}

TEST_F(BowlerWeekTest, ThreeHundredGamesCountedApart) {
  struct Case {
    int flags3;
    int apart, highEligible, highAll;
  } cases[] = {{0x0080, 1, 250, 300}, {0, 0, 300, 300}};
  for (const Case& c : cases) {
    SetRule(rules::LeagueFlags3, c.flags3);
    Carry(1080, 6);
    Enter("SSS", {300, 250, 200});
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.apart, Week(bowler_block::Games300Apart)) << c.flags3;
    EXPECT_EQ(c.highEligible, Week(bowler_block::HighGame)) << c.flags3;
    EXPECT_EQ(c.highAll, Week(bowler_block::HighGameAll)) << c.flags3;
    // 300 and 250 reach threshold 3, 200 threshold 2; 750 pins series threshold 3
    EXPECT_EQ(0, Week(bowler_block::GameCounters[0])) << c.flags3;
    EXPECT_EQ(1, Week(bowler_block::GameCounters[1])) << c.flags3;
    EXPECT_EQ(2, Week(bowler_block::GameCounters[2])) << c.flags3;
    EXPECT_EQ(1, Week(bowler_block::SeriesCounters[2])) << c.flags3;
  }
}

TEST_F(BowlerWeekTest, ThreeGameSets) {
  struct Case {
    const char* name;
    int flags2;
    Scores scores;
    int series, seriesAll, hdcpSeries;
    std::array<int, 2> totals;
  } cases[] = {
      {"first set better", 0x40, {200, 210, 220, 190, 190, 190}, 630, 1200, 684, {630, 570}},
      {"second set better", 0x40, {150, 150, 150, 250, 250, 250}, 750, 1200, 804, {450, 750}},
      {"sets off", 0, {200, 210, 220, 190, 190, 190}, 1200, 1200, 1308, {630, 570}},
  };
  for (const Case& c : cases) {
    Fresh();
    SetRule(rules::GamesPerWeek, 6);
    SetRule(rules::LeagueFlags2, c.flags2);
    Carry(1080, 6);  // average 180, handicap 18 a game
    Enter("SSSSSS", c.scores);
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.series, Week(bowler_block::ScratchSeries)) << c.name;
    EXPECT_EQ(c.seriesAll, Week(bowler_block::ScratchSeriesAll)) << c.name;
    EXPECT_EQ(c.hdcpSeries, Week(bowler_block::HdcpSeries)) << c.name;
    EXPECT_EQ(c.totals[0], b.Get(bowler::SetTotals[0])) << c.name;
    EXPECT_EQ(c.totals[1], b.Get(bowler::SetTotals[1])) << c.name;
    for (std::size_t i = 0; i < 6; ++i)
      EXPECT_EQ(c.scores[i], b.Get(bowler::SetScores[i])) << c.name << i;
  }
}

// Season pins pass the 16 bits of the running fields: the averages still come from the
// full totals, and the running fields keep their width.
TEST_F(BowlerWeekTest, SeasonTotalsBeyondSixteenBits) {
  struct Case {
    int pins, games;
    int average, established, storedRunning3, fullRunning3;
  } cases[] = {
      {65400, 346, 189, 189, 614, 66150},      // the week crosses 65,536 pins
      {100000, 588, 170, 170, 35214, 100750},  // 98 weeks of 6 games carried
      {1800, 10, 180, 196, 2550, 2550},
  };
  for (const Case& c : cases) {
    Fresh();
    SetRule(rules::EstablishGames, 0);  // established: the season average to date
    Carry(c.pins, c.games);
    Enter("SSS", {250, 250, 250});
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.average, Average(1)) << c.pins;
    EXPECT_EQ(c.established, b.Get(bowler::EstablishedAverage)) << c.pins;
    EXPECT_EQ(c.storedRunning3, b.Get(bowler::RunningPins[3])) << c.pins;
    EXPECT_EQ(c.fullRunning3, RunningPinsTotal(b, 3)) << c.pins;
    EXPECT_EQ(c.games + 3, RunningGamesTotal(b, 3)) << c.pins;
  }
}

TEST_F(BowlerWeekTest, GameHistoryOfTheWeek) {
  struct Case {
    const char* name;
    int slot, numWeeks, games, prebowl;
    std::size_t word;
    int slotAfter, marker;
  } cases[] = {
      {"slot 2 of a 3-game league", 2, 30, 3, 0, 8, 2, 5},
      {"a slot beyond the season is slot 1", 31, 30, 3, 0, 4, 1, 5},
      {"a slot beyond the table is slot 1", 45, 99, 6, 0, 7, 45, 5},
      {"a pre-bowl week of week 3 in week 5", 2, 30, 3, 1, 8, 2, 0x8503},
  };
  for (const Case& c : cases) {
    Fresh();
    b.Mutable(BytesAt{3213, 10})[0] = 0xAB;  // sanction data after the history
    SetRule(rules::NumWeeks, c.numWeeks);
    SetRule(rules::GamesPerWeek, c.games);
    b.Set(bowler::WeekSlot, static_cast<std::uint8_t>(c.slot));
    if (c.prebowl) {
      b.Set(bowler::IsPrebowlEntry, std::uint8_t{1});
      b.Set(At<std::uint8_t>{2234}, std::uint8_t{3});
    }
    Carry(1080, 6);
    Enter("SXA", {200, 210, 0});
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.marker, static_cast<std::uint16_t>(b.Get(bowler::GameHistory[c.word]))) << c.name;
    EXPECT_EQ(0x1000 | 200, b.Get(bowler::GameHistory[c.word + 1])) << c.name;
    EXPECT_EQ(0x0800 | 210, b.Get(bowler::GameHistory[c.word + 2])) << c.name;
    EXPECT_EQ(0x2000, b.Get(bowler::GameHistory[c.word + 3])) << c.name;
    EXPECT_EQ(c.slotAfter, b.Get(bowler::WeekSlot)) << c.name;
    EXPECT_EQ(0xAB, b.Get(At<std::uint8_t>{3213})) << c.name;
  }
}

TEST_F(BowlerWeekTest, ProMinimumScore) {
  struct Case {
    const char* first;
    int pins, high;
  } cases[] = {{"Pro", 620, 220}, {"Carl", 550, 220}};
  SetRule(rules::ProLeague, 1);
  SetRule(rules::ProMinimumScore, 200);
  for (const Case& c : cases) {
    b.Set(bowler::FirstName, c.first);
    Carry(1080, 6);
    Enter("SSS", {150, 220, 180});
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.pins, Week(bowler_block::Pins)) << c.first;
    EXPECT_EQ(c.high, Week(bowler_block::HighGame)) << c.first;
  }
}

TEST_F(BowlerWeekTest, WeekTeamAndAutomaticDivision) {
  struct Case {
    const char* name;
    char status;
    int homeTeam, method, admitted;
    int weekTeam, division;
  } cases[] = {
      {"a regular counts for the team", ' ', 0, 0, 1, 3, 9},
      {"a loaned bowler counts for the home team", 'L', 2, 0, 1, 2, 9},
      {"a temporary substitute counts for no team", 'T', 0, 0, 1, 0, 9},
      {"by book average 190", ' ', 0, 1, 0, 3, 2},
      {"by book average with admission", ' ', 0, 5, 1, 3, 2},
      {"not admitted: division 1", ' ', 0, 5, 0, 3, 1},
      {"by current average 170", ' ', 0, 2, 0, 3, 3},
      {"by age 12", ' ', 0, 3, 0, 3, 4},
      {"by age on the age date, 120", ' ', 0, 4, 0, 3, 3},
  };
  // Division 1 holds no key of these cases, so that a miss shows.
  const int ranges[] = {0, 0, 250, 300, 176, 249, 100, 175, 0, 99};
  for (const Case& c : cases) {
    Fresh();
    SetRule(rules::NumBowlerDivisions, 4);
    for (std::size_t i = 0; i < 10; ++i) SetRule(rules::DivisionRanges[i], ranges[i]);
    SetRule(rules::DivisionAdmission[5 * 2 + 1], c.admitted);
    SetRule(rules::BowlerDivisionMethod, c.method);
    b.Set(bowler::Division, std::uint8_t{9});
    b.Set(bowler::Status, c.status);
    b.Set(bowler::HomeTeam, static_cast<std::uint8_t>(c.homeTeam));
    b.Set(bowler::AgeNow, std::uint8_t{12});
    b.Set(bowler::AgeOnAgeDate, std::uint8_t{120});
    Carry(1020, 6);
    Enter("SSS", {200, 200, 200});
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.weekTeam, b.Get(bowler::WeekTeam)) << c.name;
    EXPECT_EQ(c.division, b.Get(bowler::Division)) << c.name;
  }
}

// The week's individual points survive the recompute and give the win percentage.
TEST_F(BowlerWeekTest, WinPercentage) {
  struct Case {
    int won, lost, pinsPerBonusPoint;
    float expected;
  } cases[] = {
      {600, 300, 0, 66.6667f},
      {0, 300, 0, 0.0f},
      {0, 0, 0, 0.0f},
      {600, 300, 100, 80.0f},  // 600 pins: 6 bonus points won
  };
  for (const Case& c : cases) {
    Fresh();
    SetRule(rules::BowlerPointsBlockIndex, 11);
    SetRule(rules::BowlerPinsBlockIndex, 11);
    SetRule(rules::PinsPerBonusPoint, c.pinsPerBonusPoint);
    b.Set(bowler::InBlock(9, bowler_block::PointsWon), c.won);
    b.Set(bowler::InBlock(9, bowler_block::PointsLost), c.lost);
    Carry(1080, 6);
    Enter("SSS", {200, 200, 200});
    ProcessBowlerWeek(b);
    EXPECT_EQ(c.won, Week(bowler_block::PointsWon)) << c.won << "/" << c.lost;
    EXPECT_NEAR(c.expected, b.Get(bowler::WinPercent), 0.001) << c.won << "/" << c.lost;
  }
}

TEST_F(BowlerWeekTest, EmptySlotIsLeftAlone) {
  b.Set(bowler::ID, std::int16_t{0});
  Carry(1080, 6);
  Enter("SSS", {200, 200, 200});
  const TBowlerRec before = b;
  ProcessBowlerWeek(b);
  EXPECT_EQ(before.bytes, b.bytes);
}

class BowlerWeekOnReadTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    TLeagueRules& r = Rules();
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::MaxScore, std::uint16_t{300});
    ForAllClasses(rules::VacancyScore, 120);
    ForAllClasses(rules::HdcpPercent, 90);
    ForAllClasses(rules::HdcpBase, 200);
  }
};

TEST_F(BowlerWeekOnReadTest, ReadingWithTheSwitchSetRecomputesTheWeek) {
  const std::vector<std::int16_t> ids = AddSmallLeague();
  for (bool recompute : {false, true}) {
    TeamSides().RecomputeOnRead = recompute;
    ASSERT_EQ(0, ReadBowler(1, 1, ids[0]));
    const TBowlerRec& b = SlotBowler(1, 1);
    // A new bowler: the vacancy score as the average, 90% of 200 - 120 as the handicap.
    EXPECT_EQ(recompute ? 120 : 0, b.Get(bowler::GameAverage[1])) << recompute;
    EXPECT_EQ(recompute ? 72 : 0, b.Get(bowler::GameHandicap[1])) << recompute;
    EXPECT_EQ(recompute ? 1 : 0, b.Get(bowler::WeekTeam)) << recompute;
  }
  ExpectNoMessages();
}

// Erasing the week's scores recomputes each bowler with the program's computation, so
// no week total of the erased games stays behind.
TEST_F(BowlerWeekOnReadTest, ErasingTheWeeksScoresRecomputesTheBowlersWeek) {
  test::TComputedLeagueEvents computed;
  InstallLeagueEvents(&computed);
  const std::vector<std::int16_t> ids = AddSmallLeague();
  ASSERT_EQ(0, ReadBowler(1, 1, ids[0]));
  TBowlerRec& b = SlotBowler(1, 1);
  for (std::size_t g = 1; g <= 3; ++g) {
    b.Set(bowler::GameScore[g], std::int16_t{200});
    b.Set(bowler::GameCode[g], 'S');
  }
  ProcessBowlerWeek(1, 1);
  ASSERT_EQ(0, WriteBowler(1, 1));
  const auto weekSeries = [&] {
    TBowlerRec stored;
    EXPECT_EQ(0, read_any_bowler(ids[0], stored));
    return stored.Get(bowler::InBlock(9, bowler_block::ScratchSeriesAll));
  };
  ASSERT_EQ(600, weekSeries());

  EXPECT_TRUE(EraseThisWeeksScores(true));
  EXPECT_EQ(0, weekSeries());
  InstallLeagueEvents(&events);
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
