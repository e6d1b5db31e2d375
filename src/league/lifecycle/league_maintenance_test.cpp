#include "league/lifecycle/league_maintenance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class MaintenanceTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    OpenLeague().LeaguePath = OpenLeague().Files.Stem;
    events.OnDeleteFutureFinance = &RecordFinance;
    finance.clear();
    financeResult = 0;
  }
  static int RecordFinance(int firstWeek, const fs::path& stem) {
    finance.push_back(std::to_string(firstWeek) + " " + stem.filename().string());
    return financeResult;
  }
  // A league file: the stem followed by `suffix`.
  fs::path LeagueFile(const std::string& suffix) const {
    fs::path p = OpenLeague().Files.Stem;
    p += suffix;
    return p;
  }
  // Week `w`'s team order as a pattern only that week has.
  static void MarkTeamOrder(int w, std::uint8_t mark) {
    TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    for (std::size_t t = 1; t <= 200; ++t) week.Set(week::TeamRecordOf[t], mark);
    week.Set(week::WeekTeamCount, mark);
    week.bytes[week::WeekTeamCount.off + 1] = mark;
  }
  static std::uint8_t TeamOrderMark(int w) {
    const TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    const std::uint8_t mark = week.Get(week::TeamRecordOf[1]);
    for (std::size_t t = 1; t <= 200; ++t)
      if (week.Get(week::TeamRecordOf[t]) != mark) return 0;
    if (week.Get(week::WeekTeamCount) != mark || week.bytes[week::WeekTeamCount.off + 1] != mark)
      return 0;
    return mark;
  }
  // Team records from..NumTeams + 20 with empty rosters, as a new league has them.
  static void AddEmptyTeams(int from) {
    for (int t = from; t <= 24; ++t) AddTeam(t, {});
  }
  static void SetCurrentWeek(int w) {
    OpenLeague().Rules.Set(rules::CurrentWeek, static_cast<std::int16_t>(w));
  }

  static inline std::vector<std::string> finance;
  static inline int financeResult = 0;
};

const char* const kDeleteQuestion =
    "This will erase scores and treasurer\r\ndata for all future weeks.\r\nAre you sure you want "
    "to do this?";
std::string DeleteDone() {
  return "Score, financial and bracket data through week \r\n30has been erased.\r\nNote: "
         "Pre-bowls and make-ups have NOT been deleted!";
}
std::string DeleteAgain(int from) {
  return "This WILL erase all scores and treasurer\r\ndata for weeks " + std::to_string(from) +
         " thru 30\r\n OK to start???";
}

TEST_F(MaintenanceTest, DeleteFutureWeeksErasesOnlyTheWeeksAfterTheCurrentOne) {
  SetCurrentWeek(3);
  const std::vector<std::string> erased = {"__ss04.sss", "__ss04b.sss", ".x4",  ".04a",
                                           ".04h",       ".t4",         ".x99", ".99c",
                                           ".t12",       "__ss12.sss"};
  const std::vector<std::string> kept = {"__ss03.sss", ".x3", ".03a", ".t3", ".04i", ".nxr"};
  for (const auto& s : erased) folder.Write(LeagueFile(s).filename(), "week data");
  for (const auto& s : kept) folder.Write(LeagueFile(s).filename(), "week data");
  folder.Write("OTHER.x4");
  MarkTeamOrder(2, 22);
  MarkTeamOrder(3, 33);

  messages.Answer(kResultYes);
  DeleteFutureWeeks(false);
  const std::vector<TDialogRequest> shown = messages.Shown();
  ExpectMessages({kDeleteQuestion, DeleteDone()});
  ASSERT_EQ(2u, shown.size());
  EXPECT_EQ(kKindWarning, shown[0].Kind);
  EXPECT_EQ(kBtnYes | kBtnCancel, shown[0].Flags);
  EXPECT_EQ("Delete_Future_Weeks", shown[0].HelpTopic);

  for (const auto& s : erased) EXPECT_FALSE(fs::exists(LeagueFile(s))) << s;
  for (const auto& s : kept) EXPECT_TRUE(fs::exists(LeagueFile(s))) << s;
  EXPECT_TRUE(fs::exists(folder.Path() / "OTHER.x4"));
  EXPECT_EQ(std::vector<std::string>{"4 MONDAY"}, finance);
  EXPECT_EQ(22, TeamOrderMark(2));
  for (int w : {3, 4, 50, 99}) EXPECT_EQ(33, TeamOrderMark(w)) << "week " << w;
  EXPECT_EQ(0, TeamOrderMark(100));
  // The new team order is stored with the week file.
  EXPECT_EQ(100u * 448u, fs::file_size(LeagueFile(".nxl")));
}

