#include "reports/standing/standing_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "compute/league_tables.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "reports/standing/team_standings.h"
#include "support/standing_sheet_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOutOfOrderNote =
    "** Teams appear out of order because standings are determined by percentage of wins to "
    "losses, NOT total points";

// The preview: answers from a queue (1, Done, once it is empty) and counts its showings.
class TScriptedPreview final : public IReportPreview {
 public:
  int ShowReportPreview(char) override {
    ++Shown;
    if (Answers.empty()) return 1;
    const int a = Answers.front();
    Answers.pop_front();
    return a;
  }
  std::deque<int> Answers;
  int Shown = 0;
};

class StandingSheetTest : public test::StandingSheetFixture {
 protected:
  void SetUp() override {
    StandingSheetFixture::SetUp();
    PrintEngine().SetReportPreview(&preview);
    test::DefineStandingsStyle(151);
  }

  void CreateComputedFourTeamLeague(const std::string& name) {
    CreateFourTeamLeague(name);
    FillNumberedBowlers(true);
    OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
    RecomputeLeagueIfChanged();
  }

  // The item order of the printed layout: the codes from position 1, then nothing.
  static void SetOrder(std::initializer_list<int> codes) {
    TLeagueRules& r = OpenLeague().Rules;
    for (std::size_t p = 1; p <= 31; ++p) r.Set(rules::SheetItemOrder[p], std::uint8_t{0});
    std::size_t p = 1;
    for (int c : codes) r.Set(rules::SheetItemOrder[p++], static_cast<std::uint8_t>(c));
  }
  // The builder loads the stored layout: what a test changes is stored first.
  static void Build(int kind = 11, std::uint8_t buildOnly = 1) {
    StoreStandingSetup(kind > 10 ? kind - 10 : kind);
    PrintStandingSheet(1, 0, 1, 1, buildOnly, 0, kind);
  }

  // Every recorded item of the report, decoded.
  static std::vector<TRecItem> Items() {
    const TRecordedReport& rec = PrintEngine().Recording;
    std::vector<TRecItem> items;
    for (int p = 1; p <= PrintEngine().TotalPages; ++p) {
      TRecordFields reader;
      for (std::int32_t n = rec.PageFirst(p); n < rec.PageEnd(p); ++n) {
        TRecItem item;
        DecodeRecItem(rec.Items[static_cast<std::size_t>(n)], reader, item);
        items.push_back(item);
      }
    }
    return items;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const TRecItem& i : Items()) texts.push_back(i.Text);
    return texts;
  }
  // "Team " and a number: a team's row (not the "Team Name" heading).
  static bool IsTeamName(const std::string& t) {
    return t.size() > 5 && t.rfind("Team ", 0) == 0 && t[5] >= '0' && t[5] <= '9';
  }
  static bool Printed(const std::string& text) {
    const std::vector<std::string> t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  static float YOf(const std::string& text) {
    for (const TRecItem& i : Items())
      if (i.Text == text) return i.Y;
    ADD_FAILURE() << "not printed: " << text;
    return -1;
  }

  TScriptedPreview preview;
};

TEST_F(StandingSheetTest, HeadingNotesFollowTheReportWeekAndTheLayout) {
  CreateFourTeamLeague("Monday");
  struct Case {
    const char* name;
    int reportWeek, lastKind, thisKind, noSex, layout;
    TStandingSheetNotes notes;
  } cases[] = {
      {"week 1 has no last week", 1, 0, 1, 0, 1, {"", "", "", ""}},
      {"no points last week",
       4,
       0,
       1,
       0,
       1,
       {"", "*** No points were awarded last week! ***", "", ""}},
      {"double points both weeks",
       4,
       2,
       2,
       0,
       2,
       {"", "*** DOUBLE points were awarded last week! ***",
        "*** Bowl good! DOUBLE points are awarded this week! ***", ""}},
      {"a fun night",
       5,
       1,
       0,
       0,
       1,
       {"", "", "*** Have FUN! No points awarded this week! ***", ""}},
      {"past the season",
       11,
       1,
       0,
       0,
       1,
       {"", "", "Thanks for bowling with us! We hope to see you next season!", ""}},
      {"bowlers without a sex",
       2,
       1,
       1,
       3,
       1,
       {"***** High scores, awards and some results may be wrong because the sex was not "
        "indicated for 3 bowler(s) *****",
        "", "", ""}},
      {"the press sheet", 2, 1, 1, 0, 3, {"", "", "", "Press Release -- 03/15/2024"}},
  };
  for (const Case& c : cases) {
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NextWeek, static_cast<std::uint8_t>(c.reportWeek));
    r.Set(rules::NoSexBowlers, static_cast<std::int16_t>(c.noSex));
    for (auto& w : OpenLeague().Weeks) w.Set(week::PointsKind, std::uint8_t{1});
    if (c.reportWeek > 1)
      OpenLeague().Weeks[static_cast<std::size_t>(c.reportWeek - 1)].Set(
          week::PointsKind, static_cast<std::uint8_t>(c.lastKind));
    OpenLeague().Weeks[static_cast<std::size_t>(c.reportWeek)].Set(
        week::PointsKind, static_cast<std::uint8_t>(c.thisKind));
    const TStandingSheetNotes n = StandingSheetNotes(c.layout);
    EXPECT_EQ(c.notes.SexWarning, n.SexWarning) << c.name;
    EXPECT_EQ(c.notes.LastWeek, n.LastWeek) << c.name;
    EXPECT_EQ(c.notes.ThisWeek, n.ThisWeek) << c.name;
    EXPECT_EQ(c.notes.PressRelease, n.PressRelease) << c.name;
  }
}

