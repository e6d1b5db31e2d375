#include "reports/standing/team_rosters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compute/pair_work.h"
#include "foundation/font_set_file.h"
#include "foundation/style_file.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "print/engine/print_engine.h"
#include "print/styles/report_style.h"
#include "print/styles/style_report.h"
#include "support/league_print_fixture.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

constexpr TColor kNavy = RGB(0, 0, 128);

// A league of `teams` teams in memory: lanes 1..teams, week w pairs team k with k + 1 in
// lane order, one week a Monday apart.
class LaneGridTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    FontGraphics().LeagueSet = TFontGraphicsSet{};
    ResetFontGraphicsSet(FontGraphics().LeagueSet, 1);
    StartRecording();
  }

  static void MakeLeague(int teams) {
    TLeagueRules& r = Rules();
    r.Clear();
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    r.Set(rules::NumWeeks, std::int16_t{10});
    r.Set(rules::NextWeek, std::uint8_t{3});
    r.Set(rules::OpponentsPerWeek, std::uint8_t{1});
    for (int i = 1; i <= teams; ++i)
      r.Set(rules::LaneTable[static_cast<std::size_t>(i)], static_cast<std::uint8_t>(i));
    for (int w = 1; w <= 10; ++w) {
      TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
      week = TWeekRec{};
      week.Set(week::WeekDate, 46272 + 7 * (w - 1));  // Monday 7 Sep 2026 on
      week.Set(week::PointsKind, std::uint8_t{1});
      for (int k = 1; k <= teams; ++k)
        week.Set(week::Pairing[static_cast<std::size_t>(k)], static_cast<std::uint8_t>(k));
    }
  }

  static std::vector<TRecItem> Items() {
    std::vector<TRecItem> out;
    for (int i = 0; i < static_cast<int>(engine().Recording.Items.size()); ++i) {
      TRecItem item = Item(i);
      if (item.Text.find_first_not_of(' ') != std::string::npos) out.push_back(item);
    }
    return out;
  }

  // The number of lane pairs in each header row printed.
  static std::vector<int> HeaderRows() {
    std::vector<int> rows;
    float y = -1;
    for (const TRecItem& item : Items()) {
      if (item.Color != static_cast<std::int32_t>(kNavy)) continue;
      if (item.Y != y) rows.push_back(0);
      y = item.Y;
      ++rows.back();
    }
    return rows;
  }

  static bool Printed(const std::string& text) {
    const std::vector<TRecItem> items = Items();
    return std::any_of(items.begin(), items.end(),
                       [&](const TRecItem& i) { return i.Text == text; });
  }
};

