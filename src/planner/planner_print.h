// The League Planner printed: a calendar page per month with each day's bowling time,
// birthdays and notes, and the months before and after it as small calendars with their
// bowling dates shaded. The printing walks the planner's own calendar through the days
// so that each day's note is loaded as the planner loads it, and puts the calendar back
// on the date it showed.
#pragma once

#include <functional>
#include <string>

#include "planner/king_calendar.h"
#include "planner/planner_book.h"

namespace nrx {

// What the printing reads through the planner.
struct TPlannerPrintSource {
  TPlannerBook& Book;
  TKingCalendarModel& Calendar;
  // The planner's date-change action: stores the note shown and loads the new date's.
  std::function<void()> DateChanged;
  std::string StartTime;  // the league's starting time, short time format
  std::string LeagueName;
};

// Scope 0 the whole season (a page for each month with a bowling date), 1 or 2 the month
// (1..12) of the year. Returns the preview's result.
int PrintMonthlyPlanner(TPlannerPrintSource& source, int month, int year, int scope);

// A page per calendar week: scope 0 the week of each bowling date of the season, 1 the
// weeks of the month, 2 the month's `week` (1..6).
int PrintWeeklyPlanner(TPlannerPrintSource& source, int month, int year, int week, int scope);

// Eight bowling dates to a page: scope 0 every week of the schedule, 1 the weeks of the
// month, 2 the schedule's `week` alone (nothing but the page header past the last week).
int PrintBowlingPlanner(TPlannerPrintSource& source, int month, int year, int week, int scope);

}  // namespace nrx