TEST_F(StandingSheetTest, BuildOnlySavesTheWeeksPageFileAndShowsNothing) {
  CreateFourTeamLeague("Monday");
  SetOrder({28, 11});
  struct Case {
    int week, kind;
    const char* file;
    bool pressNote;
  } cases[] = {{7, 11, "Monday__ss071.sss", false}, {12, 13, "Monday__ss123.sss", true}};
  for (const Case& c : cases) {
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::CurrentWeek, static_cast<std::int16_t>(c.week));
    r.Set(rules::NextWeek, static_cast<std::uint8_t>(c.week));
    Build(c.kind);
    const fs::path file = folder.Path() / c.file;
    ASSERT_TRUE(fs::exists(file)) << c.file;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, bytes.find("<< reserved item 28 >>")) << c.file;
    EXPECT_EQ(c.pressNote, bytes.find("Press Release -- ") != std::string::npos) << c.file;
  }
  EXPECT_EQ(0, preview.Shown);
  // The notes belong to the sheet only.
  for (const std::string& s : PrintEngine().Header.SubTitles) EXPECT_EQ("", s);
}

TEST_F(StandingSheetTest, BowlersWithoutASexAreWarnedAfterTheHighScores) {
  CreateFourTeamLeague("Monday");
  const std::string note =
      "***** High scores, awards and some results may be wrong because the sex was not "
      "indicated for 3 bowler(s) *****";
  const std::string fix =
      "***** To correct this, the person running NRX must insure a sex was entered for all "
      "bowlers and vacancies *****";
  for (int code : {7, 8}) {
    OpenLeague().Rules.Set(rules::NoSexBowlers, std::int16_t{3});
    SetOrder({code, 11});
    Build();
    const std::vector<std::string> t = Texts();
    EXPECT_EQ(2, std::count(t.begin(), t.end(), note)) << code << ": the heading and the item";
    EXPECT_EQ(1, std::count(t.begin(), t.end(), fix)) << code;
    OpenLeague().Rules.Set(rules::NoSexBowlers, std::int16_t{0});
    Build();
    EXPECT_FALSE(Printed(fix)) << code;
  }
}

TEST_F(StandingSheetTest, TheWalkStopsAtTheEndItemAndNeverPassesPosition26) {
  CreateFourTeamLeague("Monday");
  SetOrder({28, 11, 16});
  Build();
  EXPECT_TRUE(Printed("<< reserved item 28 >>"));
  EXPECT_FALSE(Printed("Prize Fund Verification"));

  // An order (always all 31 codes) whose first 26 positions hold no 11: the 26th
  // prints, the 27th never does.
  SetOrder({1,  2,  3,  4,  6,  7,  8,  9,  10, 12, 13, 14, 15, 17,
            18, 19, 20, 21, 22, 23, 27, 28, 29, 30, 5,  16, 31});
  Build();
  EXPECT_TRUE(Printed("Prize Fund Verification"));
  EXPECT_FALSE(Printed("Last Week's Brackets"));
}

TEST_F(StandingSheetTest, ABowlerListItemIsHeadedOnce) {
  CreateComputedFourTeamLeague("Monday");
  SetOrder({17, 18, 11});
  Build();
  const std::vector<std::string> t = Texts();
  for (const char* title : {"Alphabetical List of All Members of This League",
                            "Average List of All Members of This League"})
    EXPECT_EQ(1, std::count(t.begin(), t.end(), std::string(title))) << title;
}

