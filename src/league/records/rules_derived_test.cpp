#include "league/records/rules_derived.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "foundation/program_globals.h"
#include "league/rosters/team_sides.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

using RulesDerivedTest = test::LeagueTest;

TEST_F(RulesDerivedTest, BlockSelectorsFromTheSplitFlags) {
  const struct {
    std::uint8_t split, splitAfter;
    std::int32_t highs, points, pins, bowlerHighs, bowlerPoints, bowlerPins;
  } cases[] = {
      {0x00, 0x40, 11, 11, 11, 11, 11, 11},
      {0x01, 0x01, 11, 10, 11, 11, 11, 11},
      {0x3F, 0x3F, 10, 10, 10, 10, 10, 10},
      {0x10, 0x50, 10, 11, 11, 11, 11, 11},
  };
  for (const auto& c : cases) {
    TLeagueRules r;
    r.Set(rules::SplitFlags, c.split);
    RefreshRulesDerived(r);
    const int s = c.split;
    EXPECT_EQ(r.Get(rules::SplitFlags), c.splitAfter) << s;
    EXPECT_EQ(r.Get(rules::HighsBlockIndex), c.highs) << s;
    EXPECT_EQ(r.Get(rules::PointsBlockIndex), c.points) << s;
    EXPECT_EQ(r.Get(rules::PinsBlockIndex), c.pins) << s;
    EXPECT_EQ(r.Get(rules::BowlerHighsBlockIndex), c.bowlerHighs) << s;
    EXPECT_EQ(r.Get(rules::BowlerPointsBlockIndex), c.bowlerPoints) << s;
    EXPECT_EQ(r.Get(rules::BowlerPinsBlockIndex), c.bowlerPins) << s;
  }
}

TEST_F(RulesDerivedTest, PointTablesFollowTheWeeksPointsKind) {
  TLeagueRules r;
  r.Set(rules::CurrentWeek, std::int16_t{5});
  r.Set(rules::NumTeams, std::uint16_t{9});
  r.Set(rules::GamePoints[0], std::int16_t{1});
  r.Set(rules::GamePoints[7], std::int16_t{3});
  r.Set(rules::ScratchPoints[2], std::int16_t{2});
  r.Set(rules::MatchScratchPoints[7], std::int16_t{1});
  r.Set(rules::HighGamePoints, std::int16_t{1});
  r.Set(rules::PlacePointsSeries, std::int16_t{8});
  const struct {
    std::uint8_t kind;
    int factor;
  } cases[] = {{1, 1}, {2, 2}, {0, 0}, {0xFF, -1}};
  for (const auto& c : cases) {
    OpenLeague().Weeks[5].Set(week::PointsKind, c.kind);
    RefreshRulesDerived(r);
    const TPointTables& p = RulesDerived().PointTables;
    EXPECT_EQ(p.GameWin[0], 100 * c.factor) << int(c.kind);
    EXPECT_EQ(p.GameTie[7], 150 * c.factor) << int(c.kind);
    EXPECT_EQ(p.ScratchWin[2], 200 * c.factor) << int(c.kind);
    EXPECT_EQ(p.MatchScratchTie[7], 50 * c.factor) << int(c.kind);
    EXPECT_EQ(p.MatchWin[0], 0) << int(c.kind);
    EXPECT_EQ(p.HighGameTie, 50 * c.factor) << int(c.kind);
    EXPECT_EQ(p.PlaceSeries, 800 * c.factor) << int(c.kind);
  }
  EXPECT_EQ(RulesDerived().NumPairs, 4);
  EXPECT_EQ(r.Get(rules::MatchGamePointsUsed), 0);
  EXPECT_EQ(r.Get(rules::MatchScratchPointsUsed), 1);
}

