#include "reports/standing/team_rosters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/font_set_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "support/print_engine_fixture.h"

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
