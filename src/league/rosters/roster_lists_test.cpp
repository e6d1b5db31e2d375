#include "league/rosters/roster_lists.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "league/lifecycle/open_league.h"
#include "league/rosters/team_sides.h"

namespace nrx {
namespace {

class RosterListsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    TeamSides() = TTeamSides{};
    OpenLeague().Rules.Clear();
  }
  static TTeamRec& Team() { return TeamSides()[1].Team; }
};

TEST_F(RosterListsTest, IdLists) {
  const TIdList full{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  struct TCase {
    const char* name;
    TIdList list;
    std::int16_t id;
    TIdList after;
  } cases[] = {
      {"first empty entry", {4, 0, 6}, 9, {4, 9, 6}},
      {"already listed", {4, 9, 6}, 9, {4, 9, 6}},
      {"zero", {4, 0, 6}, 0, {4, 0, 6}},
      {"full list", full, 99, full},
  };
  for (const TCase& c : cases) {
    TIdList list = c.list;
    AddToIdList(list, c.id);
    EXPECT_EQ(c.after, list) << c.name;
  }
  EXPECT_EQ(12, IndexInIdList(full, 12));
  EXPECT_EQ(1, IndexInIdList(full, 1));
  EXPECT_EQ(0, IndexInIdList(full, 13));
  EXPECT_EQ(0, IndexInIdList(TIdList{}, 0));
}

TEST_F(RosterListsTest, TeamDivisionByTeamNumber) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumTeamDivisions, std::uint16_t{3});
  for (std::size_t d = 0; d < 3; ++d) r.Set(rules::TeamDivisionSizes[d], std::uint8_t{4});
  struct TCase {
    bool automatic;
    std::int16_t team;
    std::uint8_t division, expected;
  } cases[] = {
      {true, 5, 1, 2}, {true, 13, 3, 1}, {true, 4, 0, 1},  {true, 12, 1, 3},
      {true, 1, 3, 1}, {false, 5, 0, 1}, {false, 5, 3, 3},
  };
  for (const TCase& c : cases) {
    r.Set(rules::DivisionFlags, static_cast<std::uint8_t>(c.automatic ? 0x40 : 0));
    Team().Set(team::TeamNumber, c.team);
    Team().Set(team::Division, c.division);
    AssignTeamDivision(1);
    EXPECT_EQ(c.expected, Team().Get(team::Division))
        << "team " << c.team << (c.automatic ? ", automatic" : ", by hand");
  }
}

TEST_F(RosterListsTest, RosterOrderAfterAWeek) {
  // Bowlers 11, 13 and 15 bowled this week; the new order puts 14 first and brings in 16.
  const std::int16_t roster[] = {11, 12, 13, 14, 15};
  const bool bowled[] = {true, false, true, false, true};
  const std::array<std::int16_t, 13> ordered{0, 14, 13, 12, 11, 16};
  struct TCase {
    const char* name;
    bool matchPoints;
    TIdList expected;
  } cases[] = {
      {"team points", false, {14, 13, 12, 11, 15, 16}},
      {"individual match points", true, {14, 12, 11, 13, 15, 16}},
  };
  for (const TCase& c : cases) {
    OpenLeague().Rules.Set(rules::LeagueFlags3, static_cast<std::uint16_t>(c.matchPoints ? 1 : 0));
    for (int j = 1; j <= 12; ++j) {
      const bool filled = j <= 5;
      Team().Set(team::RosterID[j], filled ? roster[j - 1] : std::int16_t{0});
      // This week's handicap pins, at bowler byte 1570.
      SlotBowler(1, j).Set(At<std::int32_t>{1570}, filled && bowled[j - 1] ? 600 : 0);
    }
    ApplyRosterOrder(1, ordered);
    TIdList got{};
    for (int j = 1; j <= 12; ++j)
      got[static_cast<std::size_t>(j - 1)] = Team().Get(team::RosterID[j]);
    EXPECT_EQ(c.expected, got) << c.name;
  }
}

}  // namespace
}  // namespace nrx