// The treasury could not erase its weeks (and said so): no week's scores are erased
// either, and the command does not claim they were.
TEST_F(MaintenanceTest, DeleteFutureWeeksErasesNothingWhenTheTreasuryCannot) {
  SetCurrentWeek(3);
  folder.Write(LeagueFile(".x4").filename(), "week data");
  MarkTeamOrder(3, 33);
  MarkTeamOrder(4, 44);
  financeResult = -1;
  messages.Answer(kResultYes);
  DeleteFutureWeeks(false);
  ExpectMessages({kDeleteQuestion});
  EXPECT_EQ(std::vector<std::string>{"4 MONDAY"}, finance);
  EXPECT_TRUE(fs::exists(LeagueFile(".x4")));
  EXPECT_EQ(44, TeamOrderMark(4));
}

TEST_F(MaintenanceTest, DeleteFutureWeeksAlwaysAsksAtLeastOnce) {
  SetCurrentWeek(3);
  const struct {
    const char* name;
    bool quiet;
    int expertise;
    std::vector<int> answers;
    std::vector<std::string> shown;
    bool erased;
  } cases[] = {
      {"novice declines", false, 1, {kResultCancel}, {kDeleteQuestion}, false},
      {"novice agrees", false, 1, {kResultYes}, {kDeleteQuestion, DeleteDone()}, true},
      {"expert declines the second",
       false,
       3,
       {kResultYes, kResultNo},
       {kDeleteQuestion, DeleteAgain(4)},
       false},
      {"expert agrees twice",
       false,
       3,
       {kResultYes, kResultYes},
       {kDeleteQuestion, DeleteAgain(4), DeleteDone()},
       true},
      {"quiet novice is still asked", true, 1, {kResultCancel}, {DeleteAgain(4)}, false},
      {"quiet expert agrees", true, 3, {kResultYes}, {DeleteAgain(4), DeleteDone()}, true},
  };
  for (const auto& c : cases) {
    folder.Write(LeagueFile(".x5").filename());
    MarkTeamOrder(3, 33);
    MarkTeamOrder(5, 55);
    finance.clear();
    Program().ExpertiseLevel = c.expertise;
    for (int a : c.answers) messages.Answer(a);
    DeleteFutureWeeks(c.quiet);
    std::vector<std::string> shown;
    for (const TDialogRequest& r : messages.Take()) shown.push_back(r.Message);
    EXPECT_EQ(c.shown, shown) << c.name;
    EXPECT_EQ(!c.erased, fs::exists(LeagueFile(".x5"))) << c.name;
    EXPECT_EQ(c.erased ? 33 : 55, TeamOrderMark(5)) << c.name;
    EXPECT_EQ(c.erased ? 1u : 0u, finance.size()) << c.name;
  }
}

