#include "compute/prebowl_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

// Entry offsets as the pending entry's layout gives them.
constexpr std::size_t kPinsWithSubs = 4, kAbsences = 12, kWeeksBefore = 14, kWeeksAfter = 15,
                      kFirstNight = 16, kBowled = 18;
constexpr std::size_t kRunPinsSubs = 37, kRunPins = 51, kRunGames = 65, kRunPinsHdcp = 79,
                      kRunGamesSubs = 93;
std::size_t Score(int g) {
  return 17 + 2 * static_cast<std::size_t>(g);
}
std::size_t Code(int g) {
  return 30 + static_cast<std::size_t>(g);
}
std::size_t Average(int g) {
  return 105 + 2 * static_cast<std::size_t>(g);
}
std::size_t RunAt(std::size_t block, int i) {
  return block + 2 * static_cast<std::size_t>(i);
}

template <class T, class Rec>
T Raw(const Rec& r, std::size_t at) {
  return r.Get(At<T>{at});
}
template <class T, class Rec>
void PutRaw(Rec& r, std::size_t at, T v) {
  r.Set(At<T>{at}, v);
}

// Bowler block k at 657 + 95k.
std::size_t BlockAt(std::size_t k, std::size_t off) {
  return 657 + 95 * k + off;
}

class PreBowlEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TLeagueRules& r = OpenLeague().Rules;
    r.Clear();
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::MaxScore, std::uint16_t{300});
    r.Set(rules::CurrentWeek, std::int16_t{5});
    r.Set(rules::VacancyScore[1], std::int16_t{140});
    r.Set(rules::AbsenteePins[1], std::int16_t{10});
    OpenLeague().Pending.clear();
    b.Set(bowler::ID, std::int16_t{5});
    b.Set(bowler::SexClass, std::uint8_t{1});
  }
  void TearDown() override {
    OpenLeague().Rules.Clear();
    OpenLeague().Pending.clear();
  }

  // Season-start totals of the bowler (block 0).
  void Carried(int pins, int games) {
    PutRaw<std::int32_t>(b, BlockAt(0, 42), pins);
    PutRaw<std::int32_t>(b, BlockAt(0, 46), games);
    PutRaw<std::int32_t>(b, BlockAt(0, 50), pins);
    PutRaw<std::int32_t>(b, BlockAt(0, 54), games);
    PutRaw<std::int32_t>(b, BlockAt(0, 58), pins);
  }

  static TPendingEntry Entry(std::int16_t id, const std::string& codes, std::vector<int> scores) {
    TPendingEntry e;
    ClearPendingEntry(e);
    PutRaw<std::int16_t>(e, 0, id);
    PutRaw<std::uint8_t>(e, 2, 5);
    PutRaw<std::uint8_t>(e, 3, 6);
    for (int g = 1; g <= static_cast<int>(codes.size()); ++g) {
      PutRaw<std::uint8_t>(e, Code(g),
                           static_cast<std::uint8_t>(codes[static_cast<std::size_t>(g - 1)]));
      PutRaw<std::int16_t>(e, Score(g),
                           static_cast<std::int16_t>(scores[static_cast<std::size_t>(g - 1)]));
    }
    return e;
  }
  // The carried-in values of all five running totals.
  static void CarriedIn(TPendingEntry& e, int pins, int games) {
    for (std::size_t block : {kRunPinsSubs, kRunPins, kRunPinsHdcp})
      PutRaw<std::int16_t>(e, block, static_cast<std::int16_t>(pins));
    for (std::size_t block : {kRunGames, kRunGamesSubs})
      PutRaw<std::int16_t>(e, block, static_cast<std::int16_t>(games));
  }

  TBowlerRec b;
};

TEST_F(PreBowlEntryTest, GameAveragesAndSubstituteScores) {
  struct Case {
    std::string name;
    int carriedPins, carriedGames;
    std::string codes;
    std::vector<int> scores;
    std::vector<int> averages, finalScores;
    int pinsWithSubs, bowled;
  } cases[] = {
      // The carried average 180; the absent game scores 180 less 10.
      {"S, S, A", 1800, 10, "SSA", {200, 190, 0}, {180, 180, 180}, {200, 190, 170}, 560, 2},
      // No games and no entering average: the vacancy score, less 10 when absent.
      {"a bowler without games", 0, 0, "AAA", {0, 0, 0}, {140, 140, 140}, {130, 130, 130}, 390, 1},
      {"a vacancy game", 1800, 10, "SVS", {200, 0, 160}, {180, 140, 180}, {200, 140, 160}, 500, 2},
      // 99 weeks of 6 games: 108,000 pins, whose 16-bit copy wraps.
      {"a season beyond 16 bits",
       108000,
       600,
       "SSS",
       {200, 190, 150},
       {180, 180, 180},
       {200, 190, 150},
       540,
       2},
  };
  for (const Case& c : cases) {
    SetUp();
    Carried(c.carriedPins, c.carriedGames);
    TPendingEntry e = Entry(5, c.codes, c.scores);
    CarriedIn(e, c.carriedPins, c.carriedGames);
    ComputePreBowlEntry(b, 1, e);
    for (int g = 1; g <= 3; ++g) {
      const std::size_t i = static_cast<std::size_t>(g - 1);
      EXPECT_EQ(c.averages[i], Raw<std::int16_t>(e, Average(g))) << c.name << ", game " << g;
      EXPECT_EQ(c.finalScores[i], Raw<std::int16_t>(e, Score(g))) << c.name << ", game " << g;
    }
    EXPECT_EQ(c.pinsWithSubs, Raw<std::int16_t>(e, kPinsWithSubs)) << c.name;
    EXPECT_EQ(c.bowled, Raw<std::uint8_t>(e, kBowled)) << c.name;
    EXPECT_EQ(static_cast<std::int16_t>(c.carriedPins + c.pinsWithSubs),
              Raw<std::int16_t>(e, RunAt(kRunPinsSubs, 6)))
        << c.name;
    EXPECT_EQ(c.carriedGames + 3, Raw<std::int16_t>(e, RunAt(kRunGamesSubs, 6))) << c.name;
    EXPECT_EQ(c.bowled == 2 ? 1 : 0, Raw<std::uint8_t>(e, kWeeksAfter)) << c.name;
  }
}