// The press scores item has rows only with press places: without them not even its title.
TEST_F(StandingSheetTest, ThePressScoresItemPrintsNothingWithoutPressPlaces) {
  CreateComputedFourTeamLeague("Monday");
  SetOrder({27, 11});
  for (const std::uint8_t places : {std::uint8_t{0}, std::uint8_t{3}}) {
    SCOPED_TRACE(static_cast<int>(places));
    OpenLeague().Rules.Set(rules::PressPlaces, places);
    Build();
    EXPECT_EQ(places != 0, Printed("** Last Week's High Scores for Immediate Release **"));
  }
}

TEST_F(StandingSheetTest, ItemSpacingSkipsTheFirstPositionAndTheOfficerItems) {
  CreateFourTeamLeague("Monday");
  // Items 2 and 3 print nothing here, so only the spacing before item 31 moves it.
  SetOrder({28, 2, 3, 31, 11});
  auto positions = [] {
    Build();
    return std::pair{YOf("<< reserved item 28 >>"), YOf("Last Week's Brackets")};
  };
  const auto [firstPlain, secondPlain] = positions();
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::SheetFlags, static_cast<std::uint16_t>(r.Get(rules::SheetFlags) | 1u));
  const auto [firstSpaced, secondSpaced] = positions();
  EXPECT_FLOAT_EQ(firstPlain, firstSpaced);
  EXPECT_NEAR(0.1, (secondSpaced - firstSpaced) - (secondPlain - firstPlain), 0.011);
}

TEST_F(StandingSheetTest, AStandingsStyleOutsideTheTeamStylesPrintsWithStyle41) {
  CreateComputedFourTeamLeague("Monday");
  SetOrder({5, 11});
  OpenLeague().Rules.Set(rules::StandingsStyle, std::uint8_t{20});
  Build();
  EXPECT_EQ(41, OpenLeague().Rules.Get(rules::StandingsStyle));
  EXPECT_TRUE(Printed("Team Standings"));
  // Style 41's columns: the team's name in its row.
  EXPECT_TRUE(Printed("Team 3"));
}

TEST_F(StandingSheetTest, TopTeamsOfEachDivisionUnderTheirDivisionNames) {
  CreateDivisionsLeague("Divisions");
  SetOrder({5, 11});
  OpenLeague().Rules.Set(rules::StandingsTopTeams, std::uint8_t{3});
  Build();
  EXPECT_TRUE(Printed("Top 3 Teams In Each Division"));
  std::vector<std::string> rows;  // division names and team names in print order
  for (const std::string& t : Texts())
    if (IsTeamName(t) || std::find(std::begin(test::kDivisionNames), std::end(test::kDivisionNames),
                                   t) != std::end(test::kDivisionNames))
      rows.push_back(t);
  std::vector<std::string> expected;
  const auto& order = LeagueTables().TeamOrder[9];
  for (int k = 1; k <= 5; ++k) {
    expected.push_back(test::kDivisionNames[k - 1]);
    int taken = 0;
    for (int p = 1; p <= 32 && taken < 3; ++p) {
      const int t = order[static_cast<std::size_t>(p)];
      if (LeagueTables().Rows[static_cast<std::size_t>(t)].Division != k) continue;
      expected.push_back("Team " + std::to_string(t));
      ++taken;
    }
  }
  EXPECT_EQ(expected, rows);
  // Ranked by percentage, but each division in its own order: nothing to explain.
  OpenLeague().Rules.Set(rules::TeamByPercent, std::uint8_t{1});
  Build();
  EXPECT_FALSE(Printed(kOutOfOrderNote));
}

TEST_F(StandingSheetTest, StandingsBeforeTheScoresAreEnteredSayTheyWillChange) {
  CreateFourTeamLeague("Monday");
  SetOrder({5, 11});
  OpenLeague().Rules.Set(rules::ScoresEnteredCopy, std::uint8_t{0});
  Build();
  // Weeks not bowled count nothing: no team shows a forfeit, and the sheet says none.
  EXPECT_TRUE(Printed("*** No scores have been entered for this week."));
  for (const std::string& t : Texts()) EXPECT_EQ(std::string::npos, t.find("forfeit")) << t;
  EXPECT_TRUE(Printed(
      "*** Reprinting this standing sheet after scores are entered will correct the team points "
      "and standings."));
}

