#include "compute/bowler_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

// Offsets written from the bowler record's layout: block k at 657 + 95k.
std::size_t BlockAt(std::size_t k, std::size_t off) {
  return 657 + 95 * k + off;
}
template <class T>
T Raw(const TBowlerRec& b, std::size_t at) {
  return b.Get(At<T>{at});
}
template <class T>
void PutRaw(TBowlerRec& b, std::size_t at, T v) {
  b.Set(At<T>{at}, v);
}

constexpr std::size_t kPins = 42, kGames = 46, kPinsWithSubs = 50, kGamesWithSubs = 54;

class BowlerPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TLeagueRules& r = OpenLeague().Rules;
    r.Clear();
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::MaxScore, std::uint16_t{300});
    r.Set(rules::NumWeeks, std::int16_t{30});
    r.Set(rules::CurrentWeek, std::int16_t{5});
    r.Set(rules::NextWeek, std::uint8_t{6});
    r.Set(rules::NewBowlerAverage, std::uint8_t{1});
    r.Set(rules::VacancyScore[1], std::int16_t{140});
    r.Set(rules::CurrentSplitPart, std::uint8_t{1});
    for (auto f :
         {rules::BowlerPinsBlockIndex, rules::BowlerHighsBlockIndex, rules::BowlerPointsBlockIndex})
      r.Set(f, std::int32_t{11});
    OpenLeague().Pending.clear();
    b.Set(bowler::ID, std::int16_t{5});
    b.Set(bowler::SexClass, std::uint8_t{1});
    b.Set(bowler::FirstName, "John");
  }
  void TearDown() override {
    OpenLeague().Rules.Clear();
    OpenLeague().Pending.clear();
  }
  // This week's games in block 9 and earlier ones in part block `part`.
  void Bowled(std::size_t part, int pins, int games, int weekPins = 0, int weekGames = 0) {
    PutRaw<std::int32_t>(b, BlockAt(part, kPins), pins);
    PutRaw<std::int32_t>(b, BlockAt(part, kGames), games);
    PutRaw<std::int32_t>(b, BlockAt(9, kPins), weekPins);
    PutRaw<std::int32_t>(b, BlockAt(9, kGames), weekGames);
  }
  TLeagueRules& R() { return OpenLeague().Rules; }
  TBowlerRec b;
};

TEST_F(BowlerPartsTest, TheCurrentAverageFollowsTheLeaguesRules) {
  struct Case {
    std::string name;
    int pins, games;  // 3 of the games are this week's
    int entering, bookGames, flags2;
    int average, usesEntering, blended;
    int bookWeeks = 0;  // a signed byte
  } cases[] = {
      {"the season's average", 960, 6, 0, 0, 0, 160, 0, 0},
      {"blended toward the book games", 960, 6, 150, 9, 0x90, 156, 1, 1},
      {"blended over book and bowled games", 960, 6, 150, 9, 0x80, 154, 1, 1},
      {"the entering average until the book games", 960, 6, 150, 9, 0, 150, 1, 0},
      {"the bowled average after the book games", 1440, 9, 150, 9, 0, 160, 0, 0},
      // 99 weeks of 6 games: the pins pass 16 bits.
      {"a season beyond 65,535 pins", 108000, 600, 0, 0, 0, 180, 0, 0},
      {"the entering average for the book weeks", 960, 6, 150, 0, 0, 150, 1, 0, 10},
      {"book weeks of byte 255 are -1: none", 960, 6, 150, 0, 0, 160, 0, 0, 255},
  };
  for (const Case& c : cases) {
    SetUp();
    Bowled(1, c.pins - 540, c.games - 3, 540, 3);
    b.Set(bowler::EffectiveBookAverage, static_cast<std::int16_t>(c.entering));
    R().Set(rules::BookGames, static_cast<std::int16_t>(c.bookGames));
    R().Set(rules::LeagueFlags2, static_cast<std::uint8_t>(c.flags2));
    R().Set(rules::BookWeeks, static_cast<std::uint8_t>(c.bookWeeks));
    ComputeBowlerPartStats(b, 1, false);
    EXPECT_EQ(c.pins, Raw<std::int32_t>(b, BlockAt(12, kPins))) << c.name;
    EXPECT_EQ(c.average, Raw<std::int16_t>(b, 420)) << c.name;
    EXPECT_EQ(c.usesEntering, Raw<std::uint8_t>(b, 441)) << c.name;
    EXPECT_EQ(c.blended, Raw<std::uint8_t>(b, 1989)) << c.name;
    EXPECT_FLOAT_EQ(static_cast<float>(c.pins) / static_cast<float>(c.games), Raw<float>(b, 424))
        << c.name;
  }
}

