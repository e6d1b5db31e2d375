#include "league/records/part_totals.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "league/lifecycle/open_league.h"
#include "league/records/split_parts.h"

namespace nrx {
namespace {

// Offsets written from the record layouts: bowler block k at 657 + 95k, team block k
// at 62 + 91k.
std::size_t BowlerBlockAt(std::size_t k, std::size_t off) {
  return 657 + 95 * k + off;
}
std::size_t TeamBlockAt(std::size_t k, std::size_t off) {
  return 62 + 91 * k + off;
}

template <class T, class Rec>
T Raw(const Rec& r, std::size_t at) {
  return r.Get(At<T>{at});
}
template <class T, class Rec>
void PutRaw(Rec& r, std::size_t at, T v) {
  r.Set(At<T>{at}, v);
}

class PartTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenLeague().Rules.Clear(); }
  void TearDown() override { OpenLeague().Rules.Clear(); }
  TLeagueRules& R() { return OpenLeague().Rules; }
};

TEST_F(PartTotalsTest, SpreadSplitPartsSpacesTheFirstWeeks) {
  struct Case {
    std::string name;
    int weeks, partsAsked, parts;
    std::vector<int> firstWeeks;  // of parts 1..8
  } cases[] = {
      {"30 weeks in 3 parts", 30, 3, 3, {1, 11, 21, 1, 1, 1, 1, 1}},
      {"12 parts asked for 10 weeks", 10, 12, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"7 parts asked for 5 weeks", 5, 7, 2, {1, 3, 1, 1, 1, 1, 1, 1}},
      {"no split", 30, 0, 1, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"3 parts in 2 weeks halve to 1", 2, 3, 1, {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    R().Clear();
    R().Set(rules::NumWeeks, static_cast<std::int16_t>(c.weeks));
    R().Set(rules::SplitParts, static_cast<std::uint8_t>(c.partsAsked));
    for (std::size_t i = 0; i < 8; ++i) R().Set(rules::SplitStartWeeks[i], std::uint8_t{9});
    SpreadSplitParts(R());
    EXPECT_EQ(c.parts, Raw<std::uint8_t>(R(), 2280)) << c.name;
    for (std::size_t i = 0; i < 8; ++i)
      EXPECT_EQ(c.firstWeeks[i], Raw<std::uint8_t>(R(), 2285 + i)) << c.name << ", part " << i + 1;
  }
  R().Clear();
  R().Set(rules::SplitParts, std::uint8_t{3});
  R().Set(rules::SplitStartWeeks[1], std::uint8_t{9});
  SpreadSplitParts(R());
  EXPECT_EQ(9, R().Get(rules::SplitStartWeeks[1])) << "a season of no weeks is left alone";
}

TEST_F(PartTotalsTest, WeeksFallInTheirParts) {
  R().Set(rules::NumWeeks, std::int16_t{30});
  R().Set(rules::SplitParts, std::uint8_t{3});
  SpreadSplitParts(R());
  struct Case {
    int week;
    int part, startsThisWeek, startsNextWeek, startingPart;
  } cases[] = {
      {1, 1, 0, 0, 0}, {10, 1, 0, 1, 2}, {11, 2, 1, 0, 2}, {20, 2, 0, 1, 3}, {30, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    R().Set(rules::CurrentWeek, static_cast<std::int16_t>(c.week));
    R().Set(rules::SplitStartingPart, std::uint8_t{0});
    RefreshSplitPart(R());
    EXPECT_EQ(c.part, R().Get(rules::CurrentSplitPart)) << "week " << c.week;
    EXPECT_EQ(c.startsThisWeek, R().Get(rules::SplitStartsThisWeek)) << "week " << c.week;
    EXPECT_EQ(c.startsNextWeek, R().Get(rules::SplitStartsNextWeek)) << "week " << c.week;
    EXPECT_EQ(c.startingPart, R().Get(rules::SplitStartingPart)) << "week " << c.week;

    // Asking about another week refreshes the flags of the current one and keeps its
    // part.
    R().Set(rules::CurrentSplitPart, std::uint8_t{7});
    R().Set(rules::SplitStartsThisWeek, std::uint8_t{9});
    EXPECT_EQ(c.part, SplitPartOfWeek(R(), c.week)) << "week " << c.week;
    EXPECT_EQ(7, R().Get(rules::CurrentSplitPart)) << "week " << c.week;
    EXPECT_EQ(c.startsThisWeek, R().Get(rules::SplitStartsThisWeek)) << "week " << c.week;
  }
  R().Set(rules::SplitParts, std::uint8_t{1});
  EXPECT_EQ(1, SplitPartOfWeek(R(), 25)) << "no split";
}

TEST(KeepHigherScore, TakesTheGreaterDifference) {
  struct Case {
    std::string name;
    TScoreTriple a, b, expected;
  } cases[] = {
      {"b further over its average", {200, 180, 0}, {190, 150, 0}, {190, 150, 40}},
      {"a further over", {220, 150, 0}, {190, 150, 0}, {220, 150, 70}},
      {"equal differences keep a", {200, 180, 0}, {170, 150, 0}, {200, 180, 20}},
      {"a empty", {0, 0, 5}, {160, 170, 0}, {160, 170, -10}},
      {"both without an average", {200, 0, 0}, {190, 0, 0}, {200, 0, -32000}},
  };
  for (Case& c : cases) {
    KeepHigherScore(c.a, c.b);
    EXPECT_EQ(c.expected.Score, c.a.Score) << c.name;
    EXPECT_EQ(c.expected.Average, c.a.Average) << c.name;
    EXPECT_EQ(c.expected.Difference, c.a.Difference) << c.name;
  }
}

TEST(AddBowlerPartTotals, AddsCountsKeepsHighsAndTheBetterTriple) {
  TBowlerRec b;
  const std::size_t into = 10, from = 3;
  for (std::size_t off : {0, 4, 8, 42, 46, 50, 54, 58}) {
    PutRaw<std::int32_t>(b, BowlerBlockAt(into, off), 100000);
    PutRaw<std::int32_t>(b, BowlerBlockAt(from, off), static_cast<std::int32_t>(off + 1));
  }
  for (std::size_t off : {14, 16, 18, 20}) {
    PutRaw<std::int16_t>(b, BowlerBlockAt(into, off), 10);
    PutRaw<std::int16_t>(b, BowlerBlockAt(from, off), 4);
  }
  for (std::size_t off = 75; off <= 80; ++off) {
    PutRaw<std::uint8_t>(b, BowlerBlockAt(into, off), 2);
    PutRaw<std::uint8_t>(b, BowlerBlockAt(from, off), 3);
  }
  for (std::size_t off : {22, 24, 26, 28, 30, 32, 34, 36, 81, 83, 85, 87}) {
    PutRaw<std::int16_t>(b, BowlerBlockAt(into, off),
                         static_cast<std::int16_t>(off < 30 ? 200 : 100));
    PutRaw<std::int16_t>(b, BowlerBlockAt(from, off), 150);
  }
  // Over-average triple: into (200, 180), from (190, 150); week triple stays.
  PutRaw<std::int16_t>(b, BowlerBlockAt(into, 63), 200);
  PutRaw<std::int16_t>(b, BowlerBlockAt(into, 65), 180);
  PutRaw<std::int16_t>(b, BowlerBlockAt(from, 63), 190);
  PutRaw<std::int16_t>(b, BowlerBlockAt(from, 65), 150);
  PutRaw<std::int16_t>(b, BowlerBlockAt(into, 69), 500);
  PutRaw<std::int16_t>(b, BowlerBlockAt(into, 71), 450);
  PutRaw<std::uint8_t>(b, BowlerBlockAt(from, 89), 7);  // not added

  AddBowlerPartTotals(b, into, from);

  for (std::size_t off : {0, 4, 8, 42, 46, 50, 54, 58})
    EXPECT_EQ(100001 + static_cast<int>(off), Raw<std::int32_t>(b, BowlerBlockAt(into, off)))
        << "int32 at " << off;
  for (std::size_t off : {14, 16, 18, 20})
    EXPECT_EQ(14, Raw<std::int16_t>(b, BowlerBlockAt(into, off))) << "int16 at " << off;
  for (std::size_t off = 75; off <= 80; ++off)
    EXPECT_EQ(5, Raw<std::uint8_t>(b, BowlerBlockAt(into, off))) << "byte at " << off;
  for (std::size_t off : {22, 24, 26, 28, 30, 32, 34, 36, 81, 83, 85, 87})
    EXPECT_EQ(off < 30 ? 200 : 150, Raw<std::int16_t>(b, BowlerBlockAt(into, off)))
        << "high at " << off;
  EXPECT_EQ(190, Raw<std::int16_t>(b, BowlerBlockAt(into, 63)));
  EXPECT_EQ(150, Raw<std::int16_t>(b, BowlerBlockAt(into, 65)));
  EXPECT_EQ(40, Raw<std::int16_t>(b, BowlerBlockAt(into, 67)));
  EXPECT_EQ(500, Raw<std::int16_t>(b, BowlerBlockAt(into, 69)));
  EXPECT_EQ(50, Raw<std::int16_t>(b, BowlerBlockAt(into, 73)));
  EXPECT_EQ(0, Raw<std::uint8_t>(b, BowlerBlockAt(into, 89)));
  EXPECT_EQ(1, Raw<std::int32_t>(b, BowlerBlockAt(from, 0))) << "the added block stays";
}

TEST(AddPartTotals, AddsTheTeamsCountsAndMatchesWon) {
  TTeamRec t;
  const std::size_t into = 11, from = 1;
  for (std::size_t off : {0, 4, 8, 42, 46, 50, 54, 58}) {
    PutRaw<std::int32_t>(t, TeamBlockAt(into, off), 70000);
    PutRaw<std::int32_t>(t, TeamBlockAt(from, off), 5);
  }
  for (std::size_t off : {14, 16, 18, 20, 77, 79}) {
    PutRaw<std::int16_t>(t, TeamBlockAt(into, off), 6);
    PutRaw<std::int16_t>(t, TeamBlockAt(from, off), 2);
  }
  for (std::size_t off : {22, 24, 26, 28, 30, 32, 34, 36}) {
    PutRaw<std::int16_t>(t, TeamBlockAt(into, off), 900);
    PutRaw<std::int16_t>(t, TeamBlockAt(from, off),
                         static_cast<std::int16_t>(off == 22 ? 950 : 800));
  }
  PutRaw<std::uint8_t>(t, TeamBlockAt(into, 12), 3);
  PutRaw<std::uint8_t>(t, TeamBlockAt(from, 12), 4);

  AddPartTotals(t, static_cast<int>(into), static_cast<int>(from));

  for (std::size_t off : {0, 4, 8, 42, 46, 50, 54, 58})
    EXPECT_EQ(70005, Raw<std::int32_t>(t, TeamBlockAt(into, off))) << "int32 at " << off;
  for (std::size_t off : {14, 16, 18, 20, 77, 79})
    EXPECT_EQ(8, Raw<std::int16_t>(t, TeamBlockAt(into, off))) << "int16 at " << off;
  for (std::size_t off : {22, 24, 26, 28, 30, 32, 34, 36})
    EXPECT_EQ(off == 22 ? 950 : 900, Raw<std::int16_t>(t, TeamBlockAt(into, off)))
        << "high at " << off;
  EXPECT_EQ(3, Raw<std::uint8_t>(t, TeamBlockAt(into, 12))) << "the place is not added";
  EXPECT_EQ(-32000, Raw<std::int16_t>(t, TeamBlockAt(into, 67))) << "empty triples stay empty";
}

// Counts a damaged file brings wrap at their stored width, in both kinds of record.
TEST(AddPartTotals, CountsAtTheirLimitsWrapAtTheirWidth) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::int32_t into, from, sum;
  } counts[] = {{kMost, 1, kLeast}, {kLeast, -1, kMost}, {kMost, kMost, -2}, {-5, 7, 2}};
  for (const auto& c : counts) {
    SCOPED_TRACE(std::to_string(c.into) + " + " + std::to_string(c.from));
    TBowlerRec b;
    TTeamRec t;
    for (std::size_t off : {0, 4, 8, 42, 46, 50, 54, 58}) {
      PutRaw<std::int32_t>(b, BowlerBlockAt(10, off), c.into);
      PutRaw<std::int32_t>(b, BowlerBlockAt(3, off), c.from);
      PutRaw<std::int32_t>(t, TeamBlockAt(11, off), c.into);
      PutRaw<std::int32_t>(t, TeamBlockAt(1, off), c.from);
    }
    PutRaw<std::int16_t>(b, BowlerBlockAt(10, 14), std::int16_t{32767});
    PutRaw<std::int16_t>(b, BowlerBlockAt(3, 14), std::int16_t{1});
    PutRaw<std::uint8_t>(b, BowlerBlockAt(10, 75), std::uint8_t{255});
    PutRaw<std::uint8_t>(b, BowlerBlockAt(3, 75), std::uint8_t{2});
    PutRaw<std::int16_t>(t, TeamBlockAt(11, 77), std::int16_t{-32768});
    PutRaw<std::int16_t>(t, TeamBlockAt(1, 77), std::int16_t{-1});
    AddBowlerPartTotals(b, 10, 3);
    AddPartTotals(t, 11, 1);
    for (std::size_t off : {0, 4, 8, 42, 46, 50, 54, 58}) {
      EXPECT_EQ(c.sum, Raw<std::int32_t>(b, BowlerBlockAt(10, off))) << "bowler int32 at " << off;
      EXPECT_EQ(c.sum, Raw<std::int32_t>(t, TeamBlockAt(11, off))) << "team int32 at " << off;
    }
    EXPECT_EQ(-32768, Raw<std::int16_t>(b, BowlerBlockAt(10, 14)));
    EXPECT_EQ(1, Raw<std::uint8_t>(b, BowlerBlockAt(10, 75)));
    EXPECT_EQ(32767, Raw<std::int16_t>(t, TeamBlockAt(11, 77)));
  }
}

// A team with this week (block 9) and parts 1 and 2 filled, for part 2.
class TeamPartsTest : public PartTotalsTest {
 protected:
  void SetUp() override {
    PartTotalsTest::SetUp();
    R().Set(rules::CurrentWeek, std::int16_t{12});
    R().Set(rules::HighsBlockIndex, std::int32_t{11});
    R().Set(rules::PointsBlockIndex, std::int32_t{11});
    R().Set(rules::PinsBlockIndex, std::int32_t{11});
    ResetTeamPartTotals(t, true);
    t.Set(team::Division, std::uint8_t{2});
    Fill(9, 700, 2100, 200, 650, 5, 1);
    Fill(2, 1400, 4300, 300, 800, 4, 2);
    Fill(1, 7000, 21000, 900, 760, 3, 3);
  }
  // Pins, high scratch and handicap games and series, points won and the place.
  void Fill(std::size_t k, int pins, int hdcpPins, int highGame, int hdcpSeries, int won,
            int place) {
    PutRaw<std::int32_t>(t, TeamBlockAt(k, 42), pins);
    PutRaw<std::int32_t>(t, TeamBlockAt(k, 58), hdcpPins);
    PutRaw<std::int16_t>(t, TeamBlockAt(k, 22), static_cast<std::int16_t>(highGame));
    PutRaw<std::int16_t>(t, TeamBlockAt(k, 26), static_cast<std::int16_t>(highGame - 50));
    PutRaw<std::int16_t>(t, TeamBlockAt(k, 28), static_cast<std::int16_t>(hdcpSeries));
    PutRaw<std::int32_t>(t, TeamBlockAt(k, 0), won * 100);
    PutRaw<std::uint8_t>(t, TeamBlockAt(k, 12), static_cast<std::uint8_t>(place));
  }
  TTeamRec t;
};

TEST_F(TeamPartsTest, SumsThePartSeasonAndReportBlocks) {
  struct Case {
    std::string name;
    int pinsBlock, highsBlock, pointsBlock, hdcpWeeks, zeroHdcp;
    int reportPins, reportHigh, reportHdcpGame, reportWon, reportPlace;
  } cases[] = {
      {"season totals", 11, 11, 11, 0, 0, 9100, 900, 850, 1200, 1},
      {"pins of the part", 10, 11, 11, 0, 0, 2100, 900, 850, 1200, 1},
      {"highs and points of the part", 11, 10, 10, 0, 0, 9100, 300, 250, 900, 1},
      {"handicap highs from week 13", 11, 11, 11, 13, 0, 9100, 900, 0, 1200, 1},
      {"zero handicap raises to scratch", 11, 10, 11, 0, 1, 9100, 300, 300, 1200, 1},
  };
  for (const Case& c : cases) {
    R().Set(rules::PinsBlockIndex, std::int32_t{c.pinsBlock});
    R().Set(rules::HighsBlockIndex, std::int32_t{c.highsBlock});
    R().Set(rules::PointsBlockIndex, std::int32_t{c.pointsBlock});
    R().Set(rules::TeamHdcpWeeks, static_cast<std::uint8_t>(c.hdcpWeeks));
    R().Set(rules::TeamZeroHdcp, static_cast<std::uint8_t>(c.zeroHdcp));
    SumTeamPartTotals(t, 2);
    EXPECT_EQ(2100, Raw<std::int32_t>(t, TeamBlockAt(10, 42))) << c.name << ": part to date";
    EXPECT_EQ(9100, Raw<std::int32_t>(t, TeamBlockAt(11, 42))) << c.name << ": season";
    EXPECT_EQ(c.reportPins, Raw<std::int32_t>(t, TeamBlockAt(12, 42))) << c.name;
    EXPECT_EQ(c.reportHigh, Raw<std::int16_t>(t, TeamBlockAt(12, 22))) << c.name;
    EXPECT_EQ(c.reportHdcpGame, Raw<std::int16_t>(t, TeamBlockAt(12, 26))) << c.name;
    EXPECT_EQ(c.reportWon, Raw<std::int32_t>(t, TeamBlockAt(12, 0))) << c.name;
    EXPECT_EQ(c.reportPlace, Raw<std::uint8_t>(t, TeamBlockAt(12, 12))) << c.name;
    EXPECT_EQ(c.hdcpWeeks > 12 ? 0 : 850, Raw<std::int16_t>(t, TeamBlockAt(11, 26))) << c.name;
  }
}

TEST_F(TeamPartsTest, ANewPartTakesTheNextLineupAndClearsTheWeek) {
  for (int p = 1; p <= 12; ++p) {
    t.Set(team::NextLineupID[p], static_cast<std::int16_t>(p <= 4 ? 20 + p : 0));
    t.Set(team::NextLineupLetter[p], p == 2 ? 'S' : ' ');
    t.Set(team::RosterID[p], static_cast<std::int16_t>(90 + p));
    PutRaw<std::uint8_t>(t, 1377 + static_cast<std::size_t>(p), 1);
    PutRaw<std::int16_t>(t, 1388 + 2 * static_cast<std::size_t>(p), 77);
  }
  PutRaw<std::int16_t>(t, TeamBlockAt(3, 42), 55);  // a later part holding totals
  PutRaw<std::int16_t>(t, 1750, 180);               // a score of this week
  PutRaw<std::int32_t>(t, 2700, 0);                 // a points override
  PutRaw<std::uint8_t>(t, 2712, 1);                 // a forced result

  StoreTeamPartTotals(t, 2);

  EXPECT_EQ(9100, Raw<std::int32_t>(t, TeamBlockAt(0, 42))) << "carried: the report block";
  EXPECT_EQ(2100, Raw<std::int32_t>(t, TeamBlockAt(2, 42))) << "part 2: the part to date";
  for (std::size_t k : {3, 8, 9}) {
    EXPECT_EQ(0, Raw<std::int32_t>(t, TeamBlockAt(k, 42))) << "block " << k;
    EXPECT_EQ(-32000, Raw<std::int16_t>(t, TeamBlockAt(k, 67))) << "block " << k;
  }
  for (int p = 1; p <= 12; ++p) {
    const std::int16_t id = static_cast<std::int16_t>(p <= 4 ? 20 + p : 0);
    const std::size_t i = static_cast<std::size_t>(p);
    EXPECT_EQ(id, Raw<std::int16_t>(t, 1340 + 2 * i)) << "roster " << p;
    EXPECT_EQ(id, Raw<std::int16_t>(t, 2561 + 2 * i)) << "line-up 1, " << p;
    EXPECT_EQ(id, Raw<std::int16_t>(t, 2585 + 2 * i)) << "line-up 2, " << p;
    EXPECT_EQ(p == 2 ? 'S' : ' ', Raw<std::uint8_t>(t, 1365 + i)) << "letter " << p;
    EXPECT_EQ(p == 2 ? 'S' : ' ', Raw<std::uint8_t>(t, 2622 + i)) << "line-up 2 letter " << p;
    EXPECT_EQ(0, Raw<std::uint8_t>(t, 1377 + i)) << "entry flag " << p;
    EXPECT_EQ(0, Raw<std::int16_t>(t, 1388 + 2 * i)) << "loaned out " << p;
  }
  EXPECT_EQ(0, Raw<std::int16_t>(t, 1750));
  EXPECT_EQ(32765, Raw<std::int32_t>(t, 2700));
  EXPECT_EQ(0, Raw<std::uint8_t>(t, 2712));
}

TEST(ClearTeamWeek, ResetsTheLowsOnlyWhenAsked) {
  for (bool resetLows : {false, true}) {
    TTeamRec t;
    for (auto& byte : t.bytes) byte = 0x11;
    ClearTeamWeek(t, resetLows);
    const std::string name = resetLows ? "with lows" : "without lows";
    EXPECT_EQ(0, Raw<std::int16_t>(t, 1750)) << name;
    EXPECT_EQ(0, Raw<std::int16_t>(t, 1916)) << name << ": last score";
    EXPECT_EQ(' ', Raw<std::uint8_t>(t, 2023)) << name;
    EXPECT_EQ(' ', Raw<std::uint8_t>(t, 2106)) << name << ": last code";
    EXPECT_EQ(0, Raw<std::int16_t>(t, 2105 + 2 * 7)) << name;
    EXPECT_EQ(0, Raw<std::int16_t>(t, 2283 + 2)) << name;
    EXPECT_EQ(0x1111, Raw<std::int16_t>(t, 2119 + 2)) << name << ": the handicap sums stay";
    EXPECT_EQ(0, Raw<std::uint8_t>(t, 2261)) << name;
    EXPECT_EQ(0, Raw<std::int32_t>(t, 2519 + 32)) << name << ": the week's points won";
    EXPECT_EQ(0, Raw<std::int32_t>(t, 2559)) << name;
    EXPECT_EQ(0, Raw<std::int16_t>(t, 2695)) << name;
    EXPECT_EQ(0, Raw<std::uint8_t>(t, 2699)) << name;
    EXPECT_EQ(0, Raw<std::uint8_t>(t, 40)) << name;
    EXPECT_EQ(resetLows ? 32765 : 0x11111111, Raw<std::int32_t>(t, 2708)) << name;
    EXPECT_EQ(resetLows ? 0 : 0x11, Raw<std::uint8_t>(t, 2727)) << name;
    EXPECT_EQ(0x11, Raw<std::uint8_t>(t, 2728)) << name << ": beyond the forced results";
  }
}

}  // namespace
}  // namespace nrx
