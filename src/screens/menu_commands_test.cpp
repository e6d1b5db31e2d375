#include "screens/menu_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "settings/program_settings.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "support/test_league_events.h"

namespace nrx {
namespace {

TMenuCommand Named(const std::string& caption, int* runs = nullptr, int result = 0) {
  TMenuCommand c;
  c.Caption = [caption] { return caption; };
  c.Hint = caption + " hint";
  c.Run = [runs, result] {
    if (runs) ++*runs;
    return result;
  };
  return c;
}

class MenuCommandsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ClearMenuCommands();
    ProgramSettings() = TProgramSettings{};
    OpenLeague().Files.LeagueName = "nothing";
    Program().ProgramFolder = folder.Path();
    InstallLeagueEvents(&events);  // the exit command closes a league
    InstallBracketsPort(&brackets);
  }
  void TearDown() override {
    InstallLeagueEvents(nullptr);
    InstallBracketsPort(nullptr);
    ClearMenuCommands();
    ProgramSettings() = TProgramSettings{};
    OpenLeague().Files.LeagueName = "nothing";
    PortsTest::TearDown();
  }
  test::TempFolder folder;
  test::TTestLeagueEvents events;
  test::TTestBracketsPort brackets;
};

TEST_F(MenuCommandsTest, ButtonsWithoutACommandAreNotShown) {
  SetMenuCommand(kPageMaintenance, 2, Named("Calculator"));
  SetMenuCommand(kPageMaintenance, 13, Named("Last"));
  SetMenuCommand(kPageMyMenu, 1, Named("never: My Menu holds picks only"));
  SetMenuCommand(kPageMaintenance, 14, Named("never: past the page"));
  auto slots = MenuPageSlots(kPageMaintenance);
  std::vector<int> shown;
  for (int b = 1; b <= kMenuButtonCount; ++b)
    if (slots[b - 1].Shown) shown.push_back(b);
  EXPECT_EQ((std::vector<int>{2, 13}), shown);
  EXPECT_EQ("Calculator", slots[1].Caption);
  EXPECT_EQ("Calculator hint", slots[1].Hint);
  EXPECT_TRUE(slots[1].Enabled);
  for (const TMenuSlot& s : MenuPageSlots(kPageMyMenu)) EXPECT_FALSE(s.Shown);
}

TEST_F(MenuCommandsTest, CaptionsFollowTheSettingsAtEachRebuild) {
  TMenuCommand hints = Named("");
  hints.Caption = [] { return std::string(Program().HintsOn ? "Hints ON" : "Hints OFF"); };
  SetMenuCommand(kPageInternetHelp, 3, hints);
  EXPECT_EQ("Hints ON", MenuPageSlots(kPageInternetHelp)[2].Caption);
  Program().HintsOn = false;
  EXPECT_EQ("Hints OFF", MenuPageSlots(kPageInternetHelp)[2].Caption);
}

TEST_F(MenuCommandsTest, LeaguePagesNeedAnOpenLeague) {
  int runs = 0;
  SetMenuCommand(kPageLeague, 1, Named("Scores: This Week", &runs));
  struct Case {
    const char* name;
    const char* league;
    bool available;
  } cases[] = {{"no league", "nothing", false},
               {"no league, any case", "NOTHING", false},
               {"blank", "  ", false},
               {"open", "Tuesday Mixed", true}};
  for (const Case& c : cases) {
    OpenLeague().Files.LeagueName = c.league;
    EXPECT_EQ(c.available, MenuPageAvailable(kPageLeague)) << c.name;
    EXPECT_EQ(c.available, MenuPageSlots(kPageLeague)[0].Enabled) << c.name;
    EXPECT_TRUE(MenuPageAvailable(kPageMaintenance)) << c.name;
    EXPECT_TRUE(MenuPageAvailable(kPageMyMenu)) << c.name;
    RunMenuButton(kPageLeague, 1);
  }
  EXPECT_EQ(1, runs);  // only while the league was open
}

TEST_F(MenuCommandsTest, MyMenuRunsThePickedCommandsInOrder) {
  int calculator = 0, setup = 0;
  SetMenuCommand(kPageMaintenance, 2, Named("Calculator", &calculator));
  SetMenuCommand(kPageOpening, 1, Named("Program Setup", &setup));
  EXPECT_EQ(kMyMenuChanged, AddToMyMenu(kPageMaintenance, 2));
  EXPECT_EQ(kMyMenuChanged, AddToMyMenu(kPageOpening, 1));
  auto slots = MenuPageSlots(kPageMyMenu);
  EXPECT_EQ("Calculator", slots[0].Caption);
  EXPECT_EQ("Program Setup", slots[1].Caption);
  EXPECT_FALSE(slots[2].Shown);
  RunMenuButton(kPageMyMenu, 2);
  EXPECT_EQ(0, calculator);
  EXPECT_EQ(1, setup);
  EXPECT_EQ(0, RunMenuButton(kPageMyMenu, 3));  // nothing there

  // Taking the first off moves the second up.
  EXPECT_EQ(kMyMenuChanged, RemoveFromMyMenu(1));
  EXPECT_EQ("Program Setup", MenuPageSlots(kPageMyMenu)[0].Caption);
  EXPECT_EQ(kMyMenuAlready, RemoveFromMyMenu(2));
}

