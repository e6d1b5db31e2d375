#include "planner/king_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nrx {
namespace {

// A calendar on a fixed date that records its events in order.
class KingCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock([] { return static_cast<TDateTime>(DateToDayNumber(2004, 10, 5)) + 0.5; });
    cal.OnChange = [this] { events.push_back("change"); };
    cal.OnYearChange = [this](int y) { events.push_back("year " + std::to_string(y)); };
    cal.OnMonthChange = [this](int m) { events.push_back("month " + std::to_string(m)); };
    cal.OnDayChange = [this](int d) { events.push_back("day " + std::to_string(d)); };
    cal.OnDateChange = [this](TDateTime t) {
      events.push_back("date " + FormatDateTime("m/d/yyyy", t));
    };
    cal.OnDroppedCell = [this](int d) { events.push_back("dropped " + std::to_string(d)); };
    cal.LinkLabel([this] { events.push_back("label"); });
  }
  void TearDown() override { SetClock({}); }

  void Show(int year, int month, int day) {
    cal.SetDate(DateToDayNumber(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
    cal.SetDatePart(5, 1);
    events.clear();
  }
  std::string Shown() const { return FormatDateTime("m/d/yyyy", cal.Date()); }

  TKingCalendarModel cal;
  std::vector<std::string> events;
};

// Where the 1st stands, and how many rows the month takes, for several first columns.
TEST_F(KingCalendarTest, TheFirstOfTheMonthStandsUnderItsWeekday) {
  const struct {
    int year, month, startingDay, column;
    int lastRow;  // the row of the month's last day
  } cases[] = {
      {2004, 8, 0, 0, 5},  // 1 August 2004, a Sunday
      {2004, 5, 0, 6, 6},  // 1 May 2004, a Saturday: 31 days take all six rows
      {2005, 1, 0, 6, 6},  // 1 January 2005, a Saturday
      {2004, 2, 0, 0, 5},  // a leap February from a Sunday
      {2004, 8, 1, 6, 6},  // the same Sunday with Monday first
      {2004, 5, 6, 0, 5},  // the Saturday with Saturday first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
    cal.SetStartingDay(c.startingDay);
    Show(c.year, c.month, 1);
    EXPECT_EQ(c.column, cal.FirstColumn());
    EXPECT_EQ("1", cal.GetCellText(1, c.column));
    const int last = cal.DaysInShownMonth();
    EXPECT_EQ(c.lastRow, cal.CellOfDay(last).Row);
    EXPECT_EQ(last, cal.DayAt(cal.CellOfDay(last).Column, cal.CellOfDay(last).Row));
    EXPECT_EQ("", cal.GetCellText(1, c.column - 1));
    EXPECT_EQ(0, cal.DayAt(cal.CellOfDay(last).Column + 1, c.lastRow));
  }
  cal.SetStartingDay(1);
  EXPECT_EQ(FormatDateTime("ddd", 2.0), cal.GetCellText(0, 0));  // Monday heads the grid
  EXPECT_EQ("", cal.GetCellText(7, 0));
  EXPECT_EQ("", cal.GetCellText(1, 7));
}

// Steps and date parts, with the events they fire in order.
TEST_F(KingCalendarTest, DateChangesFireTheirEventsInOrder) {
  const struct {
    const char* what;
    int year, month, day;
    void (*step)(TKingCalendarModel&);
    const char* shown;
    std::vector<std::string> events;
  } cases[] = {
      {"next month into a leap February",
       2004,
       1,
       31,
       [](TKingCalendarModel& c) { c.NextMonth(); },
       "2/29/2004",
       {"month 2", "date 2/29/2004", "change", "label"}},
      {"next month into a short February",
       2005,
       1,
       31,
       [](TKingCalendarModel& c) { c.NextMonth(); },
       "2/28/2005",
       {"month 2", "date 2/28/2005", "change", "label"}},
      {"next month in December",
       2004,
       12,
       15,
       [](TKingCalendarModel& c) { c.NextMonth(); },
       "1/15/2005",
       {"year 2005", "date 12/15/2005", "change", "label", "month 1", "date 1/15/2005", "change",
        "label"}},
      {"previous month in January",
       2005,
       1,
       31,
       [](TKingCalendarModel& c) { c.PrevMonth(); },
       "12/31/2004",
       {"year 2004", "date 1/31/2004", "change", "label", "month 12", "date 12/31/2004", "change",
        "label"}},
      {"month 13",
       2004,
       4,
       10,
       [](TKingCalendarModel& c) { c.SetDatePart(2, 13); },
       "4/10/2004",
       {}},
      {"a value below 1",
       2004,
       4,
       10,
       [](TKingCalendarModel& c) { c.SetDatePart(3, 0); },
       "4/10/2004",
       {}},
      {"a kind of its own",
       2004,
       4,
       10,
       [](TKingCalendarModel& c) { c.SetDatePart(6, 1); },
       "4/10/2004",
       {}},
      {"day 40 in April",
       2004,
       4,
       10,
       [](TKingCalendarModel& c) { c.SetDatePart(3, 40); },
       "4/30/2004",
       {"day 30", "date 4/30/2004", "change", "label"}},
      {"the same day again",
       2004,
       4,
       10,
       [](TKingCalendarModel& c) { c.SetDatePart(3, 10); },
       "4/10/2004",
       {"day 10", "date 4/10/2004", "change", "label"}},
      {"the current date again",
       2004,
       4,
       10,
       [](TKingCalendarModel& c) { c.SetDatePart(5, 1); },
       "4/10/2004",
       {"change", "label"}},
      {"today",
       2004,
       4,
       10,
       [](TKingCalendarModel& c) { c.GoToToday(); },
       "10/5/2004",
       {"date 10/5/2004", "change", "label"}},
      {"next day past the month's end",
       2004,
       4,
       30,
       [](TKingCalendarModel& c) { c.NextDay(); },
       "5/1/2004",
       {"month 5", "date 5/30/2004", "change", "label", "day 1", "date 5/1/2004", "change",
        "label"}},
      {"previous day before the 1st",
       2004,
       3,
       1,
       [](TKingCalendarModel& c) { c.PrevDay(); },
       "2/29/2004",
       {"month 2", "date 2/1/2004", "change", "label", "day 29", "date 2/29/2004", "change",
        "label"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.year, c.month, c.day);
    c.step(cal);
    EXPECT_EQ(c.shown, Shown());
    EXPECT_EQ(c.events, events);
    EXPECT_EQ(cal.CellOfDay(cal.Day()).Row, cal.Selection().Row);
    EXPECT_EQ(cal.CellOfDay(cal.Day()).Column, cal.Selection().Column);
  }
}

// Blocked days and an inactive calendar refuse selection; a drop on a day always fires,
// and stores its text only where a selection could go.
TEST_F(KingCalendarTest, BlockedDaysRefuseSelectionButHearDrops) {
  Show(2004, 10, 5);
  cal.SetBlockWeekends(true);
  const TKingCell saturday = cal.CellOfDay(2);  // 2 October 2004
  const TKingCell monday = cal.CellOfDay(4);
  EXPECT_FALSE(cal.SelectCell(saturday.Column, saturday.Row));
  EXPECT_FALSE(cal.Click(saturday.Column, saturday.Row));
  EXPECT_EQ(5, cal.Day());

  EXPECT_TRUE(cal.DropText(saturday.Column, saturday.Row, "Banquet", 3));
  EXPECT_TRUE(cal.DayState(2).Lines.empty());
  EXPECT_TRUE(cal.DropText(monday.Column, monday.Row, "Fees Due and a line that is too long", 3));
  ASSERT_EQ(1u, cal.DayState(4).Lines.size());
  EXPECT_EQ("Fees Due and a line that is to", cal.DayState(4).Lines[0].Text);
  EXPECT_EQ(3, cal.DayState(4).ColorSet);
  EXPECT_FALSE(cal.DropText(0, 0, "header", 1));
  EXPECT_FALSE(cal.DropText(0, 1, "before the 1st", 1));  // 1 October 2004 is a Friday
  EXPECT_EQ((std::vector<std::string>{"dropped 2", "dropped 4"}), events);
  events.clear();

  EXPECT_TRUE(cal.Click(monday.Column, monday.Row));
  EXPECT_EQ(4, cal.Day());
  EXPECT_EQ((std::vector<std::string>{"day 4", "date 10/4/2004", "change", "label"}), events);

  cal.SetBlockWeekends(false);
  cal.SetIsActive(false);
  events.clear();
  EXPECT_FALSE(cal.Click(saturday.Column, saturday.Row));
  EXPECT_EQ(4, cal.Day());
  EXPECT_TRUE(cal.DropText(saturday.Column, saturday.Row, "Banquet", 1));
  EXPECT_TRUE(cal.DayState(2).Lines.empty());
  EXPECT_EQ((std::vector<std::string>{"dropped 2"}), events);

  // A month change clears the blocked flags and colours, not the lines.
  cal.SetIsActive(true);
  cal.SetDayBlocked(4, true);
  cal.SetDayRangeColors(4, 6, 0x00FFFF, 0x0000FF);
  cal.NextMonth();
  EXPECT_FALSE(cal.DayState(4).Blocked);
  EXPECT_EQ(cal.CellColor(), cal.DayState(4).Background);
  EXPECT_EQ(0u, cal.DayState(4).FontColor);
  EXPECT_EQ(1u, cal.DayState(4).Lines.size());
}

// Lines: at most ten a day, a colour set out of range keeps the day's own; out-of-range
// days are ignored.
TEST_F(KingCalendarTest, DayLinesAreBounded) {
  Show(2004, 4, 1);
  cal.AddDayText(7, 4, "League night");
  cal.AddDayText(7, 12, "second");
  for (int i = 0; i < 12; ++i) cal.AddDayText(8, 1, std::to_string(i));
  cal.AddDayText(31, 1, "no such day");
  cal.AddDayText(0, 1, "no such day");
  ASSERT_EQ(2u, cal.DayState(7).Lines.size());
  EXPECT_EQ(4, cal.DayState(7).Lines[1].ColorSet);
  EXPECT_EQ(10u, cal.DayState(8).Lines.size());
  EXPECT_TRUE(cal.DayState(31).Lines.empty());
  EXPECT_EQ(0u, cal.ColorOfSet(0));
  EXPECT_EQ(0x800080u, cal.ColorOfSet(1));
  EXPECT_EQ(0x0000FFu, cal.ColorOfSet(9));
  cal.ClearDay(7);
  EXPECT_TRUE(cal.DayState(7).Lines.empty());
  EXPECT_EQ(0, cal.DayState(7).ColorSet);
  cal.ClearAllDays();
  EXPECT_TRUE(cal.DayState(8).Lines.empty());
}

// The cell sizes, the hit test and how many lines a cell shows.
TEST(KingGeometryTest, CellsHitsAndLinesThatFit) {
  const TKingGeometry g = KingGeometry(317, 121, 8, true);
  EXPECT_EQ((317 - 6) / 7, g.ColumnWidth);
  EXPECT_EQ(12, g.HeaderHeight);
  EXPECT_EQ((121 - 12 - 6) / 6, g.RowHeight);
  EXPECT_EQ((121 - 6) / 7, KingGeometry(317, 121, 8, false).RowHeight);
  const struct {
    int x, y, column, row;
  } hits[] = {{0, 0, 0, 0},     {44, 11, 0, 0},  {45, 13, 1, 1},  {313, 119, 6, 6},
              {316, 5, -1, -1}, {-1, 5, -1, -1}, {400, 5, -1, -1}};
  for (const auto& h : hits) {
    const TKingCell c = KingCellAt(g, h.x, h.y);
    EXPECT_EQ(h.column, c.Column) << h.x << "," << h.y;
    EXPECT_EQ(h.row, c.Row) << h.x << "," << h.y;
  }
  EXPECT_EQ(2, KingLinesThatFit(40, 13, 13));  // three lines where two fit show two
  EXPECT_EQ(0, KingLinesThatFit(10, 13, 13));
  EXPECT_EQ(0, KingLinesThatFit(40, 13, 0));
}

}  // namespace
}  // namespace nrx