TEST_F(PreBowlEntryTest, ASecondEntryCarriesOnFromTheFirst) {
  auto& list = OpenLeague().Pending;
  list.push_back(Entry(5, "SSS", {150, 160, 170}));
  list.push_back(Entry(6, "SSS", {100, 100, 100}));
  list.push_back(Entry(5, "SSS", {200, 200, 200}));
  CarriedIn(list[0], 0, 0);
  PutRaw<std::uint8_t>(list[0], kAbsences, 2);
  PutRaw<std::uint8_t>(list[0], kWeeksBefore, 4);
  CarriedIn(list[1], 5000, 30);
  ComputePreBowlEntry(b, 1, list[0]);
  ComputePreBowlEntry(b, 2, list[1]);
  ComputePreBowlEntry(b, 3, list[2]);

  const TPendingEntry& second = list[2];
  EXPECT_EQ(480, Raw<std::int16_t>(second, RunAt(kRunPins, 0)));
  EXPECT_EQ(3, Raw<std::int16_t>(second, RunAt(kRunGames, 0)));
  EXPECT_EQ(480, Raw<std::int16_t>(second, RunAt(kRunPinsSubs, 0)));
  EXPECT_EQ(1080, Raw<std::int16_t>(second, RunAt(kRunPins, 6)));
  EXPECT_EQ(6, Raw<std::int16_t>(second, RunAt(kRunGamesSubs, 6)));
  EXPECT_EQ(5, Raw<std::uint8_t>(second, kWeeksBefore)) << "the first entry's weeks after";
  EXPECT_EQ(6, Raw<std::uint8_t>(second, kWeeksAfter));
  EXPECT_EQ(2, Raw<std::uint8_t>(second, kAbsences));
  EXPECT_EQ(160, Raw<std::int16_t>(second, kFirstNight)) << "the first night's 480 in 3";
  EXPECT_EQ(160, Raw<std::int16_t>(second, Average(1))) << "the average carried in";
}

TEST_F(PreBowlEntryTest, RefreshingTheBowlersEntriesSetsTheDifferences) {
  Carried(1800, 10);
  PutRaw<std::uint8_t>(b, 2212, 3);  // weeks bowled
  PutRaw<std::uint8_t>(b, 1987, 2);  // absences
  auto& list = OpenLeague().Pending;
  list.push_back(Entry(6, "SSS", {100, 100, 100}));
  list.push_back(Entry(5, "SSS", {200, 180, 190}));
  list.push_back(Entry(5, "SSS", {250, 250, 250}));
  PutRaw<std::uint8_t>(list[2], 3, 0);  // an empty entry
  RefreshBowlerPending(b);

  const TPendingEntry& e = list[1];
  EXPECT_EQ(1800, Raw<std::int16_t>(e, RunAt(kRunPins, 0))) << "started from the bowler's totals";
  EXPECT_EQ(3, Raw<std::uint8_t>(e, kWeeksBefore));
  EXPECT_EQ(0, Raw<std::uint8_t>(e, kAbsences)) << "a bowled entry clears the absences";
  EXPECT_EQ(1, Raw<std::uint8_t>(b, 2363));
  EXPECT_EQ(2, Raw<std::int16_t>(b, 2218)) << "the last entry of the bowler";
  EXPECT_EQ(1, Raw<std::uint8_t>(b, 2217)) << "one bowled entry";
  const int handicap = Raw<std::int16_t>(e, 6);
  const int diffs[] = {570, 3, 570, 3, 570 + handicap};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(diffs[i], Raw<std::int16_t>(b, 2364 + 2 * i)) << "difference " << i;
  EXPECT_EQ(0, Raw<std::int16_t>(list[0], RunAt(kRunPins, 6))) << "another bowler's entry";
  EXPECT_EQ(0, Raw<std::int16_t>(list[2], RunAt(kRunPins, 6))) << "an empty entry";
}

}  // namespace
}  // namespace nrx
