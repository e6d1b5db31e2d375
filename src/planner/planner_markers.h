// The planner's automatic markers: special labels, each with a line of the same note,
// that the league's schedule and fees put on the bowling dates (a position round, a
// night without points, a new split, a qualifying week, a fee falling due). They are
// brought up to date each time the planner opens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "planner/planner_notes.h"

namespace nrx {

// What the markers are made from, read from the open league by PlannerScheduleOfLeague.
struct TPlannerSchedule {
  struct Week {
    std::int32_t Date = 0;  // day number
    int PointsKind = 1;     // 0 no points
    int PositionRound = 0;  // 1 a position round, 0 none
  };
  struct Fee {
    std::string Name;
    bool Charged = false;  // its amount is above zero
    int Week = 0;          // the week it is due
  };
  std::vector<Week> Weeks;       // week w at w - 1
  std::vector<int> SplitStarts;  // the starting weeks of the parts after the first
  std::array<std::array<int, 2>, 2> QualifyingWeeks{};  // two weeks of each period
  std::array<Fee, 4> Fees;
  int LastWeeksCount = 0;  // the weeks paid ahead by the last-weeks fee
  int LastWeeksWeek = 0;   // the week it is paid in
  std::string SpecialFeeDescription;
  bool SpecialFeeOnEveryDate = false;  // charged, and to the regular members only
};

TPlannerSchedule PlannerScheduleOfLeague();

// The first week bowled on the date's day, 1 .. number of weeks; 0 for none.
int IsBowlingDate(const TPlannerSchedule& schedule, TDateTime date);
// Takes the markers off the notes of dates that are not bowling dates; a note left with
// neither labels nor lines is deleted.
void RemoveStaleMarkers(const TPlannerSchedule& schedule, TNoteList& notes);
// RemoveStaleMarkers, then gives each bowling date exactly the markers its week calls for.
void MarkBowlingWeeks(const TPlannerSchedule& schedule, TNoteList& notes);

}  // namespace nrx
