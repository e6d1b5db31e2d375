#include "controls/choice_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace nrx {
namespace {

TEST(ChoiceValues, LinesResultsAndIcons) {
  struct {
    int value, line;
  } lines[] = {{1, 1}, {11, 1}, {4, 4}, {14, 4}, {3, 3}, {0, 0}, {5, 0}, {10, 0}, {15, 0}};
  for (const auto& c : lines) EXPECT_EQ(c.line, ChoiceLine(c.value)) << c.value;

  struct {
    int result, start, value;
  } after[] = {{13, 2, 3}, {11, 4, 1}, {14, 0, 4}, {10, 2, 2}, {3, 1, 1}, {2, 4, 4}, {0, 2, 2}};
  for (const auto& c : after)
    EXPECT_EQ(c.value, ChoiceValueAfter(c.result, c.start)) << c.result << " " << c.start;

  struct {
    int kind, set, number;
  } icons[] = {{0, 1, 0}, {1, 0, 1}, {1, 1, 7}, {6, 1, 12}, {7, 0, 19}, {11, 1, 23}};
  for (const auto& c : icons)
    EXPECT_EQ(c.number, ChoicesIconNumber(c.kind, c.set)) << c.kind << " " << c.set;
}

TEST(ChoicesCountdown, AnswersTheDefaultOnlyOnceTheDeadlinePassedWithAChoiceSet) {
  TChoicesCountdown cd(2, 12, 1, 0);
  ASSERT_TRUE(cd.Shown());
  EXPECT_EQ("0:02", cd.Text());
  std::int64_t now = 0;
  TChoicesCountdown::TTick t;
  for (; now < 2000; now += 100) {
    t = cd.Tick(now, 11);
    ASSERT_FALSE(t.Answered) << now;
  }
  EXPECT_EQ("0:00", cd.Text());
  // No choice value: the countdown waits past its deadline.
  for (int i = 0; i < 12; ++i, now += 100) EXPECT_FALSE(cd.Tick(now, 0).Answered);
  bool answered = false;
  for (int i = 0; i < 6 && !answered; ++i, now += 100) {
    t = cd.Tick(now, 13);
    answered = t.Answered;
  }
  EXPECT_TRUE(answered);
  EXPECT_EQ(12, t.Result);
  EXPECT_FALSE(cd.Tick(now, 13).Answered);  // answers once
}

TEST(ChoicesCountdown, NoCountdownWithoutSecondsOrDefaultAndTheIconBlinks) {
  EXPECT_FALSE(TChoicesCountdown(0, 2, 1, 0).Shown());
  EXPECT_FALSE(TChoicesCountdown(5, 0, 1, 0).Shown());
  EXPECT_FALSE(TChoicesCountdown(0, 2, 1, 0).Tick(100000, 11).Answered);

  TChoicesCountdown cd(60, 2, 23, 0);
  std::vector<int> icons;
  for (std::int64_t now = 0; now < 1200; now += 100) {
    if (cd.Tick(now, 11).IconChanged) icons.push_back(cd.IconNumber());
  }
  EXPECT_EQ((std::vector<int>{24, 23}), icons);  // every sixth tick
  EXPECT_EQ("0:58", cd.Text());                  // 58.9 s left at the last tick
}

}  // namespace
}  // namespace nrx
