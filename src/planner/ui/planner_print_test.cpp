// The planner printed as monthly pages: which months get a page, what a page holds
// (against reviewed reference files), and the planner's calendar left on its date.
#include "planner/planner_print.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/planner_print_fixture.h"
#include "support/report_goldens.h"
#include "support/scripted_waiting.h"

namespace nrx {
namespace {

class PlannerPrintTest : public test::PlannerPrintFixture {
 protected:
  void Note(int year, unsigned month, unsigned day, std::vector<std::string> lines) {
    calendar.SetDate(DateToDayNumber(year, month, day));
    book.LoadCurrentNote(calendar.Date());
    book.CurrentNote.SetLines(lines);
    book.StoreCurrentNote();
  }
};

TEST_F(PlannerPrintTest, WholeSeasonGivesAPagePerMonthWithABowlingDateAcrossTheYearEnd) {
  const TDateTime shown = calendar.Date();
  PrintMonthlyPlanner(source, 0, 0, 0);
  EXPECT_EQ(8, Pages());  // September to April
  const std::string items = test::RecordedItems();
  std::size_t at = 0;
  for (const char* month : {"September 2004", "October 2004", "November 2004", "December 2004",
                            "January 2005", "February 2005", "March 2005", "April 2005"}) {
    at = items.find(month, at);
    EXPECT_NE(std::string::npos, at) << month << " in order";
  }
  EXPECT_EQ(std::string::npos, items.find("May 2005 ")) << "only as a small calendar";
  // The planner keeps its date after printing.
  EXPECT_EQ(shown, calendar.Date());
  EXPECT_EQ(2004, calendar.Year());
  EXPECT_EQ(10, calendar.Month());
  EXPECT_EQ(20, calendar.Day());
}

TEST_F(PlannerPrintTest, AMonthPageHoldsWeeksNotesTheLastWeekAndTheAprilReminder) {
  Note(2005, 4, 12, {"Banquet at 8", "", "Bring trophies"});
  Note(2005, 4, 3, {"Board meeting"});
  calendar.SetDate(DateToDayNumber(2004, 10, 20));
  book.LoadCurrentNote(calendar.Date());
  PrintMonthlyPlanner(source, 4, 2005, 1);
  EXPECT_EQ(1, Pages());
  const std::string items = test::RecordedItems();
  EXPECT_NE(std::string::npos, items.find("26  Last Week"));
  EXPECT_NE(std::string::npos, items.find("19  Week 33"));
  EXPECT_NE(std::string::npos, items.find("Final"));
  EXPECT_EQ(DateToDayNumber(2004, 10, 20), DayNumberOf(calendar.Date()));
  test::ExpectReportMatchesGoldens("planner/monthly_april_2005", {{"_page1", 1}});
}

// Weekly pages: one per calendar week of the month, the days of the page's row with their
// labels and lines.
TEST_F(PlannerPrintTest, AWeeklyPlannerOfAMonthPrintsEachOfItsCalendarWeeks) {
  struct Case {
    int month, year, pages;
  } cases[] = {{1, 2005, 6},  // 31 days from a Saturday
               {2, 2004, 5},
               {2, 2009, 4}};
  for (const Case& c : cases) {
    test::StartPrintEngine(&measure, &printer, &log);
    PrintWeeklyPlanner(source, c.month, c.year, 1, 1);
    EXPECT_EQ(c.pages, Pages()) << c.month << "/" << c.year;
    EXPECT_EQ(DateToDayNumber(2004, 10, 20), DayNumberOf(calendar.Date()));
  }
  // The whole season: the calendar week of each of the 34 bowling dates.
  test::StartPrintEngine(&measure, &printer, &log);
  PrintWeeklyPlanner(source, 0, 0, 0, 0);
  EXPECT_EQ(34, Pages());
}

TEST_F(PlannerPrintTest, AWeekPageHoldsTheDaysOfItsRow) {
  Note(2005, 4, 12, {"Banquet at 8", "", "Bring trophies"});
  book.CurrentNote.Title = "Banquet;Fees Due;";
  book.StoreCurrentNote();
  calendar.SetDate(DateToDayNumber(2004, 10, 20));
  book.LoadCurrentNote(calendar.Date());
  PrintWeeklyPlanner(source, 4, 2005, 3, 2);
  EXPECT_EQ(1, Pages());
  const std::string items = test::RecordedItems();
  for (const char* text : {"Fees", "Bring", "avg", "today"})
    EXPECT_NE(std::string::npos, items.find(text)) << text;
  test::ExpectReportMatchesGoldens("planner/weekly_april_2005_week3", {{"_page1", 1}});
}

// Bowling days, eight to a page.
TEST_F(PlannerPrintTest, BowlingDaysGoEightToAPage) {
  book.Schedule.Weeks.resize(30);
  PrintBowlingPlanner(source, 0, 0, 0, 0);
  EXPECT_EQ(4, Pages());
  const std::string items = test::RecordedItems();
  std::size_t at = 0;
  for (const char* heading :
       {"Week 1 to Week 8", "Week 9 to Week 16", "Week 17 to Week 24", "Week 25 to Week 30"}) {
    at = items.find(heading, at);
    EXPECT_NE(std::string::npos, at) << heading << " in order";
  }
  EXPECT_EQ(DateToDayNumber(2004, 10, 20), DayNumberOf(calendar.Date()));
  test::ExpectReportMatchesGoldens("planner/bowling_days", {{"_page1", 1}});

  struct Case {
    int week, pages;
    bool rows;
  } cases[] = {{30, 1, true}, {31, 1, false}};
  for (const Case& c : cases) {
    test::StartPrintEngine(&measure, &printer, &log);
    PrintBowlingPlanner(source, 0, 0, c.week, 2);
    EXPECT_EQ(c.pages, Pages()) << c.week;
    EXPECT_EQ(c.rows, test::RecordedItems().find("Bowling Days Planner") != std::string::npos)
        << c.week;
  }
}

TEST_F(PlannerPrintTest, TheProgressWindowRunsOverThePrintedDaysAndCloses) {
  test::ScriptedStatusWindow status;
  SetStatusWindowPort(&status);
  struct Case {
    const char* what;
    std::function<void()> print;
    int maximum, last;
  };
  const Case cases[] = {
      // September to April: eight month pages of 42 cells.
      {"monthly", [this] { PrintMonthlyPlanner(source, 0, 0, 0); }, 8 * 42, 8 * 42},
      {"weekly", [this] { PrintWeeklyPlanner(source, 10, 2004, 2, 2); }, 7, 7},
      {"bowling", [this] { PrintBowlingPlanner(source, 0, 0, 0, 0); }, 34, 34},
  };
  for (const Case& c : cases) {
    status.Reset();
    c.print();
    const auto& calls = status.Calls();
    ASSERT_GE(calls.size(), 2u) << c.what;
    EXPECT_EQ(test::ScriptedStatusWindow::kOpen, calls.front().What) << c.what;
    EXPECT_EQ(c.maximum, calls.front().Window.Maximum) << c.what;
    EXPECT_EQ(test::ScriptedStatusWindow::kClose, calls.back().What) << c.what;
    EXPECT_EQ(c.last, calls[calls.size() - 2].Window.Position) << c.what;
  }
  SetStatusWindowPort(nullptr);
}

}  // namespace
}  // namespace nrx
