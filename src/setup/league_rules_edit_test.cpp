#include "setup/league_rules_edit.h"

#include <gtest/gtest.h>

#include <functional>

namespace nrx {
namespace {

TLeagueRules PlainRules() {
  TLeagueRules r;
  SetDefaultLeagueRules(r);
  r.Set(rules::LeagueName, "MONDAY");
  r.Set(rules::CurrentWeek, std::int16_t{1});
  r.Set(rules::NumWeeks, std::int16_t{30});
  r.Set(rules::BowlersPerTeam, std::uint16_t{4});
  r.Set(rules::LegalLineup, std::uint16_t{3});
  r.Set(rules::FromRoster, std::uint16_t{2});
  return r;
}

TEST(CheckEditedRules, PlainRulesPass) {
  TLeagueRules r = PlainRules();
  r.Set(rules::OpponentsPerWeek, std::uint8_t{2});
  r.Set(rules::GamesPerWeek, std::uint16_t{4});
  EXPECT_EQ(0u, CheckEditedRules(r).size());
  EXPECT_EQ(2, r.Get(rules::OpponentsPerWeek));
}

TEST(CheckEditedRules, RefusesOrRepairs) {
  struct Case {
    const char* name;
    std::function<void(TLeagueRules&)> edit;
    const char* field;
    const char* message;
    bool refused;
    std::function<int(const TLeagueRules&)> after;  // the repaired value
    int expected;
  };
  const Case cases[] = {
      {"blank name", [](TLeagueRules& r) { r.Set(rules::LeagueName, "   "); }, "LeagueName",
       "Please give the league a name.", true, nullptr, 0},
      {"season ends before the current week",
       [](TLeagueRules& r) {
         r.Set(rules::CurrentWeek, std::int16_t{12});
         r.Set(rules::NumWeeks, std::int16_t{10});
       },
       "NumWeeks", "The league is in week 12, so the season must have at least 12 weeks.", true,
       [](const TLeagueRules& r) { return int{r.Get(rules::CurrentWeek)}; }, 12},
      {"legal line-up above a full team",
       [](TLeagueRules& r) { r.Set(rules::LegalLineup, std::uint16_t{5}); }, "LegalLineup",
       "A legal line-up (5) cannot have more bowlers than a full team (4).", true, nullptr, 0},
      {"roster bowlers above the legal line-up",
       [](TLeagueRules& r) { r.Set(rules::FromRoster, std::uint16_t{4}); }, "FromRoster",
       "The bowlers who must come from the roster (4) cannot be more than a legal line-up (3).",
       true, nullptr, 0},
      {"two opponents with an odd number of games",
       [](TLeagueRules& r) { r.Set(rules::OpponentsPerWeek, std::uint8_t{2}); }, "OpponentsPerWeek",
       "Two opponents a night bowl half of the games each, which needs an even number of games: "
       "the league now has one opponent a night.",
       false, [](const TLeagueRules& r) { return int{r.Get(rules::OpponentsPerWeek)}; }, 1},
      {"two opponents for too many teams",
       [](TLeagueRules& r) {
         r.Set(rules::OpponentsPerWeek, std::uint8_t{2});
         r.Set(rules::GamesPerWeek, std::uint16_t{6});
         r.Set(rules::NumTeams, std::uint16_t{101});
       },
       "NumTeams", "With two opponents a night a league can have at most 100 teams.", true, nullptr,
       0},
      {"team average limits crossed",
       [](TLeagueRules& r) {
         r.Set(rules::TeamMinAverage, std::int16_t{800});
         r.Set(rules::TeamMaxAverage, std::int16_t{800});
       },
       "TeamMaxAverage",
       "The highest team average must be above the lowest: it is now 9999 (no limit).", false,
       [](const TLeagueRules& r) { return int{r.Get(rules::TeamMaxAverage)}; }, 9999},
      {"division schedule with one division",
       [](TLeagueRules& r) { r.Set(rules::DivisionSchedule, std::uint8_t{1}); }, "DivisionSchedule",
       "Teams can bowl only within their division when there are at least 2 divisions: that "
       "choice has been turned off.",
       false, [](const TLeagueRules& r) { return int{r.Get(rules::DivisionSchedule)}; }, 0},
      {"short bye name", [](TLeagueRules& r) { r.Set(rules::ByeTeamName, "X"); }, "ByeTeamName",
       "The bye team's name needs 3 letters or more: it is now \"BYE\".", false,
       [](const TLeagueRules& r) { return int(r.Get(rules::ByeTeamName).size()); }, 3},
      {"vacancy score above the highest game",
       [](TLeagueRules& r) { r.Set(rules::VacancyScore[2], std::int16_t{301}); }, "VacancyScore",
       "Vacancy score: 301 for women is above the highest possible game (300).", true, nullptr, 0},
      {"second part after the season",
       [](TLeagueRules& r) {
         r.Set(rules::SplitParts, std::uint8_t{2});
         r.Set(rules::SplitStartWeeks[1], std::uint8_t{31});
       },
       "SplitStartWeeks", "Part 2 of the season must start after week 1 and by week 30.", true,
       nullptr, 0},
      {"third part not after the second",
       [](TLeagueRules& r) {
         r.Set(rules::SplitParts, std::uint8_t{3});
         r.Set(rules::SplitStartWeeks[1], std::uint8_t{11});
         r.Set(rules::SplitStartWeeks[2], std::uint8_t{11});
       },
       "SplitStartWeeks", "Part 3 of the season must start after week 11 and by week 30.", true,
       nullptr, 0},
  };
  for (const Case& c : cases) {
    TLeagueRules r = PlainRules();
    c.edit(r);
    const std::vector<TRuleFinding> found = CheckEditedRules(r);
    ASSERT_EQ(1u, found.size()) << c.name;
    EXPECT_EQ(c.field, found[0].Field) << c.name;
    EXPECT_EQ(c.message, found[0].Message) << c.name;
    EXPECT_EQ(c.refused, found[0].Refused) << c.name;
    if (c.after) {
      EXPECT_EQ(c.expected, c.after(r)) << c.name;
    }
  }
}

TEST(CheckEditedRules, KeepsOnlyTheBookFieldInUse) {
  TLeagueRules r = PlainRules();
  r.Set(rules::BookGames, std::int16_t{9});
  r.Set(rules::BookWeeks, std::uint8_t{3});
  r.Set(rules::BookMethod, std::uint8_t{0});
  CheckEditedRules(r);
  EXPECT_EQ(9, r.Get(rules::BookGames));
  EXPECT_EQ(0, r.Get(rules::BookWeeks));
  r.Set(rules::BookWeeks, std::uint8_t{3});
  r.Set(rules::BookMethod, std::uint8_t{1});
  CheckEditedRules(r);
  EXPECT_EQ(0, r.Get(rules::BookGames));
  EXPECT_EQ(3, r.Get(rules::BookWeeks));
}

// The editor's numbers land on the offsets of the league file.
TEST(RuleNumbers, WriteAtTheFileOffsets) {
  struct Case {
    const char* name;
    int index;
    int value;
    std::size_t offset;
    int width;
  };
  const Case cases[] = {
      {"NumWeeks", 0, 33, 819, 2},         {"NumTeams", 0, 14, 823, 2},
      {"GamesPerWeek", 0, 4, 836, 2},      {"OpponentsPerWeek", 0, 2, 802, 1},
      {"HdcpPercent", 2, 80, 2418, 2},     {"VacancyScore", 4, 110, 2467, 2},
      {"GamePoints", 7, 3, 2555, 2},       {"ScratchPoints", 1, 2, 2562, 2},
      {"SplitStartWeeks", 1, 16, 2286, 1}, {"TeamMaxAverage", 0, 900, 3723, 2},
      {"SplitParts", 0, 2, 2280, 1},
  };
  for (const Case& c : cases) {
    const TRuleNumber* n = FindRuleNumber(c.name);
    ASSERT_NE(nullptr, n) << c.name;
    TLeagueRules r;
    SetRuleNumber(r, *n, c.value, c.index);
    int stored = r.bytes[c.offset];
    if (c.width == 2) stored |= r.bytes[c.offset + 1] << 8;
    EXPECT_EQ(c.value, stored) << c.name;
    EXPECT_EQ(c.value, GetRuleNumber(r, *n, c.index)) << c.name;
  }
}

TEST(RuleNumbers, ClampsAndLetsTheUnknownClassFollowMen) {
  const TRuleNumber& weeks = *FindRuleNumber("NumWeeks");
  TLeagueRules r;
  SetRuleNumber(r, weeks, 150);
  EXPECT_EQ(99, r.Get(rules::NumWeeks));
  SetRuleNumber(r, *FindRuleNumber("HdcpBase"), 210, 1);
  EXPECT_EQ(210, r.Get(rules::HdcpBase[0]));
  SetRuleNumber(r, *FindRuleNumber("HdcpBase"), 190, 2);
  EXPECT_EQ(210, r.Get(rules::HdcpBase[0]));
  // Entry 0 of a points table is no class: game points start at game 1.
  SetRuleNumber(r, *FindRuleNumber("GamePoints"), 2, 1);
  EXPECT_EQ(0, r.Get(rules::GamePoints[0]));
}

TEST(RuleSwitches, KeepTheStoredYesAndTheOtherBits) {
  const TRuleSwitch* byPercent = nullptr;
  const TRuleSwitch* scratch = nullptr;
  for (const TRuleSwitch& s : RuleSwitches()) {
    if (std::string_view(s.Name) == "TeamByPercent") byPercent = &s;
    if (std::string_view(s.Name) == "ScratchLeague") scratch = &s;
  }
  ASSERT_NE(nullptr, byPercent);
  ASSERT_NE(nullptr, scratch);
  TLeagueRules r;
  SetDefaultLeagueRules(r);
  ASSERT_EQ(255, r.Get(rules::TeamByPercent));
  SetRuleSwitch(r, *byPercent, true);
  EXPECT_EQ(255, r.Get(rules::TeamByPercent));
  SetRuleSwitch(r, *byPercent, false);
  EXPECT_EQ(0, r.Get(rules::TeamByPercent));
  r.Set(rules::LeagueFlags1, std::uint8_t{0xB9});
  SetRuleSwitch(r, *scratch, true);
  EXPECT_EQ(0xBB, r.Get(rules::LeagueFlags1));
  SetRuleSwitch(r, *scratch, false);
  EXPECT_EQ(0xB9, r.Get(rules::LeagueFlags1));
}

TEST(AbsentWinChoice, MapsTheFourChoicesOntoTwoFields) {
  struct Case {
    int rule, earns, choice;
  };
  // As the league file reads them: a rule above 2 stands for the fourth choice.
  const Case read[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {0, 1, 3}, {5, 0, 3}};
  for (const Case& c : read) {
    TLeagueRules r;
    r.Set(rules::AbsentWinRule, static_cast<std::uint8_t>(c.rule));
    r.Set(rules::AbsentEarns, static_cast<std::uint8_t>(c.earns));
    EXPECT_EQ(c.choice, GetAbsentWinChoice(r)) << c.rule << "/" << c.earns;
  }
  for (int choice = 0; choice <= 3; ++choice) {
    TLeagueRules r;
    SetAbsentWinChoice(r, choice);
    EXPECT_EQ(choice, GetAbsentWinChoice(r)) << choice;
    EXPECT_EQ(choice == 3 ? 1 : 0, r.Get(rules::AbsentEarns)) << choice;
  }
}

}  // namespace
}  // namespace nrx
