// The standing sheet's high-score sections over the 32-team league: which built-in
// style each layout takes and how many rows it prints, and how a part-filled last row
// of three is laid out.
#include "reports/lists/high_scores.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "awards/awards_state.h"
#include "compute/league_tables.h"
#include "league/records/rules_derived.h"
#include "print/styles/factory_styles.h"
#include "print/styles/style_report.h"
#include "reports/lists/press_top_scores.h"
#include "support/divisions_league.h"
#include "support/list_reports_fixture.h"

namespace nrx {
namespace {

class HighScoresTest : public test::ListReportsTest<test::DivisionsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    CreateDivisionsLeague("Highs");
    ExpectNoMessages();
    OpenLeague().Rules.Set(rules::HighAverageGames, std::uint8_t{0});
  }

  // The league's classes in use: men only, or men and women.
  static void UseClasses(int count) {
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumSexClasses, static_cast<std::uint8_t>(count));
    r.Set(rules::SexClassList[0], std::uint8_t{1});
    r.Set(rules::SexClassList[1], static_cast<std::uint8_t>(count > 1 ? 2 : 0));
  }

  // Last week's top scores for the press, printed down, of a league of men whose bowlers
  // 1, 2, ... bowled these games (and series of three times the game less 100).
  void PrintTopScoresDown(std::initializer_list<int> games) {
    Awards().HighGameTable = {};
    Awards().HighSeriesTable = {};
    std::size_t i = 0;
    for (int game : games) {
      const auto id = static_cast<std::int16_t>(i + 1);
      Awards().HighGameTable[1][i] = {static_cast<std::int16_t>(game), id};
      Awards().HighSeriesTable[1][i++] = {static_cast<std::int16_t>(3 * game - 100), id};
    }
    UseClasses(1);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::PressPlaces, static_cast<std::uint8_t>(games.size()));
    r.Set(rules::PressSheetFlags, std::uint8_t{1});
    r.Set(rules::ScoresEnteredCopy, std::uint8_t{1});
    StartReport("Press");
    PrintPressTopScores();
  }
};

TEST_F(HighScoresTest, HighAveragesTakeTheStyleOfTheirPlacesAndClasses) {
  struct Case {
    int places, classes, style, rows;
  } cases[] = {
      {10, 1, 126, 4},   // neither four nor five a row: three a row
      {8, 1, 145, 2},    // four a row
      {15, 1, 146, 3},   // five a row
      {10, 2, 130, 10},  // two classes side by side, a row per place
      {5, 2, 146, 2},    // five places or fewer go across, one row per class
  };
  for (const Case& c : cases) {
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    UseClasses(c.classes);
    OpenLeague().Rules.Set(rules::HighAveragePlaces, static_cast<std::uint8_t>(c.places));
    StartReport("Highs");
    PrintHighAverages();
    EXPECT_EQ(c.style, StyleReport().StyleNumber) << c.places << " places, " << c.classes;
    EXPECT_EQ(c.rows, RowsHolding(" Bowler")) << c.places << " places, " << c.classes;
  }
}

TEST_F(HighScoresTest, PlaceListsOfNoPlacesPrintThreeAndKeepIt) {
  UseClasses(1);
  // Every bowler has an established average to improve on.
  for (TBowlerSummary& e : LeagueTables().Summary)
    if (e.Key(10) == kNoImprovement) e.Key(10) = 100;
  OpenLeague().Rules.Set(rules::MostImprovedPlaces, std::uint8_t{0});
  StartReport("Improved");
  PrintMostImproved();
  EXPECT_EQ(3, OpenLeague().Rules.Get(rules::MostImprovedPlaces));
  EXPECT_EQ(121, StyleReport().StyleNumber);

  OpenLeague().Rules.Set(rules::MostImprovedPlaces, std::uint8_t{5});
  PrintMostImproved();
  EXPECT_EQ(129, StyleReport().StyleNumber) << "five places of one list";
}

TEST_F(HighScoresTest, TheHighAverageNoteNamesTheGamesStillNeeded) {
  UseClasses(1);
  OpenLeague().Rules.Set(rules::HighAverageGames, std::uint8_t{21});
  StartReport("Note");
  PrintHighAverages();
  const auto texts = RecordedTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "Bowlers must have a minimum of 21 games before they will be listed for "
                      "high average recognition."),
            texts.end());
  EXPECT_EQ(0, RowsHolding(" Bowler")) << "nobody has 21 games after one week";
}

TEST_F(HighScoresTest, TheHighHandicapNoteCountsTheGamesBeforeTheFirstOneThatCounts) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::SeasonBowlerPlaces, std::uint8_t{3});
  r.Set(rules::HdcpScoresFromGame, std::int16_t{10});
  r.Set(rules::EarlyHdcpAverage, std::uint8_t{0});
  StartReport("Season");
  PrintSeasonHighs();
  const auto texts = RecordedTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "Bowlers must have a minimum of 9 games to be listed for high handicap game "
                      "and series."),
            texts.end());
}

