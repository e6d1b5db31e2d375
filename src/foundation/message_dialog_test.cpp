#include "foundation/message_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using MessageDialogTest = test::PortsTest;

TEST_F(MessageDialogTest, EachRoutineGivesItsKindFlagsAndCountdown) {
  struct Case {
    const char* name;
    std::function<int()> call;
    int kind;
    std::uint32_t flags;
    int defaultAnswer;
    int seconds;
  } cases[] = {
      {"ShowInfo", [] { return ShowInfo("m"); }, 2, 0x40, 0, 0},
      {"ShowInfoTimed", [] { return ShowInfoTimed("m", 10); }, 2, 0x40, 1, 10},
      {"ShowAwesome", [] { return ShowAwesome("m"); }, 2, 0x1000, 0, 0},
      {"ShowExcellent", [] { return ShowExcellent("m"); }, 2, 0x800, 0, 0},
      {"ShowMajorProblem", [] { return ShowMajorProblem("m"); }, 4, 0x40, 0, 0},
      {"ShowTimedNotice", [] { return ShowTimedNotice("m", 5); }, 18, 0x40, 1, 5},
      {"ShowDialog", [] { return ShowDialog("m", 6, 0x100); }, 6, 0x100, 0, 0},
      {"ShowDialogIgnoreArg", [] { return ShowDialogIgnoreArg("m", 3, 0x40, 77); }, 3, 0x40, 0, 0},
      {"ShowDialogTimed", [] { return ShowDialogTimed("m", 1, 0x3, 7, 30); }, 1, 0x3, 7, 30},
      {"ShowDialogTimedHelp", [] { return ShowDialogTimedHelp("m", 1, 0x3, 6, 20, "hTopic"); }, 1,
       0x3, 6, 20},
  };
  for (const Case& c : cases) {
    c.call();
    std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(1u, shown.size()) << c.name;
    EXPECT_EQ("m", shown[0].Message) << c.name;
    EXPECT_EQ(c.kind, shown[0].Kind) << c.name;
    EXPECT_EQ(c.flags, shown[0].Flags) << c.name;
    EXPECT_EQ(c.defaultAnswer, shown[0].DefaultAnswer) << c.name;
    EXPECT_EQ(c.seconds, shown[0].Seconds) << c.name;
  }
}

TEST_F(MessageDialogTest, HelpTopicIsStoredCutAndOnlyFromTwoCharacters) {
  struct Case {
    std::string topic;
    std::string stored;
    bool given;
  } cases[] = {
      {"hReplace_File", "hReplace_File", true},
      {"h", "", true},
      {"", "", false},
      {std::string(60, 't'), std::string(50, 't'), true},
  };
  for (const Case& c : cases) {
    messages.Answer(kResultYes);
    ShowDialogHelp("m", 1, 0x3, c.topic);
    std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(c.stored, shown[0].HelpTopic) << c.topic;
    EXPECT_EQ(c.given, shown[0].HelpTopicGiven) << c.topic;
  }
}

TEST_F(MessageDialogTest, ViewLogOnlyForALogFileThatExists) {
  test::TempFolder folder;
  std::string log = folder.Write("league.duh").string();
  struct Case {
    const char* name;
    std::function<int()> call;
    bool viewLog;
  } cases[] = {
      {"existing log", [&] { return ShowDialogLog("m", 5, 0x40, log, ""); }, true},
      {"missing log",
       [&] { return ShowDialogLog("m", 5, 0x40, (folder.Path() / "none.duh").string(), ""); },
       false},
      {"blank name", [] { return ShowDialogLog("m", 5, 0x40, "   ", ""); }, false},
      // A View Log button with no log to open is never shown.
      {"flag without log", [] { return ShowDialog("m", 5, 0x40 | 0x10000); }, false},
  };
  for (const Case& c : cases) {
    c.call();
    std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(1u, shown.size()) << c.name;
    EXPECT_EQ(c.viewLog, (shown[0].Flags & kBtnViewLog) != 0) << c.name;
    EXPECT_EQ(c.viewLog ? log : "", shown[0].LogFile) << c.name;
  }
}

TEST_F(MessageDialogTest, HintsAndSoundsOnOrOff) {
  struct Case {
    int answer;
    bool on;
  } cases[] = {{kResultOk, true}, {kResultNo, false}, {kResultCancel, false}};
  for (const Case& c : cases) {
    Program().HintsOn = !c.on;
    messages.Answer(c.answer);
    EXPECT_EQ(c.on, AskHintsOnOff()) << c.answer;
    EXPECT_EQ(c.on, Program().HintsOn) << c.answer;

    Program().SoundsOff = c.on;
    messages.Answer(c.answer);
    EXPECT_EQ(c.on, AskSoundsOnOff()) << c.answer;
    EXPECT_EQ(!c.on, Program().SoundsOff) << c.answer;

    std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("Do you want the pop-up hints ON or OFF?", shown[0].Message);
    EXPECT_EQ("Do you want the sounds ON or OFF?", shown[1].Message);
    for (const TDialogRequest& r : shown) {
      EXPECT_EQ(kKindQuestion, r.Kind);
      EXPECT_EQ(0x60000u, r.Flags);
    }
  }
}

TEST_F(MessageDialogTest, OneButtonMessagesAnswerThemselvesInTests) {
  // The scripted port answers a lone button (whatever it is) without a queued answer.
  EXPECT_EQ(kResultNo, ShowDialog("m", 6, 0x100));
  EXPECT_EQ(kResultCancel, ShowDialog("m", 3, 0x20 | 0x4));
  EXPECT_EQ(kResultOk, ShowDialogHelp("m", 2, 0x40, "hTopic"));
  ExpectMessages({"m", "m", "m"});
}

}  // namespace
}  // namespace nrx
