#include "controls/date_steps.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(DateSteps, MonthAndYearStepsKeepTheDayWithinTheNewMonth) {
  struct {
    int y0;
    unsigned m0, d0;
    int months;
    int y1;
    unsigned m1, d1;
  } cases[] = {
      {2023, 1, 31, 1, 2023, 2, 28},   {2024, 1, 31, 1, 2024, 2, 29},
      {2024, 3, 31, -1, 2024, 2, 29},  {2024, 2, 29, 12, 2025, 2, 28},
      {2024, 2, 29, -12, 2023, 2, 28}, {2024, 12, 15, 1, 2025, 1, 15},
      {2025, 1, 15, -1, 2024, 12, 15}, {2024, 5, 31, 1, 2024, 6, 30},
      {2024, 8, 31, 12, 2025, 8, 31},
  };
  for (const auto& c : cases) {
    const std::int32_t from = DateToDayNumber(c.y0, c.m0, c.d0);
    EXPECT_EQ(DateToDayNumber(c.y1, c.m1, c.d1), StepMonths(from, c.months))
        << c.y0 << "-" << c.m0 << "-" << c.d0 << " by " << c.months;
  }
}

TEST(DateSteps, TheResultIsTwoWhenTheWholeDayStayed) {
  struct {
    TDateTime before, after;
    int dialog, want;
  } cases[] = {
      {45000.25, 45000.0, 1, 2}, {45000.0, 45001.0, 1, 1}, {45000.0, 45001.0, 2, 2},
      {0.0, 45001.5, 2, 2},      {0.0, 45001.5, 1, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.want, PickDateResult(c.before, c.after, c.dialog)) << c.before << " " << c.after;
}

}  // namespace
}  // namespace nrx