TEST_F(RulesDerivedTest, SexClassesAndTeamMakeUp) {
  const struct {
    const char* name;
    std::array<std::uint8_t, 4> switches;
    std::uint16_t perTeam;
    std::uint8_t rule;
    std::uint8_t count, single, sexType, ruleAfter;
    std::array<std::uint8_t, 4> list, mins, maxs;
    std::uint8_t minTotal;
  } cases[] = {
      {"only women", {0, 1, 0, 0}, 4, 1, 1, 2, 2, 0, {2, 0, 0, 0}, {0, 0, 0, 0}, {0, 4, 0, 0}, 0},
      {"men and women, one of each",
       {1, 1, 0, 0},
       4,
       1,
       2,
       0,
       5,
       1,
       {1, 2, 0, 0},
       {1, 1, 0, 0},
       {3, 3, 0, 0},
       2},
      {"boys and girls",
       {0, 0, 1, 1},
       3,
       2,
       2,
       0,
       6,
       1,
       {3, 4, 0, 0},
       {0, 0, 1, 1},
       {0, 0, 2, 2},
       2},
      {"men and boys", {1, 0, 1, 0}, 1, 1, 2, 0, 0, 0, {1, 3, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 0}, 0},
      {"three classes",
       {1, 1, 1, 0},
       5,
       2,
       3,
       0,
       0,
       2,
       {1, 2, 3, 0},
       {2, 2, 2, 0},
       {3, 3, 3, 0},
       6},
      {"a switch of 2 is off",
       {2, 1, 0, 0},
       4,
       1,
       1,
       2,
       2,
       0,
       {2, 0, 0, 0},
       {0, 0, 0, 0},
       {0, 4, 0, 0},
       0},
      {"none: all four",
       {0, 0, 0, 0},
       4,
       0,
       4,
       0,
       0,
       0,
       {1, 2, 3, 4},
       {0, 0, 0, 0},
       {4, 4, 4, 4},
       0},
  };
  for (const auto& c : cases) {
    TLeagueRules r;
    for (std::size_t i = 0; i < 4; ++i) r.Set(rules::SexClassSwitch[i], c.switches[i]);
    r.Set(rules::BowlersPerTeam, c.perTeam);
    r.Set(rules::TeamSexRule, c.rule);
    r.Set(rules::RecomputedByProgram, std::uint8_t{31});
    DeriveSexClasses(r);
    EXPECT_EQ(r.Get(rules::NumSexClasses), c.count) << c.name;
    EXPECT_EQ(r.Get(rules::SingleSexClass), c.single) << c.name;
    EXPECT_EQ(r.Get(rules::SexType), c.sexType) << c.name;
    EXPECT_EQ(r.Get(rules::TeamSexRule), c.ruleAfter) << c.name;
    EXPECT_EQ(r.Get(rules::TeamMinTotal), c.minTotal) << c.name;
    EXPECT_EQ(r.Get(rules::BowlersPerTeamCopy), c.perTeam) << c.name;
    EXPECT_EQ(r.Get(rules::RecomputedByProgram), 0) << c.name;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(r.Get(rules::SexClassList[i]), c.list[i]) << c.name << " list " << i;
      EXPECT_EQ(r.Get(rules::TeamMinPerClass[i]), c.mins[i]) << c.name << " min " << i;
      EXPECT_EQ(r.Get(rules::TeamMaxPerClass[i]), c.maxs[i]) << c.name << " max " << i;
    }
    if (c.single != 0) {
      EXPECT_EQ(r.Get(rules::SameHdcpAllClasses), 1) << c.name;
    }
  }
}

TEST_F(RulesDerivedTest, OneHandicapForAllClassesCopiesClassOne) {
  TLeagueRules r;
  for (std::size_t c = 0; c < 5; ++c) {
    r.Set(rules::HdcpBase[c], static_cast<std::int16_t>(100 + c));
    r.Set(rules::AbsenteePercent[c], static_cast<std::int16_t>(c));
  }
  SyncHandicapColumns(r);
  EXPECT_EQ(r.Get(rules::HdcpBase[4]), 104) << "switched off: nothing copied";
  r.Set(rules::SameHdcpAllClasses, std::uint8_t{1});
  SyncHandicapColumns(r);
  const std::vector<std::int16_t> expected = {100, 101, 101, 101, 101};
  for (std::size_t c = 0; c < 5; ++c) {
    EXPECT_EQ(r.Get(rules::HdcpBase[c]), expected[c]) << c;
    EXPECT_EQ(r.Get(rules::AbsenteePercent[c]), c == 0 ? 0 : 1) << c;
  }
}

TEST_F(RulesDerivedTest, SanctionOrganisationsAndAwardKinds) {
  OpenLeague().Rules.Set(rules::LeagueFlags1, std::uint8_t{0x28});
  OpenLeague().Rules.Set(rules::LeagueFlags6, std::uint16_t{0x01});
  SetSanctionOrgFlags();
  EXPECT_EQ(RulesDerived().SanctionOrg, (std::array<bool, 5>{false, true, false, true, true}));
  EXPECT_EQ(RulesDerived().SanctionOrgCount, 3);

  const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const int partial[] = {0, 7, 8, 7, 8, 7, 7, 7, 8, 7, 8, 0};
  for (int k : kinds) {
    EXPECT_EQ(EffectiveAwardKind(k, true, true), k) << k;
    EXPECT_EQ(EffectiveAwardKind(k, true, false), partial[k]) << k;
    EXPECT_EQ(EffectiveAwardKind(k, false, true), partial[k]) << k;
  }
}

