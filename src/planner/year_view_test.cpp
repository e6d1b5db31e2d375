#include "planner/year_view.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TPlannerSchedule Weekly(int y, unsigned m, unsigned d, int weeks) {
  TPlannerSchedule s;
  for (int w = 0; w < weeks; ++w) s.Weeks.push_back({DateToDayNumber(y, m, d) + 7 * w, 1, 0});
  return s;
}

TEST(YearViewTest, TheTwelveMonthsOfTheSeason) {
  const struct {
    const char* what;
    TPlannerSchedule schedule;
    int year, month;
  } cases[] = {
      {"September to April", Weekly(2004, 9, 7, 34), 2004, 8},
      {"September to September", Weekly(2004, 9, 7, 53), 2004, 9},
      {"a single week in January", Weekly(2005, 1, 4, 1), 2004, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TYearMonth first = YearViewFirstMonth(c.schedule);
    EXPECT_EQ(c.year, first.Year);
    EXPECT_EQ(c.month, first.Month);
  }
  const TYearMonth aug{2004, 8};
  EXPECT_EQ(7, YearViewMonth(aug, 12).Month);
  EXPECT_EQ(2005, YearViewMonth(aug, 12).Year);
  const struct {
    int y;
    unsigned m, d;
    int index;
  } days[] = {{2004, 8, 1, 1}, {2004, 9, 7, 2},  {2005, 4, 26, 9}, {2005, 7, 31, 12},
              {2005, 8, 1, 0}, {2004, 7, 31, 0}, {2006, 1, 3, 0}};
  for (const auto& d : days)
    EXPECT_EQ(d.index, YearViewIndex(aug, DateToDayNumber(d.y, d.m, d.d))) << d.y << "-" << d.m;
}

}  // namespace
}  // namespace nrx