TEST_F(BowlerPartsTest, StartAveragesVacanciesAndLimits) {
  struct Case {
    std::string name;
    std::string firstName;
    int pins, games;
    int firstNightGames, firstNight, dropGames, dropPins, minimum, entering;
    int average, dropRaised;
  } cases[] = {
      {"the first night's average for the first games", "John", 480, 3, 9, 170, 0, 0, 0, 0, 170, 0},
      {"a vacancy", "vacant", 480, 3, 0, 0, 0, 0, 0, 0, 140, 0},
      {"no games and new bowlers at the vacancy score", "John", 0, 0, 0, 0, 0, 0, 0, 0, 140, 0},
      {"the drop limit below the entering average", "John", 480, 3, 0, 0, 12, 10, 0, 180, 170, 1},
      {"the minimum average", "John", 300, 3, 0, 0, 12, 10, 120, 0, 120, 1},
      {"past the drop limit's games", "John", 1920, 12, 0, 0, 12, 10, 0, 180, 160, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    b.Set(bowler::FirstName, c.firstName);
    R().Set(rules::NewBowlerAverage, static_cast<std::uint8_t>(c.games == 0 ? 0 : 1));
    Bowled(1, c.pins, c.games);
    R().Set(rules::FirstAverageGames, static_cast<std::uint16_t>(c.firstNightGames));
    b.Set(bowler::FirstNightAverage, static_cast<std::int16_t>(c.firstNight));
    R().Set(rules::AverageDropLimitOn, static_cast<std::uint8_t>(c.dropGames > 0 ? 1 : 0));
    R().Set(rules::AverageDropLimitGames, static_cast<std::int16_t>(c.dropGames));
    R().Set(rules::AverageDropLimitPins, static_cast<std::int16_t>(c.dropPins));
    R().Set(rules::MinimumAverage, static_cast<std::int16_t>(c.minimum));
    b.Set(bowler::EffectiveBookAverage, static_cast<std::int16_t>(c.entering));
    ComputeBowlerPartStats(b, 1, false);
    EXPECT_EQ(c.average, Raw<std::int16_t>(b, 420)) << c.name;
    EXPECT_EQ(c.dropRaised, Raw<std::uint8_t>(b, 417)) << c.name;
  }
}

TEST_F(BowlerPartsTest, WinPercentageCountsBonusPoints) {
  struct Case {
    std::string name;
    int won, lost, pinsPerPoint;
    float percent;
  } cases[] = {
      {"600 won, 300 lost", 600, 300, 0, 60000.0f / 900.0f},
      // 960 pins at 100 a point: 9 bonus points, 900 hundredths.
      {"with pins bonus points", 600, 300, 100, 150000.0f / 1800.0f},
      {"no points", 0, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    Bowled(1, 960, 6);
    PutRaw<std::int32_t>(b, BlockAt(9, 0), c.won);
    PutRaw<std::int32_t>(b, BlockAt(9, 4), c.lost);
    R().Set(rules::PinsPerBonusPoint, static_cast<std::int16_t>(c.pinsPerPoint));
    ComputeBowlerPartStats(b, 1, false);
    EXPECT_FLOAT_EQ(c.percent, Raw<float>(b, 2213)) << c.name;
  }
}

TEST_F(BowlerPartsTest, PartSeasonAndReportBlocks) {
  // Part 1: 1000 pins, part 2 so far: 500, this week: 200; high games 210, 230, 190.
  const int pins[] = {0, 1000, 500};
  const int highs[] = {0, 210, 230};
  for (std::size_t k = 1; k <= 2; ++k) {
    PutRaw<std::int32_t>(b, BlockAt(k, kPins), pins[k]);
    PutRaw<std::int16_t>(b, BlockAt(k, 22), static_cast<std::int16_t>(highs[k]));
  }
  PutRaw<std::int32_t>(b, BlockAt(9, kPins), 200);
  PutRaw<std::int16_t>(b, BlockAt(9, 22), 190);
  b.Set(bowler::WeekSlot, std::uint8_t{7});
  struct Case {
    std::string name;
    bool startingPart;
    int pinsBlock, highsBlock;
    int partPins, seasonPins, reportPins, reportHigh;
  } cases[] = {
      {"season figures", false, 11, 11, 700, 1700, 1700, 230},
      {"pins and highs of the part", false, 10, 10, 700, 1700, 700, 230},
      {"a part starting this week", true, 11, 11, 500, 1500, 1500, 230},
  };
  for (const Case& c : cases) {
    R().Set(rules::BowlerPinsBlockIndex, std::int32_t{c.pinsBlock});
    R().Set(rules::BowlerHighsBlockIndex, std::int32_t{c.highsBlock});
    ComputeBowlerPartStats(b, 2, c.startingPart);
    EXPECT_EQ(c.partPins, Raw<std::int32_t>(b, BlockAt(10, kPins))) << c.name;
    EXPECT_EQ(c.seasonPins, Raw<std::int32_t>(b, BlockAt(11, kPins))) << c.name;
    EXPECT_EQ(c.reportPins, Raw<std::int32_t>(b, BlockAt(12, kPins))) << c.name;
    EXPECT_EQ(c.reportHigh, Raw<std::int16_t>(b, BlockAt(12, 22))) << c.name;
    EXPECT_EQ(7, Raw<std::uint8_t>(b, 435)) << c.name;
  }
}

TEST_F(BowlerPartsTest, StartingAPartMovesTeamsAndTotals) {
  struct Case {
    std::string name;
    char status;
    int homeTeam;
    bool closeWeek;
    int team, position, homeAfter;
    char statusAfter;
  } cases[] = {
      {"a regular keeps the team", ' ', 0, true, 2, 4, 0, ' '},
      {"a substitute loses the team", 'S', 0, false, 0, 0, 0, 'S'},
      {"a temporary substitute loses the team", 'T', 0, true, 0, 0, 0, 'S'},
      {"a loaned bowler goes home with the week", 'L', 3, true, 3, 5, 0, ' '},
      {"a loaned bowler stays until the week closes", 'L', 3, false, 2, 4, 3, 'L'},
  };
  for (const Case& c : cases) {
    SetUp();
    b.Set(bowler::TeamNumber, std::uint8_t{2});
    b.Set(bowler::RosterPosition, std::uint8_t{4});
    b.Set(bowler::Status, c.status);
    b.Set(bowler::HomeTeam, static_cast<std::uint8_t>(c.homeTeam));
    b.Set(bowler::ReturnPlace, std::uint8_t{0x85});  // place 5, a permanent substitute
    StartBowlerPart(b, 1, c.closeWeek, false);
    EXPECT_EQ(c.team, Raw<std::uint8_t>(b, 36)) << c.name;
    EXPECT_EQ(c.position, Raw<std::uint8_t>(b, 37)) << c.name;
    EXPECT_EQ(c.homeAfter, Raw<std::uint8_t>(b, 42)) << c.name;
    EXPECT_EQ(c.statusAfter, Raw<char>(b, 41)) << c.name;
  }
}

TEST_F(BowlerPartsTest, ClosingTheWeekCarriesTheTotals) {
  Bowled(1, 1000, 6, 0, 0);
  PutRaw<std::int32_t>(b, BlockAt(9, kPinsWithSubs), 450);  // substitute scores only
  PutRaw<std::int32_t>(b, BlockAt(9, kGamesWithSubs), 3);
  PutRaw<std::int16_t>(b, BlockAt(3, 22), 99);
  b.Set(bowler::AbsencesA, std::uint8_t{1});
  b.Set(bowler::WeekSlot, std::uint8_t{4});
  StartBowlerPart(b, 1, true, false);
  EXPECT_EQ(1000, Raw<std::int32_t>(b, BlockAt(0, kPins)));
  EXPECT_EQ(1000, Raw<std::int32_t>(b, BlockAt(1, kPins)));
  EXPECT_EQ(450, Raw<std::int32_t>(b, BlockAt(0, kPinsWithSubs)));
  EXPECT_EQ(0, Raw<std::int32_t>(b, BlockAt(9, kPinsWithSubs)));
  EXPECT_EQ(0, Raw<std::int16_t>(b, BlockAt(3, 22))) << "later parts start empty";
  EXPECT_EQ(2, Raw<std::uint8_t>(b, 1987)) << "a week of substitute scores is an absence";
  EXPECT_EQ(1, Raw<std::uint8_t>(b, 1988));
  EXPECT_EQ(4, Raw<std::uint8_t>(b, 2224)) << "no game bowled: the history slot stays";
}

TEST_F(BowlerPartsTest, AHeldEntryCarriesTheTotalsFromBeforeIt) {
  // 100,000 pins in 560 games before the entry; the entry's 16-bit copies wrap.
  Bowled(1, 100000, 560);
  const std::size_t entry = 2232;
  PutRaw<std::int16_t>(b, entry + 51, static_cast<std::int16_t>(100000 - 65536 * 2));
  PutRaw<std::int16_t>(b, entry + 65, 560);
  PutRaw<std::uint8_t>(b, entry + 14, 9);
  PutRaw<std::uint8_t>(b, 2231, 1);
  StartBowlerPart(b, 1, true, false);
  EXPECT_EQ(100000, Raw<std::int32_t>(b, BlockAt(0, kPins)));
  EXPECT_EQ(560, Raw<std::int32_t>(b, BlockAt(0, kGames)));
  EXPECT_EQ(9, Raw<std::uint8_t>(b, 2224)) << "the entry's history slot";
  EXPECT_EQ(0, Raw<std::uint8_t>(b, 2231));
}

}  // namespace
}  // namespace nrx