TEST_F(HighScoresTest, AWeekWithoutScoresShowsOnlyTheNotice) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::WeeklyBowlerPlaces, std::uint8_t{3});
  r.Set(rules::ScoresEnteredCopy, std::uint8_t{0});
  StartReport("Week");
  PrintWeeklyHighs();
  std::vector<std::string> texts;
  for (const std::string& t : RecordedTexts())
    if (t.rfind("LL", 0) != 0) texts.push_back(t);  // the title's box is a drawing command
  EXPECT_EQ((std::vector<std::string>{"Last Week's Top Scores",
                                      "*** Because no scores have been entered for this week, "
                                      "here are no weekly high scores to display."}),
            texts);
}

TEST_F(HighScoresTest, TeamHighsPrintRowByRowWithoutTheirHandicapSwitch) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::SeasonTeamPlaces, std::uint8_t{6});
  r.Set(rules::SeasonBowlerPlaces, std::uint8_t{0});
  r.Set(rules::SeasonTeamDown, std::uint8_t{0});
  r.Set(rules::TeamScratchAwards, std::uint8_t{1});
  r.Set(rules::TeamHdcpAwards, std::uint8_t{1});
  StartReport("Teams");
  PrintSeasonHighs();
  EXPECT_EQ(128, StyleReport().StyleNumber) << "six places go across";
  r.Set(rules::TeamHdcpAwards, std::uint8_t{0});
  PrintSeasonHighs();
  EXPECT_EQ(135, StyleReport().StyleNumber);
}

TEST_F(HighScoresTest, TeamHighsByDivisionNameEachDivisionInTurn) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::SeasonTeamPlaces, std::uint8_t{3});
  r.Set(rules::SeasonBowlerPlaces, std::uint8_t{0});
  r.Set(rules::DivisionFlags, static_cast<std::uint8_t>(r.Get(rules::DivisionFlags) | 0x02));
  StartReport("Teams");
  PrintSeasonHighs();
  std::vector<std::string> divisions;
  for (const std::string& t : RecordedTexts())
    if (t.rfind("Team Division #", 0) == 0) divisions.push_back(t);
  EXPECT_EQ((std::vector<std::string>{"Team Division #1 - North", "Team Division #2 - South",
                                      "Team Division #3 - East", "Team Division #4 - West",
                                      "Team Division #5 - Central"}),
            divisions);
  // Team 1 bowls in the first division, team 2 in the second: neither comes before its
  // own division's heading.
  const auto texts = RecordedTexts();
  auto at = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) - texts.begin();
  };
  EXPECT_LT(at("Team Division #2 - South"), at("Team 2"));
}

TEST_F(HighScoresTest, TopScoresDownSplitFiveGamesIntoThreeRowsAndTwo) {
  PrintTopScoresDown({279, 268, 257, 251, 249});
  EXPECT_EQ(124, StyleReport().StyleNumber);
  EXPECT_EQ(3, RowsHolding(" Bowler"));
  EXPECT_EQ(0, StyleReport().Lists[0][3]) << "the first column holds three games";
  EXPECT_EQ(4, StyleReport().Lists[1][0]) << "the fourth game heads the second column";
}

// The order names among the recorded texts, in print order.
std::vector<std::string> OrderHeadings(const std::vector<std::string>& texts) {
  std::vector<std::string> names;
  for (const std::string& t : texts)
    for (int kind = 1; kind <= 8; ++kind)
      if (t == OrderName(kind)) {
        names.push_back(t);
        break;
      }
  return names;
}

TEST_F(HighScoresTest, SideBySideListsAreHeadedEachByItsOwnOrder) {
  ReportStyles().Styles[123] = FactoryReportStyles()[123];  // "Bowler Highs, 4 Lists"
  PrintTopScoresDown({279, 268, 257, 251});
  ASSERT_EQ(124, StyleReport().StyleNumber);
  // The games run down the first two columns, the series down the last two.
  EXPECT_EQ((std::vector<std::string>{"Scratch Game", "Scratch Game", "Scratch Series",
                                      "Scratch Series"}),
            OrderHeadings(RecordedTexts()));
}

TEST(LastRowOfThree, MovesItsEntriesToTheRowsEnd) {
  struct Case {
    int entries, slots;
    std::vector<int> expected;  // the list's first slots afterwards
  } cases[] = {
      {7, 9, {1, 2, 3, 4, 5, 6, 0, 0, 7}},
      {4, 6, {1, 2, 3, 0, 0, 4}},
      {8, 9, {1, 2, 3, 4, 5, 6, 0, 7, 8}},
      {6, 6, {1, 2, 3, 4, 5, 6}},
      {2, 3, {1, 2, 0}},  // a single row stays as it is
  };
  for (const Case& c : cases) {
    StyleReport() = TStyleReport{};
    for (int i = 0; i < c.entries; ++i)
      StyleReport().Lists[0][static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    EXPECT_EQ(c.slots, MoveLastRowToEnd(1, FilledRowCount(1))) << c.entries;
    std::vector<int> got;
    for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(StyleReport().Lists[0][i]);
    EXPECT_EQ(c.expected, got) << c.entries;
  }
}

TEST(PlaceEntries, ARowHoldsFourFiveOrThree) {
  const std::pair<int, int> cases[] = {{10, 3}, {8, 4}, {20, 4}, {15, 5}, {5, 5}, {7, 3}, {3, 3}};
  for (auto [places, perRow] : cases) EXPECT_EQ(perRow, PlaceEntriesPerRow(places)) << places;
}

}  // namespace
}  // namespace nrx
