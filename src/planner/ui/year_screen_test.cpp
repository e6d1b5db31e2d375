#include "planner/ui/year_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "planner/ui/king_calendar_widget.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

class YearScreenTest : public test::LeagueTest {};

// A season from September 2004 to April 2005 shows August 2004 to July 2005, its bowling
// dates yellow with red numbers; the calendars take no clicks.
TEST_F(YearScreenTest, TheSeasonOnTwelveMonths) {
  Rules().Set(rules::NumWeeks, std::int16_t{34});
  for (int w = 1; w <= 34; ++w)
    OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate,
                                                        DateToDayNumber(2004, 9, 7) + 7 * (w - 1));
  Rules().Set(rules::LeagueName, "Monday Mixed");
  TFrmYear form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ("Monday Mixed", form.lblTitle->text());
  EXPECT_EQ("August 2004", form.KingLabels[0]->text());
  EXPECT_EQ("January 2005", form.KingLabels[5]->text());
  EXPECT_EQ("July 2005", form.KingLabels[11]->text());
  const TKingCalendarModel& aug = form.KingCalendars[0]->Model();
  const TKingCalendarModel& sep = form.KingCalendars[1]->Model();
  const TKingCalendarModel& apr = form.KingCalendars[8]->Model();
  EXPECT_EQ(0xFFFFFFu, aug.DayState(31).Background);
  EXPECT_EQ(0x00FFFFu, sep.DayState(7).Background);
  EXPECT_EQ(0x0000FFu, sep.DayState(7).FontColor);
  EXPECT_EQ(0xFFFFFFu, sep.DayState(8).Background);
  EXPECT_EQ(0x00FFFFu, apr.DayState(26).Background);
  EXPECT_EQ(0xFFFFFFu, form.KingCalendars[9]->Model().DayState(3).Background);  // May

  const int day = sep.Day();
  QTest::mouseClick(form.KingCalendars[1], Qt::LeftButton, Qt::NoModifier,
                    form.KingCalendars[1]->CellRect(3, 3).center());
  EXPECT_EQ(day, sep.Day());
  EXPECT_FALSE(sep.IsActive());
}

}  // namespace
}  // namespace nrx