// The n-th membership flag set, the last one when fewer are set, 0 with none.
TEST_F(RulesDerivedTest, NthSanctionOrgCountsTheFlagsSet) {
  const struct {
    std::array<std::uint8_t, 4> flags;
    int first, second, third;
  } cases[] = {
      {{0, 1, 0, 1}, 2, 4, 4}, {{1, 1, 0, 0}, 1, 2, 2}, {{0, 0, 1, 0}, 3, 3, 3},
      {{0, 0, 0, 0}, 0, 0, 0}, {{1, 1, 1, 1}, 1, 2, 3},
  };
  for (const auto& c : cases) {
    TBowlerRec b;
    for (std::size_t k = 0; k < 4; ++k) b.Set(bowler::SanctionFlags[k], c.flags[k]);
    EXPECT_EQ(NthSanctionOrg(b, 1), c.first) << c.first << c.second;
    EXPECT_EQ(NthSanctionOrg(b, 2), c.second) << c.first << c.second;
    EXPECT_EQ(NthSanctionOrg(b, 3), c.third) << c.first << c.second;
  }
}

TEST_F(RulesDerivedTest, ValueRangeCheck) {
  EXPECT_TRUE(CheckValueRange(0, 1, 99));
  ExpectMessages({"Error! Value must be between 1 and 99"});
  EXPECT_FALSE(CheckValueRange(99, 1, 99));
  EXPECT_FALSE(CheckValueRange(1, 1, 99));
  EXPECT_TRUE(CheckValueRange(100, 1, 99));
  ExpectMessages({"Error! Value must be between 1 and 99"});
}

TEST_F(RulesDerivedTest, IdNumbersAreDashedAlikeWhetherStoredWithDashesOrNot) {
  const struct {
    const char* stored;
    const char* dashed;
    const char* undashed;
  } cases[] = {
      {"123456789", "123-45-6789", "123456789"},
      {"123-45-6789", "123-45-6789", "123456789"},
      {"--", "", ""},
      {"", "", ""},
      {"12", "12--", "12"},  // a short number keeps what it has
  };
  for (const auto& c : cases) {
    Program().LeagueDefaults.UndashedIds = false;
    EXPECT_EQ(c.dashed, FormatIdNumber(c.stored)) << c.stored;
    Program().LeagueDefaults.UndashedIds = true;
    EXPECT_EQ(c.undashed, FormatIdNumber(c.stored)) << c.stored;
  }
  Program().LeagueDefaults.UndashedIds = false;
  SlotBowler(1, 2).Set(bowler::IdNumber, std::string("987654321"));
  EXPECT_EQ("987-65-4321", FormatIdNumber(1, 2));
}

TEST_F(RulesDerivedTest, OpeningsText) {
  const struct {
    std::uint8_t processed;
    std::array<std::int16_t, 5> counters;
    const char* text;
  } cases[] = {
      {0, {3, 1, 0, 0, 0}, "League not processed with current program"},
      {1, {0, 1, 0, 0, 0}, ""},
      {1, {3, 0, 0, 0, 0}, "Openings: 3  "},
      {1, {3, 1, 2, 0, 0}, "Openings: 3  Must have:  1 Man 2 Women"},
      {1, {2, 0, 0, 2, 1}, "Openings: 2  Must have:  2 Boys 1 Girl"},
  };
  for (const auto& c : cases) {
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::RecomputedByProgram, c.processed);
    for (std::size_t i = 0; i < 5; ++i) r.Set(rules::LeagueCounters[i], c.counters[i]);
    EXPECT_EQ(LeagueOpeningsText(), c.text);
  }
  EXPECT_EQ(ClassCountText(5, 2), " 2 Sex-Not-Indicated");
  EXPECT_EQ(ClassCountText(0, 1), " 1 NoSex");
}

TEST_F(RulesDerivedTest, MessageFilesAreMadeOnlyWhenMissing) {
  ASSERT_EQ(Prepare("MONDAY"), 0);
  const std::filesystem::path nm1 = folder.Path() / "MONDAY.nm1";
  EXPECT_EQ(CreateMessageFile(1), 0);
  std::vector<std::uint8_t> expected = {37};
  for (char ch : std::string("Messages for the standing sheet!!!\r\n"))
    expected.push_back(static_cast<std::uint8_t>(ch));
  EXPECT_EQ(Bytes(nm1), expected);

  const std::vector<std::uint8_t> mine = {5, 'H', 'e', 'l', 'l', 'o'};
  Put(nm1, mine);
  EXPECT_EQ(CreateMessageFile(1), 0);
  EXPECT_EQ(Bytes(nm1), mine) << "an existing file is not changed";

  const std::filesystem::path nm3 = folder.Path() / "MONDAY.nm3";
  std::filesystem::create_directory(nm3);
  EXPECT_EQ(CreateMessageFile(3), -1);
  ExpectMessages({"The file\r\n" + nm3.string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it is."});
  EXPECT_TRUE(std::filesystem::is_directory(nm3));
  EXPECT_EQ(CreateMessageFile(4), -1);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "MONDAY.nm4"));
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
