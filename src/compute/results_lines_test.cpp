#include "compute/results_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compute/league_tables.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"

namespace nrx {
namespace {

class ResultsLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenLeague().Rules.Clear();
    LeagueTables() = TLeagueTables{};
    for (int t = 1; t <= 4; ++t)
      TeamNameTable()[static_cast<std::size_t>(t)] = " Team " + std::string(1, char('A' + t - 1));
  }
  void TearDown() override {
    OpenLeague().Rules.Clear();
    LeagueTables() = TLeagueTables{};
    ResetTeamNameTable();
    ClearNameIndex();
  }
  static TLeagueRules& R() { return OpenLeague().Rules; }
  static TStandingRow& Row(int t) { return LeagueTables().Rows[static_cast<std::size_t>(t)]; }

  // Four teams; standings column `column` orders them 3, 2, 1, 4.
  static void FourTeams(int column) {
    R().Set(rules::NumTeams, std::uint16_t{4});
    const int order[] = {3, 2, 1, 4};
    for (int p = 1; p <= 4; ++p)
      LeagueTables().TeamOrder[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(p)] =
          static_cast<std::int16_t>(order[p - 1]);
    for (int t = 1; t <= 4; ++t) {
      TStandingRow& row = Row(t);
      row.ColumnKey[static_cast<std::size_t>(column - 1)] = 100 * (5 - t);  // hundredths
      row.PeriodPointsLost = 50 * t;
      row.WinPercent = 12.5f * static_cast<float>(t);
      row.SeasonSortKey = 2500000 + 1000 * t + 7;
      row.ReportSortKey = 1000 * t;
      row.WeekPointsWon = 150;
      row.Division = static_cast<std::int16_t>(t <= 2 ? 1 : 2);
      row.PlaceByColumn9 = static_cast<std::uint8_t>(10 + t);
      row.PlaceByColumn10 = static_cast<std::uint8_t>(20 + t);
    }
  }

  static std::vector<std::string> Texts(const std::vector<TResultsLine>& lines) {
    std::vector<std::string> v;
    for (const TResultsLine& l : lines) v.push_back(l.Text);
    return v;
  }
  static std::string Field(const std::string& line, int n) {
    std::size_t from = 0;
    for (int i = 0; i < n; ++i) from = line.find('\t', from) + 1;
    return line.substr(from, line.find('\t', from) - from);
  }
};

TEST_F(ResultsLinesTest, StandingsFollowTheOrderColumnAndDivisions) {
  FourTeams(10);
  EXPECT_EQ(" 1\t3\tTeam C\t2.0\t1.5\t37.5\t2503\t1.5\t", TeamStandingLines(1).at(0).Text);

  const struct {
    const char* name;
    std::uint8_t splitFlags, flags5, divisionFlags;
    int division;
    std::vector<std::string> placesTeamsPins;  // place, team number and pins of each line
  } cases[] = {
      {"all teams", 0, 0, 0, 1, {"1 3 2503", "2 2 2502", "3 1 2501", "4 4 2504"}},
      // Points-first keys hold the pins in their low six digits.
      {"points first", 0, 0x04, 0, 1, {"1 3 503007", "2 2 502007", "3 1 501007", "4 4 504007"}},
      {"report key", 0x20, 0, 0, 1, {"1 3 3", "2 2 2", "3 1 1", "4 4 4"}},
      // Division standings: one division, each team's own place in it.
      {"division 2", 0, 0, 0x01, 2, {"23 3 2503", "24 4 2504"}},
      {"division 1", 0, 0, 0x01, 1, {"22 2 2502", "21 1 2501"}},
  };
  for (const auto& c : cases) {
    R().Set(rules::SplitFlags, c.splitFlags);
    R().Set(rules::LeagueFlags5, c.flags5);
    R().Set(rules::DivisionFlags, c.divisionFlags);
    R().Set(rules::NumTeamDivisions, std::uint16_t{2});
    std::vector<std::string> got;
    for (const std::string& l : Texts(TeamStandingLines(c.division)))
      got.push_back(Field(l, 0).substr(1) + " " + Field(l, 1) + " " + Field(l, 6));
    EXPECT_EQ(c.placesTeamsPins, got) << c.name;
  }
}

TEST_F(ResultsLinesTest, StandingsForTheWholeYearUseColumnNine) {
  FourTeams(9);
  FourTeams(10);
  LeagueTables().TeamOrder[9][1] = 4;  // the split part's order differs
  LeagueTables().TeamOrder[9][4] = 3;
  R().Set(rules::SplitFlags, std::uint8_t{0x40});
  R().Set(rules::DivisionFlags, std::uint8_t{0x01});
  R().Set(rules::NumTeamDivisions, std::uint16_t{2});
  std::vector<std::string> got;
  for (const std::string& l : Texts(TeamStandingLines(2)))
    got.push_back(Field(l, 0) + "/" + Field(l, 1) + "/" + Field(l, 3));
  // Places by column 9, won from column 9's key.
  EXPECT_EQ((std::vector<std::string>{" 13/3/2.0", " 14/4/1.0"}), got);
}