TEST_F(MaintenanceTest, ResettingTheTreasurerAsksAndErasesTheMoney) {
  const std::string first =
      "This will erase all treasurer Payments and League Funds data.\r\nAre you sure you want "
      "to do this?";
  const std::string again = "This WILL erase all Payments and League Funds data! OK to start???";
  const std::string sanctions = "Do you want to reset the Sanction payments as well?";
  const std::string associations =
      "Do you want to clear the Sanctioning Association information for each bowler?";
  struct Case {
    const char* name;
    int expertise;
    bool recordsSanctions;
    std::vector<int> answers;
    std::vector<std::string> shown;
    std::vector<std::string> reset;
  };
  const Case cases[] = {
      {"novice declines", 1, false, {kResultCancel}, {first}, {}},
      {"novice agrees twice", 1, false, {kResultYes, kResultYes}, {first, again}, {"money"}},
      {"expert is asked once", 3, false, {kResultCancel}, {again}, {}},
      {"sanctions too, memberships kept",
       3,
       true,
       {kResultYes, kResultYes, kResultNo},
       {again, sanctions, associations},
       {"money sanctions"}},
      {"sanctions and memberships",
       3,
       true,
       {kResultYes, kResultYes, kResultYes},
       {again, sanctions, associations},
       {"money sanctions associations"}},
      {"sanctions kept", 3, true, {kResultYes, kResultNo}, {again, sanctions}, {"money"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> reset;
    events.OnResetFinanceFiles = [&](const fs::path& stem, bool withSanctions, bool clear) {
      EXPECT_EQ(OpenLeague().Files.Stem, stem);
      reset.push_back(std::string("money") + (withSanctions ? " sanctions" : "") +
                      (clear ? " associations" : ""));
      return 0;
    };
    Program().ExpertiseLevel = c.expertise;
    Rules().Set(rules::LeagueFlags2,
                std::uint8_t{c.recordsSanctions ? std::uint8_t{0x04} : std::uint8_t{0}});
    for (int a : c.answers) messages.Answer(a);
    ResetTreasurer(false);
    std::vector<std::string> shown;
    for (const TDialogRequest& r : messages.Take()) shown.push_back(r.Message);
    EXPECT_EQ(c.shown, shown) << c.name;
    EXPECT_EQ(c.reset, reset) << c.name;
  }
}

TEST_F(MaintenanceTest, DeleteFutureWeeksInTheLastWeekStillAsksClearsTheTreasuryAndReports) {
  SetCurrentWeek(99);
  folder.Write(LeagueFile(".x99").filename());
  messages.Answer(kResultYes);
  DeleteFutureWeeks(false);
  ExpectMessages({kDeleteQuestion, DeleteDone()});
  EXPECT_TRUE(fs::exists(LeagueFile(".x99")));
  EXPECT_EQ(std::vector<std::string>{"100 MONDAY"}, finance);
}

TEST_F(MaintenanceTest, TeamOrderOfLastWeekIsCopiedToTheCurrentAndLaterWeeks) {
  const struct {
    int current;
    int expertise;
    int answer;  // 0: refused without a question
    int want;    // the mark weeks current..99 end with
  } cases[] = {
      {1, 1, 0, 11},  // week 1 has no last week: nothing changes
      {1, 3, 0, 11},
      {4, 1, kResultYes, 13},  // asked at every level
      {4, 3, kResultYes, 13},
      {4, 1, kResultCancel, 14},  // declined: nothing changes
      {4, 3, kResultCancel, 14},
  };
  const std::string question =
      "This will copy last week's team re-ordering\r\nto all future weeks.\r\nAre you sure you "
      "want to do this?";
  for (const auto& c : cases) {
    SCOPED_TRACE("current " + std::to_string(c.current) + ", expertise " +
                 std::to_string(c.expertise) + ", answer " + std::to_string(c.answer));
    for (int w = 0; w <= 100; ++w) MarkTeamOrder(w, static_cast<std::uint8_t>(10 + w));
    fs::remove(LeagueFile(".nxl"));
    SetCurrentWeek(c.current);
    Program().ExpertiseLevel = c.expertise;
    if (c.answer) messages.Answer(c.answer);
    ReorderTeamsLikeLastWeek();
    if (c.answer != kResultYes) {
      if (c.answer)
        ExpectMessages({question});
      else
        ExpectMessages(
            {"There is no last week in week 1.\r\nThe team ordering has not been changed."});
      for (int w : {c.current, c.current + 1, 99}) EXPECT_EQ(10 + w, TeamOrderMark(w)) << w;
      EXPECT_FALSE(fs::exists(LeagueFile(".nxl")));
      continue;
    }
    ExpectMessages({question, "Team ordering has been changed."});
    for (int w : {c.current, c.current + 1, 99}) EXPECT_EQ(c.want, TeamOrderMark(w)) << w;
    EXPECT_EQ(10 + c.current - 1, TeamOrderMark(c.current - 1));
    EXPECT_EQ(110, TeamOrderMark(100));
    EXPECT_EQ(100u * 448u, fs::file_size(LeagueFile(".nxl")));
  }
}

class GeneratorTest : public MaintenanceTest {
 protected:
  void SetUp() override {
    MaintenanceTest::SetUp();
    TLeagueRules& r = OpenLeague().Rules;
    // A men-only league.
    r.Set(rules::SexClassSwitch[1], std::uint8_t{0});
    r.Set(rules::SingleSexClass, std::uint8_t{1});
    r.Set(rules::NumSexClasses, std::uint8_t{1});
    r.Set(rules::SexClassList[0], std::uint8_t{1});
    r.Set(rules::MaxScore, std::uint16_t{300});
  }
};

TEST_F(GeneratorTest, VacanciesBecomeNamedBowlersOfTheLeaguesClass) {
  std::vector<std::int16_t> vacant;
  for (int i = 0; i < 6; ++i) vacant.push_back(AddBowler({"VACANT", "", 1 + i / 3, 0, 'V'}));
  const std::int16_t real = AddBowler({"Vacanta", "Real", 2, 2, ' '});
  AddTeam(0, {});
  AddTeam(1, {vacant[0], vacant[1], vacant[2]});
  AddTeam(2, {vacant[3], vacant[4], vacant[5], real});
  AddEmptyTeams(3);
  const std::string question =
      "This will randomly generate bowlers where there are vacancies.\r\nAre you sure you want to "
      "do this?";

  messages.Answer(kResultNo);
  GenerateVacancyNames();
  ExpectMessages({question});
  EXPECT_EQ("VACANT", StoredBowler(vacant[0]).Get(bowler::FirstName));

  messages.Answer(kResultYes);
  GenerateVacancyNames();
  ExpectMessages({question, "All names generated"});
  const char* const names[] = {"Betty", "Bonnie", "Barb", "Helen", "Wilma", "Connie"};
  for (std::size_t i = 0; i < vacant.size(); ++i) {
    const TBowlerRec b = StoredBowler(vacant[i]);
    const int team = 1 + static_cast<int>(i) / 3;
    EXPECT_EQ(names[i], b.Get(bowler::FirstName)) << i;
    EXPECT_EQ(std::string(1, static_cast<char>('A' + team)) + "team" + std::to_string(team) + "/" +
                  std::to_string(vacant[i]),
              b.Get(bowler::LastName));
    EXPECT_EQ(1, b.Get(bowler::SexClass)) << i;
    EXPECT_GE(b.Get(bowler::BookAverage), 160) << i;
    EXPECT_LE(b.Get(bowler::BookAverage), 209) << i;
  }
  EXPECT_EQ("Vacanta", StoredBowler(real).Get(bowler::FirstName));
  EXPECT_EQ(255, OpenLeague().Rules.Get(rules::NeedsRecompute));
}

TEST_F(GeneratorTest, RandomScoresStayNearTheAverageAndUnderTheHighestScore) {
  const struct {
    int maxScore;
    int average;
    int low, high;
  } cases[] = {{300, 180, 170, 189}, {175, 180, 170, 175}};
  for (const auto& c : cases) {
    OpenLeague().Rules.Set(rules::MaxScore, static_cast<std::uint16_t>(c.maxScore));
    std::vector<std::int16_t> roster;
    for (int i = 0; i < 4; ++i) {
      roster.push_back(AddBowler({"Al", "Bowler" + std::to_string(i), 1, 1, ' '}));
      ASSERT_EQ(0, ReadSlotBowler(1, 1, roster.back()));
      SlotBowler(1, 1).Set(bowler::BookAverage, static_cast<std::int16_t>(c.average));
      ASSERT_EQ(0, WriteSlotBowler(1, 1));
    }
    AddTeam(0, {});
    AddTeam(1, roster);
    AddEmptyTeams(2);
    messages.Answer(kResultYes);
    // Repeated, so that many random draws are checked.
    for (int round = 0; round < 25; ++round) {
      if (round > 0) messages.Answer(kResultYes);
      StuffRandomScores();
      ExpectMessages({"This will randomly generate scores.\r\nAre you sure you want to do this?",
                      "All scores stuffed"});
      for (std::int16_t id : roster) {
        const TBowlerRec b = StoredBowler(id);
        for (std::size_t g = 1; g <= 3; ++g) {
          EXPECT_GE(b.Get(bowler::GameScore[g]), c.low) << c.maxScore;
          EXPECT_LE(b.Get(bowler::GameScore[g]), c.high) << c.maxScore;
          const char code = b.Get(bowler::GameCode[g]);
          EXPECT_TRUE(code == 'S' || code == 'A') << code;
        }
        EXPECT_EQ(0, b.Get(bowler::GameScore[4]));
      }
    }
  }
}

}  // namespace
}  // namespace nrx
