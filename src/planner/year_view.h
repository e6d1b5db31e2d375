// The season at a glance: which twelve months show, and in which of them a date falls.
#pragma once

#include <cstdint>

#include "planner/planner_markers.h"

namespace nrx {

struct TYearMonth {
  int Year = 0;
  int Month = 0;
};

// The first of the twelve months: the month before the season when the season spans
// fewer than twelve months, else the first week's month. Without a first week's date,
// the month before today's.
TYearMonth YearViewFirstMonth(const TPlannerSchedule& schedule);
// The place 1..12 of the day's month among the twelve from `first`; 0 outside them.
int YearViewIndex(TYearMonth first, std::int32_t dayNumber);
// The month at place 1..12.
TYearMonth YearViewMonth(TYearMonth first, int index);

}  // namespace nrx
