#include "foundation/dialog_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/message_dialog.h"

namespace nrx {
namespace {

const char* SlotName(DialogSlot s) {
  switch (s) {
    case DialogSlot::All:
      return "All";
    case DialogSlot::Help:
      return "Help";
    case DialogSlot::Abort:
      return "Abort";
    case DialogSlot::No:
      return "No";
    case DialogSlot::Yes:
      return "Yes";
    case DialogSlot::ViewLog:
      return "Log";
  }
  return "?";
}

// "Slot:Caption=result/key ..." so that a failure shows the whole row of buttons.
std::string Describe(const std::vector<TDialogButton>& buttons) {
  std::string out;
  for (const TDialogButton& b : buttons) {
    if (!out.empty()) out += ' ';
    out += std::string(SlotName(b.Slot)) + ":" + b.Caption + "=" + std::to_string(b.Result) + "/" +
           b.HotKey;
  }
  return out;
}

TEST(DialogButtons, FlagWordsGiveTheirButtonsInSlotOrder) {
  struct Case {
    std::uint32_t flags;
    bool topic;
    const char* want;
  } cases[] = {
      {0x3, false, "No:NO=7/N Yes:Yes=6/Y"},
      {0x23, false, "Abort:Cancel=2/C No:NO=7/N Yes:Yes=6/Y"},
      {0x40, false, "Yes:OK=1/O"},
      {0x100, false, "No:Rats!!!=7/S"},
      {0x400B, false, "All:ALL=8/A Abort:Abort=3/A No:NO=7/N Yes:Yes=6/Y"},
      {0x180020, false, "All:Loan=4/L Abort:Cancel=2/C Yes:Move=1/M"},
      {0x600020, false, "All:Sub.=4/S Abort:Cancel=2/C Yes:Add=1/A"},
      {0x60000, false, "No:OFF=7/X Yes:ON=1/O"},
      {0x8010, false, "All:Retry=4/R Yes:Continue=1/C"},
      {0x8008, false, "Abort:Abort=3/A Yes:Continue=1/C"},
      {0xB, false, "Abort:Abort=3/A No:NO=7/N Yes:Yes=6/Y"},
      {0x1000, false, "Yes:Awesome=1/A"},
      {0x800, false, "Yes:Excellent=1/E"},
      {0x2000, false, "Yes:Bummer=1/B"},
      {0x80, false, "Yes:Cool=1/C"},
      {0x400, false, "No:Bogus!=7/B"},
      {0x200, false, "No:Ignore=5/I"},
      // In each slot the first flag of its list wins.
      {0x800000 | 0x400000, false, "All:Sub.=4/S"},
      {0x8000 | 0x40 | 0x80, false, "Yes:OK=1/O"},
      {0x200 | 0x2, false, "No:NO=7/N"},
      {0x20 | 0x8, false, "Abort:Abort=3/A"},
      // Help from the flag or from a topic; View Log last.
      {0x4, false, "Help:Help=0/H"},
      {0x40, true, "Help:Help=0/H Yes:OK=1/O"},
      {0x40 | 0x10000, false, "Yes:OK=1/O Log:View Log=99/V"},
      {0, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.want, Describe(DialogButtons(c.flags, c.topic)))
        << "flags 0x" << std::hex << c.flags;
}

TEST(DialogButtons, KeysAndEscapeAnswer) {
  constexpr int kNone = 0;
  constexpr int kHelp = -1;
  struct Case {
    std::uint32_t flags;
    char key;
    int want;  // result, kNone, or kHelp
  } cases[] = {
      {0x3, 'y', kResultYes},     {0x3, 'N', kResultNo},     {0x3, 'o', kNone},
      {0x23, 'c', kResultCancel}, {0x40, 'o', kResultOk},    {0x40, 'O', kResultOk},
      {0x100, 's', kResultNo},    {0x400B, 'a', kResultAll}, {0x600020, 's', kResultRetry},
      {0x200020, 'a', kResultOk}, {0x40 | 0x4, 'h', kHelp},  {0x40, 'h', kNone},
      {0x10040, 'v', 99},         {0x40, 'v', kNone},        {0x60000, 'x', kResultNo},
  };
  for (const Case& c : cases) {
    std::vector<TDialogButton> b = DialogButtons(c.flags, false);
    const TDialogButton* hit = FindHotKey(b, c.key);
    int got = !hit ? kNone : hit->Slot == DialogSlot::Help ? kHelp : hit->Result;
    EXPECT_EQ(c.want, got) << "flags 0x" << std::hex << c.flags << " key " << c.key;
  }

  struct Esc {
    std::uint32_t flags;
    int want;
  } escapes[] = {{0x3, kResultNo},   {0x23, kResultNo},      {0x40, kResultCancel},
                 {0x100, kResultNo}, {0x200, kResultIgnore}, {0, kResultCancel}};
  for (const Esc& e : escapes)
    EXPECT_EQ(e.want, DialogEscapeResult(DialogButtons(e.flags, false)))
        << "flags 0x" << std::hex << e.flags;
}

TEST(DialogButtons, SingleAnswerIgnoresHelpAndViewLog) {
  struct Case {
    std::uint32_t flags;
    int want;
  } cases[] = {{0x40, kResultOk},
               {0x40 | 0x4 | 0x10000, kResultOk},
               {0x100, kResultNo},
               {0x20, kResultCancel},
               {0x3, 0},
               {0x4, 0},
               {0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.want, SingleAnswer(DialogButtons(c.flags, false)))
        << "flags 0x" << std::hex << c.flags;
}

TEST(DialogKinds, CaptionAndIconOfEachKind) {
  struct Case {
    int kind;
    const char* caption;
    int iconSet0;
    int iconSet1;
  } cases[] = {
      {0, "Question?", 0, 0},        {1, "Question?", 1, 7},       {2, "Information...", 2, 8},
      {3, "Warning!", 3, 9},         {4, "Major Problem!", 4, 10}, {5, "Oops!", 5, 11},
      {6, "Severe Problem!", 6, 12}, {7, "Question?", 19, 19},     {11, "Question?", 23, 23},
      {12, "Question?", 24, 24},     {13, "Question?", 25, 25},    {15, "Sorry, Charlie!", 27, 27},
      {18, "Question?", 30, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.caption, DialogCaption(c.kind)) << "kind " << c.kind;
    EXPECT_EQ(c.iconSet0, DialogIconNumber(c.kind, 0)) << "kind " << c.kind;
    EXPECT_EQ(c.iconSet1, DialogIconNumber(c.kind, 1)) << "kind " << c.kind;
  }
}

TEST(DialogCountdown, TextIsMinutesAndTwoDigitSeconds) {
  struct Case {
    std::int64_t ms;
    const char* want;
  } cases[] = {{10000, "0:10"}, {9999, "0:09"},  {0, "0:00"},       {-500, "0:00"},
               {65000, "1:05"}, {75000, "1:15"}, {3599000, "59:59"}};
  for (const Case& c : cases) EXPECT_EQ(c.want, CountdownText(c.ms)) << c.ms << " ms";
}

// Ticks every 100 ms from `from` until an answer comes or `until` is passed; returns
// the time of the answering tick, or -1.
std::int64_t RunUntilAnswer(TDialogCountdown& c, std::int64_t from, std::int64_t until,
                            int* answer) {
  for (std::int64_t t = from + 100; t <= until; t += 100) {
    TDialogCountdown::TTick tick = c.Tick(t);
    if (tick.Answer != 0) {
      *answer = tick.Answer;
      return t;
    }
  }
  return -1;
}

TEST(DialogCountdown, AnswersByItselfSoonAfterTheDeadline) {
  TDialogCountdown c(10, kResultOk, 2, 0);
  EXPECT_TRUE(c.Shown());
  EXPECT_EQ("0:10", c.Text());
  EXPECT_TRUE(c.Tick(100).TextChanged);
  EXPECT_EQ("0:09", c.Text());

  int answer = 0;
  std::int64_t at = RunUntilAnswer(c, 100, 20000, &answer);
  EXPECT_EQ(kResultOk, answer);
  EXPECT_GT(at, 10000);
  EXPECT_LE(at, 10600);
  EXPECT_EQ("0:00", c.Text());
  EXPECT_EQ(0, c.Tick(at + 100).Answer) << "answers only once";
}

TEST(DialogCountdown, ClickOnTheDisplayGivesAnotherMinuteAndAQuarter) {
  TDialogCountdown c(10, kResultOk, 2, 0);
  int answer = 0;
  EXPECT_EQ(-1, RunUntilAnswer(c, 0, 5000, &answer));
  c.Extend(5000);
  EXPECT_EQ("1:15", c.Text());
  EXPECT_EQ(-1, RunUntilAnswer(c, 5000, 5000 + 75000, &answer));
  std::int64_t at = RunUntilAnswer(c, 80000, 81000, &answer);
  EXPECT_GT(at, 80000);
  EXPECT_LE(at, 80600);
}

TEST(DialogCountdown, NoAnswerWithoutDefaultAndNoCountdownWithoutLength) {
  TDialogCountdown noDefault(2, 0, 2, 0);
  EXPECT_FALSE(noDefault.Shown());
  int answer = 0;
  EXPECT_EQ(-1, RunUntilAnswer(noDefault, 0, 10000, &answer));

  TDialogCountdown noLength(0, kResultOk, 2, 0);
  EXPECT_FALSE(noLength.Shown());
  EXPECT_EQ(-1, RunUntilAnswer(noLength, 0, 10000, &answer));

  TDialogCountdown tooLong(5000, kResultOk, 2, 0);
  EXPECT_EQ("59:59", tooLong.Text());
}

TEST(DialogCountdown, IconsTwentyThreeAndFourBlinkOnEverySixthTick) {
  TDialogCountdown c(30, kResultYes, 23, 0);
  std::string seen;
  for (int i = 1; i <= 13; ++i) {
    c.Tick(i * 100);
    seen += std::to_string(c.IconNumber()) + (i < 13 ? " " : "");
  }
  EXPECT_EQ("24 24 24 24 24 24 23 23 23 23 23 23 24", seen);

  TDialogCountdown still(30, kResultYes, 22, 0);
  EXPECT_FALSE(still.Tick(100).IconChanged);
  TDialogCountdown noCountdown(0, 0, 23, 0);
  noCountdown.Tick(100);
  EXPECT_EQ(23, noCountdown.IconNumber());
}

TEST(DialogTimer, RunsForCountdownsAndHighKinds) {
  EXPECT_TRUE(DialogTimerOn(kKindInformation, kResultOk));
  EXPECT_TRUE(DialogTimerOn(12, 0));
  EXPECT_FALSE(DialogTimerOn(11, 0));
}

}  // namespace
}  // namespace nrx