TEST_F(MenuCommandsTest, APickFromALeaguePageWaitsForALeague) {
  int runs = 0;
  SetMenuCommand(kPageReports, 4, Named("Standing Sheet", &runs));
  OpenLeague().Files.LeagueName = "Tuesday Mixed";
  ASSERT_EQ(kMyMenuChanged, AddToMyMenu(kPageReports, 4));
  OpenLeague().Files.LeagueName = "nothing";
  TMenuSlot s = MenuPageSlots(kPageMyMenu)[0];
  EXPECT_TRUE(s.Shown);
  EXPECT_FALSE(s.Enabled);
  EXPECT_EQ(0, RunMenuButton(kPageMyMenu, 1));
  EXPECT_EQ(0, runs);
}

TEST_F(MenuCommandsTest, WhatMyMenuRefuses) {
  for (int b = 1; b <= kMenuButtonCount; ++b)
    SetMenuCommand(kPageMaintenance, b, Named("Command " + std::to_string(b)));
  SetMenuCommand(kPageOpening, 1, Named("One more"));
  EXPECT_EQ(kMyMenuNoCommand, AddToMyMenu(kPageOpening, 2));
  EXPECT_EQ(kMyMenuNoCommand, AddToMyMenu(kPageMyMenu, 1));
  for (int b = 1; b <= kMenuButtonCount; ++b)
    EXPECT_EQ(kMyMenuChanged, AddToMyMenu(kPageMaintenance, b)) << b;
  EXPECT_EQ(kMyMenuAlready, AddToMyMenu(kPageMaintenance, 5));
  EXPECT_EQ(kMyMenuFull, AddToMyMenu(kPageOpening, 1));
  EXPECT_EQ(kMenuButtonCount, static_cast<int>(ProgramSettings().MyMenu.size()));
}

TEST_F(MenuCommandsTest, MyMenuIsInTheSettingsFileAfterEachChange) {
  SetMenuCommand(kPageMaintenance, 2, Named("Calculator"));
  SetMenuCommand(kPageInternetHelp, 3, Named("Hints"));
  ASSERT_EQ(kMyMenuChanged, AddToMyMenu(kPageInternetHelp, 3));
  ASSERT_EQ(kMyMenuChanged, AddToMyMenu(kPageMaintenance, 2));
  ASSERT_EQ(kMyMenuChanged, RemoveFromMyMenu(1));
  ProgramSettings() = TProgramSettings{};
  ReadProgramSettings();
  EXPECT_EQ((std::vector<TMyMenuItem>{{kPageMaintenance, 2}}), ProgramSettings().MyMenu);
}

TEST_F(MenuCommandsTest, ACommandsResultComesBack) {
  SetMenuCommand(kPageOpening, 13, Named("Exit Program", nullptr, kMenuResultExit));
  EXPECT_EQ(kMenuResultExit, RunMenuButton(kPageOpening, 13));
  EXPECT_EQ(kMenuResultExit, ExitProgramCommand());
}

// The exit command saves the open league after asking; a No keeps the program and
// the league as they were.
TEST_F(MenuCommandsTest, ACommandStoppedByAFaultIsReportedAndTheMenuGoesOn) {
  TMenuCommand c = Named("&Enter Scores");
  c.Run = []() -> int { throw std::out_of_range("team side is 1 or 2"); };
  SetMenuCommand(kPageMaintenance, 1, c);
  EXPECT_EQ(0, RunMenuButton(kPageMaintenance, 1));
  ExpectMessages(
      {"The command \"Enter Scores\" was stopped by an error:\r\nA file held a value "
       "the program cannot use (team side is 1 or 2)."});
}

TEST_F(MenuCommandsTest, ExitAsksThenSavesAndClosesTheOpenLeague) {
  Program().SystemFolder = folder.Path() / "system_files";
  Program().ReportDefinitionFile = Program().SystemFolder / "nrx2k4.rpt";
  std::filesystem::create_directories(Program().SystemFolder);
  ASSERT_EQ(0, Open_League(folder.Path(), "EXITS", true, false));
  OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{4});
  Create_League();
  ExpectNoMessages();
  OpenLeague().Rules.Set(rules::NumWeeks, std::int16_t{33});  // not written yet
  const auto numWeeksStored = [&] {
    std::ifstream in(folder.Path() / "EXITS.nxr", std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    return b.size() < 8192 ? -1 : b[819] | b[820] << 8;  // NumWeeks, int16 at 819
  };
  const int before = numWeeksStored();
  ASSERT_NE(33, before);

  messages.Answer(kResultNo);
  EXPECT_EQ(0, ExitProgramCommand());
  EXPECT_FALSE(NoLeagueOpen());
  EXPECT_EQ(before, numWeeksStored());

  messages.Answer(kResultYes);
  EXPECT_EQ(kMenuResultExit, ExitProgramCommand());
  EXPECT_TRUE(NoLeagueOpen());
  EXPECT_EQ(33, numWeeksStored());
  const char* question = "Save and close the league \"EXITS\" and exit the program";
  ExpectMessages({question, question});
}

}  // namespace
}  // namespace nrx