TEST_F(LaneGridTest, PairsPerBlockFollowTheLeagueSize) {
  struct Case {
    int teams;
    std::vector<int> blocks;
  } cases[] = {
      {2, {1}}, {20, {10}}, {28, {14}}, {60, {10, 10, 10}}, {100, {13, 13, 13, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    MakeLeague(c.teams);
    engine().Recording.Items.clear();
    StartRecording();
    PrintLaneGrid(3, 4, true);
    EXPECT_EQ(c.blocks, HeaderRows());
    EXPECT_TRUE(Printed("Lane Assignments"));
  }
  EXPECT_TRUE(Printed("1-2"));
  EXPECT_TRUE(Printed("99-100"));
  EXPECT_TRUE(Printed(" 1- 2"));
  // Each pair's teams stand under its lanes.
  float header = -1, cell = -2;
  for (const TRecItem& item : Items()) {
    if (item.Text == "1-2") header = item.X;
    if (item.Text == " 1- 2") cell = item.X;
  }
  EXPECT_FLOAT_EQ(header, cell);
}

TEST_F(LaneGridTest, TodayAndNextWeekLabels) {
  struct Case {
    std::uint8_t flags;
    bool highlight;
    std::vector<std::string> labels;
  } cases[] = {
      {0x08, true, {"Today", "Next Week"}},
      {0x00, true, {"  3  09/21", "  4  09/28"}},
      {0x08, false, {"  3  09/21", "  4  09/28"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels.front());
    MakeLeague(4);
    Rules().Set(rules::RosterFlags, c.flags);
    engine().Recording.Items.clear();
    StartRecording();
    PrintLaneGrid(3, 4, c.highlight);
    for (const std::string& label : c.labels) EXPECT_TRUE(Printed(label)) << label;
  }
  // Without highlighting this week's row is black like the others.
  for (const TRecItem& item : Items())
    if (item.Text == "  3  09/21") {
      EXPECT_EQ(static_cast<std::int32_t>(kBlack), item.Color);
    }
}

TEST_F(LaneGridTest, WeekNotesAndManualAssignments) {
  MakeLeague(4);
  OpenLeague().Weeks[3].Set(week::PointsKind, std::uint8_t{2});
  OpenLeague().Weeks[3].Set(week::WeekFlags, week::HandLanesFlag);
  OpenLeague().Weeks[4].Set(week::PositionRound, std::uint8_t{1});
  OpenLeague().Weeks[4].Set(week::PointsKind, std::uint8_t{0});
  PrintLaneGrid(3, 4, true);
  EXPECT_TRUE(Printed(" Double Points!"));
  EXPECT_TRUE(Printed(" Teams were manually assigned"));
  EXPECT_TRUE(Printed(" Position Round"));
  EXPECT_TRUE(Printed(" No points awarded"));
  // Next week's pairs are not known in a position round.
  int cells = 0;
  for (const TRecItem& item : Items()) cells += item.Text == " 1- 2" ? 1 : 0;
  EXPECT_EQ(1, cells);
}

TEST_F(LaneGridTest, SecondLaneBlockOfTheNightGetsItsGamesRow) {
  struct Case {
    std::uint16_t games;
    const char* label;
  } cases[] = {{4, "Games 3 & 4"}, {6, "Games 4 - 6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MakeLeague(4);
    Rules().Set(rules::OpponentsPerWeek, std::uint8_t{2});
    Rules().Set(rules::GamesPerWeek, c.games);
    engine().Recording.Items.clear();
    StartRecording();
    PrintLaneGrid(3, 4, true);
    int rows = 0;
    for (const TRecItem& item : Items()) rows += item.Text == c.label ? 1 : 0;
    EXPECT_EQ(2, rows);
  }
}

TEST_F(LaneGridTest, AfterTheSeasonOnlyTheFarewell) {
  MakeLeague(4);
  PrintLaneGrid(11, 12, true);
  std::vector<std::string> texts;
  for (const TRecItem& item : Items()) texts.push_back(item.Text);
  EXPECT_EQ(
      std::vector<std::string>{
          "Thanks for bowling! We hope you had a good time. See you next season!"},
      texts);
}

}  // namespace
}  // namespace nrx

namespace nrx {
namespace {

class TeamRostersTest : public test::LeaguePrintTest {
 protected:
  void SetUp() override {
    LeaguePrintTest::SetUp();
    CreateFourTeamLeague("Rosters");
    FillNumberedBowlers(false);
    StartRecording();
  }

  // Gives team t a name, a lane this week and the week's places.
  static void SetTeam(int t, int lane, const std::vector<std::int16_t>& places) {
    ASSERT_EQ(0, ReadTeam(1, t));
    TTeamRec& team = TeamSides()[1].Team;
    team.Set(team::Name, "Name " + std::to_string(t));
    team.Set(team::NextLane, static_cast<std::uint8_t>(lane));
    for (int p = 1; p <= kRosterSlots; ++p)
      team.Set(team::NextLineupID[p], p <= static_cast<int>(places.size())
                                          ? places[static_cast<std::size_t>(p - 1)]
                                          : std::int16_t{0});
    ASSERT_EQ(0, WriteTeam(1));
  }
  static void MarkWeekPlace(std::int16_t id) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::IsPendingNext, std::uint8_t{1});
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }

  static std::vector<TRecItem> Items() {
    std::vector<TRecItem> out;
    for (const TRecItem& item : test::DecodedItems())
      if (item.Text.find_first_not_of(' ') != std::string::npos) out.push_back(item);
    return out;
  }
  static const TRecItem* Find(const std::string& text) {
    static std::vector<TRecItem> items;
    items = Items();
    for (const TRecItem& i : items)
      if (i.Text == text) return &i;
    return nullptr;
  }

  static void PrintRosters(int order, std::string_view title) {
    PrintTeamRostersSection(1, 0, Rules().Get(rules::NumTeams), 0, 0, order, false, false, false,
                            false, title, false, true);
  }
};

TEST_F(TeamRostersTest, RowsOfAPlaceAndItsWeekMark) {
  const auto& b = ids;
  SetTeam(1, 3, {b[0][0], b[0][1], b[1][0], b[1][1]});
  SetTeam(2, 4, {b[2][0], b[2][1], b[3][0], b[3][1], b[0][0], b[1][0], b[2][0]});
  MarkWeekPlace(b[0][1]);
  PrintRosters(0, "");
  // The team order is the printing order: team 1 first, then 2, 3, 4.
  EXPECT_EQ(5, LoadRosterBowlers(1));
  EXPECT_EQ(b[0][1], StyleReport().RowBowlers[1]);
  EXPECT_EQ(b[0][1], StyleReport().RowBowlers[2]);
  EXPECT_EQ(7, LoadRosterBowlers(2));
  EXPECT_EQ(0, LoadRosterBowlers(5));
}

TEST_F(TeamRostersTest, RegularPlacesWithTheRosterMark) {
  const auto& b = ids;
  // This week team 1's first place is bowled by a bowler of team 3.
  SetTeam(1, 3, {b[2][0], b[0][1]});
  TBowlerRec regular;
  ASSERT_EQ(0, read_any_bowler(b[0][0], regular));
  regular.Set(bowler::PendingDiffsSet, std::uint8_t{1});
  ASSERT_EQ(0, WriteAnyBowler(b[0][0], regular));
  PrintTeamRostersSection(1, 0, 4, 0, 0, 0, false, false, false, false, "", false, false);
  ASSERT_EQ(3, LoadRosterBowlers(1));
  const auto& rows = StyleReport().RowBowlers;
  EXPECT_EQ(b[0][0], rows[0]);
  EXPECT_EQ(b[2][0], rows[1]);
  EXPECT_EQ(b[0][1], rows[2]);
}

TEST_F(TeamRostersTest, EightTeamsTwoSetsAcrossReadDownTheColumns) {
  Rules().Set(rules::NumTeams, std::uint16_t{8});
  for (int t = 1; t <= 8; ++t) SetTeam(t, t, {ids[(t - 1) % 4][0]});
  ReportStyles().Styles[0].Set(report_style::Across, std::int16_t{2});
  PrintRosters(0, "");
  ASSERT_NE(nullptr, Find("Team Rosters"));
  std::vector<TRecItem> lines;
  for (int t = 1; t <= 8; ++t) {
    const TRecItem* line = Find(std::to_string(t) + " - Name " + std::to_string(t));
    ASSERT_NE(nullptr, line) << t;
    lines.push_back(*line);
  }
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_FLOAT_EQ(i < 4 ? 0.0f : 4.0f, lines[i].X);
    if (i != 0 && i != 4) {
      EXPECT_GT(lines[i].Y, lines[i - 1].Y);
    }
    if (i >= 4) {
      EXPECT_FLOAT_EQ(lines[i - 4].Y, lines[i].Y);
    }
  }
}

TEST_F(TeamRostersTest, TeamLineFormsAndTitles) {
  for (int t = 1; t <= 4; ++t) SetTeam(t, 10 + t, {ids[t - 1][0]});
  Rules().Set(rules::RosterFlags, std::uint8_t{0x02});  // the lane after the name
  PrintRosters(0, "none");
  EXPECT_EQ(nullptr, Find("Team Rosters"));
  EXPECT_NE(nullptr, Find("1 - Name 1"));
  EXPECT_NE(nullptr, Find(" Lane 11"));

  engine().Recording.Items.clear();
  StartRecording();
  // In lane order the lane leads and is not repeated after the name.
  PrintRosters(1, "");
  EXPECT_NE(nullptr, Find("Team Rosters"));
  EXPECT_NE(nullptr, Find("Lane 11 - "));
  EXPECT_EQ(nullptr, Find(" Lane 11"));
  const TRecItem* named = Find("1 - Name 1");
  ASSERT_NE(nullptr, named);
  EXPECT_NE(0, named->FontStyle & kFontItalic);
}

// With the fees switch each team's block of fees due follows its rows.
TEST_F(TeamRostersTest, FeesSwitchAddsEachTeamsFeesDue) {
  for (int t = 1; t <= 4; ++t) SetTeam(t, 10 + t, {ids[t - 1][0]});
  Treasury().Header.Set(treasury::TreasurerWeek, std::uint8_t{2});
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{10});
  PrintTeamRostersSection(1, 0, 4, 0, 0, 0, false, false, false, false, "", true, true);
  const std::vector<TRecItem> items = Items();
  std::vector<std::string> order;
  const std::string fees = "Fees Due Week 3";
  for (const TRecItem& i : items)
    if (i.Text == fees || i.Text.find(" - Name ") != std::string::npos) order.push_back(i.Text);
  EXPECT_EQ((std::vector<std::string>{"1 - Name 1", fees, "2 - Name 2", fees, "3 - Name 3", fees,
                                      "4 - Name 4", fees}),
            order);
}