TEST_F(ResultsLinesTest, TeamHighScoresListEveryTeamAndGrayThePriorityLosers) {
  R().Set(rules::NumTeams, std::uint16_t{3});
  // Team 1 leads every season column, then 2, then 3; team 3 has no handicap series.
  for (std::size_t c = 0; c < 4; ++c)
    for (int p = 1; p <= 3; ++p) {
      LeagueTables().TeamOrder[c][static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
      Row(p).ColumnKey[c] = (c == 3 && p == 3) ? 0 : static_cast<std::int32_t>(1000 - 100 * p + c);
    }
  const std::vector<TResultsLine> all = TeamHighScoreLines(false, 1);
  ASSERT_EQ(3u, all.size());
  EXPECT_EQ(" 1\t900  Team A\t901  Team A\t902  Team A\t903  Team A\t", all[0].Text);
  EXPECT_EQ((std::array<bool, 4>{}), all[0].Gray);
  EXPECT_EQ((std::array<bool, 4>{}), all[2].Gray);  // a key of 0 is never gray

  // "One only: SG, SS, HG, HS": the scratch game winner is not eligible elsewhere.
  R().Set(rules::TeamSeasonPriority, std::uint8_t{2});
  const std::vector<TResultsLine> one = TeamHighScoreLines(false, 1);
  EXPECT_EQ((std::array<bool, 4>{false, true, true, true}), one.at(0).Gray);

  // Highs by division list only the chosen division's teams.
  R().Set(rules::NumTeamDivisions, std::uint16_t{2});
  R().Set(rules::DivisionFlags, std::uint8_t{0x02});
  Row(2).Division = 2;
  const std::vector<TResultsLine> division = TeamHighScoreLines(false, 2);
  ASSERT_EQ(1u, division.size());
  EXPECT_EQ("800  Team B", Field(division[0].Text, 1));
}

class BowlerLinesTest : public ResultsLinesTest {
 protected:
  struct Bowler {
    int id;
    const char* first;
    const char* last;
    std::uint8_t sex, status, notLeagueEligible;
  };
  // Listed in every column in the given order; column c's key 300 - 10 x place + c.
  static void Bowlers(const std::vector<Bowler>& bowlers) {
    TLeagueTables& t = LeagueTables();
    R().Set(rules::NextBowlerID, std::int16_t{20});
    t.BowlerOrder.Count = static_cast<std::int16_t>(bowlers.size());
    for (std::size_t p = 0; p < bowlers.size(); ++p) {
      const Bowler& b = bowlers[p];
      TBowlerSummary& s = t.Summary[static_cast<std::size_t>(b.id)];
      s.Excluded = 0;
      s.SexClass = b.sex;
      s.StatusClass = b.status;
      s.NotLeagueAwardEligible = b.notLeagueEligible;
      s.Division = 1;
      for (int c = 1; c <= 14; ++c) {
        s.Key(c) = static_cast<std::int16_t>(300 - 10 * static_cast<int>(p) + c);
        t.BowlerOrder.Lists[static_cast<std::size_t>(c - 1)][p + 1] =
            static_cast<std::int16_t>(b.id);
      }
      s.PointsLost = 3;
      s.PointsPercent = 62.5;
      s.WeekGames = 3;
      TNameIndexEntry& e = NameIndex().Entries[static_cast<std::size_t>(b.id)];
      e.FirstName = b.first;
      e.LastName = b.last;
    }
  }
};

TEST_F(BowlerLinesTest, GrayingFollowsTheSexButtonAndTheStatus) {
  Bowlers({{5, "Al", "Adams ", 1, 1, 1},  // a man with no league awards
           {6, "Di", "Dee", 2, 2, 0},     // a woman who quit
           {7, "Mo", "Moe", 1, 0, 0}});   // a temporary substitute
  const struct {
    const char* name;
    bool weekly;
    int sexButton;
    std::vector<std::string> firstColumn;  // field 1 of each line
    std::vector<bool> gray;                // field 1 gray
  } cases[] = {
      {"everyone", false, 0, {"301  Al Adams", "291  Di Dee", "281  Mo Moe"}, {false, true, true}},
      {"men", false, 1, {"301  Al Adams", "281  Mo Moe"}, {true, true}},
      {"women", false, 2, {"291  Di Dee"}, {true}},
      {"weekly everyone",
       true,
       0,
       {"305  Al Adams", "295  Di Dee", "285  Mo Moe"},
       {false, false, false}},
      {"none pressed", false, -1, {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> first;
    std::vector<bool> gray;
    for (const TResultsLine& l : BowlerHighScoreLines(c.weekly, 1, c.sexButton)) {
      first.push_back(Field(l.Text, 1));
      gray.push_back(l.Gray[0]);
    }
    EXPECT_EQ(c.firstColumn, first) << c.name;
    EXPECT_EQ(c.gray, gray) << c.name;
  }
  // Temporary substitutes count when the rules accept them.
  for (std::uint8_t yes : {std::uint8_t{1}, std::uint8_t{255}}) {
    R().Set(rules::TemporarySubsEligible, yes);
    EXPECT_FALSE(BowlerHighScoreLines(false, 1, 0).at(2).Gray[0]) << int{yes};
  }
}

// A bowler without games this week is on no weekly list, and still on the season lists.
TEST_F(BowlerLinesTest, WeeklyListsLeaveOutWhoDidNotBowl) {
  Bowlers({{5, "Al", "Adams", 1, 1, 0}, {6, "Di", "Dee", 2, 1, 0}, {7, "Mo", "Moe", 1, 1, 0}});
  TBowlerSummary& dee = LeagueTables().Summary[6];
  dee.WeekGames = 0;
  for (int c = 5; c <= 8; ++c) dee.Key(c) = 0;
  const auto column = [](bool weekly, int k) {
    std::vector<std::string> v;
    for (const TResultsLine& l : BowlerHighScoreLines(weekly, 1, 0)) v.push_back(Field(l.Text, k));
    return v;
  };
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ((std::vector<std::string>{std::to_string(304 + k) + "  Al Adams",
                                        std::to_string(284 + k) + "  Mo Moe"}),
              column(true, k))
        << "weekly column " << k;
  EXPECT_EQ((std::vector<std::string>{"301  Al Adams", "291  Di Dee", "281  Mo Moe"}),
            column(false, 1));
}

TEST_F(BowlerLinesTest, MatchPointsShowHalfPoints) {
  Bowlers({{5, "Al", "Adams", 1, 1, 0}, {6, "Di", "Dee", 2, 1, 0}});
  const std::vector<std::string> lines = Texts(MatchPointLines(1, 0));
  // Column 9 holds half points: 290 / 2 won, 3 / 2 lost.
  EXPECT_EQ((std::vector<std::string>{" 1\t5\tAl Adams\t154.5\t1.5\t62.5\t",
                                      " 2\t6\tDi Dee\t149.5\t1.5\t62.5\t"}),
            lines);
}

TEST_F(ResultsLinesTest, FiltersFollowTheRules) {
  const struct {
    const char* name;
    std::uint8_t method, classes, single;
    std::array<std::uint8_t, 4> switches;
    std::uint16_t bowlerDivisions, teamDivisions;
    std::uint8_t divisionFlags;
    TResultsFilters want;
  } cases[] = {
      {"men and women",
       0,
       2,
       0,
       {1, 1, 0, 0},
       1,
       1,
       0,
       {true, {true, true, false, false}, true, 0, 0, 0}},
      {"women only",
       0,
       1,
       2,
       {0, 1, 0, 0},
       1,
       1,
       0,
       {true, {false, true, false, false}, false, 2, 0, 0}},
      {"divisions by sex", 5, 2, 0, {1, 1, 0, 0}, 3, 2, 0x05, {false, {}, true, 0, 3, 2}},
      {"match points by division",
       0,
       2,
       0,
       {1, 1, 0, 0},
       2,
       1,
       0x20,
       {true, {true, true, false, false}, true, 0, 2, 0}},
  };
  for (const auto& c : cases) {
    R().Set(rules::BowlerDivisionMethod, c.method);
    R().Set(rules::NumSexClasses, c.classes);
    R().Set(rules::SingleSexClass, c.single);
    for (std::size_t i = 0; i < 4; ++i) R().Set(rules::SexClassSwitch[i], c.switches[i]);
    R().Set(rules::NumBowlerDivisions, c.bowlerDivisions);
    R().Set(rules::NumTeamDivisions, c.teamDivisions);
    R().Set(rules::DivisionFlags, c.divisionFlags);
    const TResultsFilters f = ResultsFilters();
    EXPECT_EQ(c.want.SexButtonsShown, f.SexButtonsShown) << c.name;
    EXPECT_EQ(c.want.SexEnabled, f.SexEnabled) << c.name;
    EXPECT_EQ(c.want.EveryoneShown, f.EveryoneShown) << c.name;
    EXPECT_EQ(c.want.PressedSex, f.PressedSex) << c.name;
    EXPECT_EQ(c.want.BowlerDivisions, f.BowlerDivisions) << c.name;
    EXPECT_EQ(c.want.TeamDivisions, f.TeamDivisions) << c.name;
  }
}

}  // namespace
}  // namespace nrx