// The pair 3-4 has not bowled yet: the standings print its teams with nothing lost,
// and the teams of the pair 1-2 with the points they bowled.
TEST_F(StandingSheetTest, AWeekNotBowledYetIsLostByNoTeam) {
  CreateComputedFourTeamLeague("Monday");
  ClearTeamGames(3);
  ClearTeamGames(4);
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  SetOrder({5});
  Build();
  std::map<std::string, std::vector<std::string>> rows;  // by team name
  for (const auto& [y, texts] : PageLines(1))
    for (const std::string& t : texts)
      if (IsTeamName(t)) rows[t] = texts;
  // Place, number, name, points won and lost (a half point printed on its own), the
  // team's average.
  const std::map<std::string, std::vector<std::string>> want = {
      {"Team 1", {"2", "1", "Team 1", "1", "\xBD", "2", "\xBD", "300"}},
      {"Team 2", {"1", "2", "Team 2", "2", "\xBD", "1", "\xBD", "300"}},
      {"Team 3", {"3", "3", "Team 3", "0", "0", "240"}},
      {"Team 4", {"4", "4", "Team 4", "0", "0", "240"}}};
  EXPECT_EQ(want, rows);
}

TEST_F(StandingSheetTest, ChangeLayoutBuildsAgainOnlyWhenTheSetupAsksForIt) {
  CreateFourTeamLeague("Monday");
  SetOrder({28, 11});
  preview.Answers = {kStandingChangeLayout};
  Build(11, 0);
  EXPECT_EQ(1, preview.Shown) << "with no setup installed Change Layout ends the build";

  int reopened = 0;
  SetStandingSetupReopen([&] {
    ++reopened;
    return true;
  });
  preview.Shown = 0;
  preview.Answers = {kStandingChangeLayout, 1};
  Build(11, 0);
  EXPECT_EQ(1, reopened);
  EXPECT_EQ(2, preview.Shown);
}

TEST_F(StandingSheetTest, APageFileThatCannotBeWrittenIsReportedAndTheSheetStillShows) {
  CreateFourTeamLeague("Monday");
  SetOrder({28, 11});
  const fs::path blocked = folder.Path() / "Monday__ss011.sss";
  fs::create_directories(blocked / "in the way");
  Build(11, 0);
  const std::string message = "Unable to save the report file \"" + blocked.string() + "\".";
  ExpectMessages({message});
  EXPECT_EQ(1, preview.Shown);
  EXPECT_TRUE(Printed("<< reserved item 28 >>"));
}

// The team standings block on its own.
class TeamStandingsTest : public StandingSheetTest {
 protected:
  void StartSheet() {
    PrintEngine().PrnStartReport(false, true, "Standings", 11, 8.5f, "", "---", 0, true, false, 1,
                                 false, 1, false, true);
  }
};

TEST_F(TeamStandingsTest, PercentageOrderThatLooksWrongIsExplained) {
  CreateComputedFourTeamLeague("Monday");
  // Team 2 has more points than team 3 but ranks below it by percentage.
  auto& rows = LeagueTables().Rows;
  rows[3].ColumnKey[8] = rows[3].ColumnKey[9] = 300;
  rows[2].ColumnKey[8] = rows[2].ColumnKey[9] = 350;
  for (int byPercent : {0, 1}) {
    OpenLeague().Rules.Set(rules::TeamByPercent, static_cast<std::uint8_t>(byPercent));
    StartSheet();
    PrintTeamStandingsSection(41, 0);
    EXPECT_EQ(byPercent == 1, Printed(kOutOfOrderNote)) << byPercent;
  }
}

TEST_F(TeamStandingsTest, TwoBlocksAcrossSplitNineRowsFiveAndFour) {
  CreateDivisionsLeague("Nine", 9, 1);
  ReportStyles().Styles[40].Set(report_style::Across, std::int16_t{2});
  StartSheet();
  PrintTeamStandingsSection(41, 0);
  std::vector<float> xs;
  for (const TRecItem& i : Items())
    if (IsTeamName(i.Text)) xs.push_back(i.X);
  ASSERT_EQ(9u, xs.size());
  const float left = *std::min_element(xs.begin(), xs.end());
  EXPECT_EQ(5, std::count(xs.begin(), xs.end(), left));
}

TEST_F(TeamStandingsTest, BriefResultsListThisWeeksPairsAfterTheWeekMovedOn) {
  CreateComputedFourTeamLeague("Monday");
  OpenLeague().Weeks[1].Set(week::Pairing[1], std::uint8_t{3});
  OpenLeague().Weeks[1].Set(week::Pairing[3], std::uint8_t{1});
  OpenLeague().Rules.Set(rules::NextWeek, std::uint8_t{2});
  StartSheet();
  PrintTeamRows(41, 2, 0);
  std::vector<std::string> teams;
  for (const std::string& t : Texts())
    if (IsTeamName(t)) teams.push_back(t);
  EXPECT_EQ((std::vector<std::string>{"Team 3", "Team 2", "Team 1", "Team 4"}), teams);
  EXPECT_EQ(2, OpenLeague().Rules.Get(rules::NextWeek));
}

}  // namespace
}  // namespace nrx