// The fees-due block spans the page: with a style of two sets across each team still
// gets its own rows, so no team's block prints over the block before it.
TEST_F(TeamRostersTest, FeesDueBlocksOfATwoAcrossStyleFollowEachOther) {
  for (int t = 1; t <= 4; ++t) SetTeam(t, 10 + t, {ids[t - 1][0], ids[t - 1][1]});
  Treasury().Header.Set(treasury::TreasurerWeek, std::uint8_t{2});
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{10});
  ReportStyles().Styles[0].Set(report_style::Across, std::int16_t{2});
  PrintTeamRostersSection(1, 0, 4, 0, 0, 0, false, false, false, false, "", true, true);
  const std::string fees = "Fees Due Week 3";
  std::vector<float> headings;
  float lowest = 0;  // the lowest item of the block before
  std::vector<float> blockEnds;
  for (const TRecItem& i : Items()) {
    if (i.Text == fees) {
      if (!headings.empty()) blockEnds.push_back(lowest);
      headings.push_back(i.Y);
    }
    if (!headings.empty()) lowest = std::max(lowest, i.Y);
  }
  ASSERT_EQ(4u, headings.size());
  for (std::size_t k = 1; k < headings.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_GT(headings[k], blockEnds[k - 1]);
  }
}

TEST_F(TeamRostersTest, LeagueSwitchLeavesRostersOff) {
  Rules().Set(rules::LeagueFlags2,
              static_cast<std::uint8_t>(Rules().Get(rules::LeagueFlags2) | 0x01));
  const std::size_t before = engine().Recording.Items.size();
  PrintRosters(0, "");
  EXPECT_EQ(before, engine().Recording.Items.size());
}

}  // namespace
}  // namespace nrx
