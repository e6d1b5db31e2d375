// The season's schedule made from the league's size: who bowls whom each week and on
// which pair of lanes, and the check of the week dates.
#pragma once

namespace nrx {

// Fills the pairings of weeks 1 to 100 of OpenLeague().Weeks with a round robin of the
// league's teams: each cycle of weeks every team meets every other once (with an odd
// number of teams, the team without an opponent stands in the last position and has
// the week off), and each pair is sent to the lanes its teams have bowled on least, so
// that over the season every team bowls on every lane. Week 0, the dates and the team
// order tables are left as they are. An empty lane table is first filled with
// consecutive lanes from lane 1. `mode` is 1, as every caller passes it.
void LoadLaneSchedule(int mode);

// Gives every week of the season (1 to NumWeeks) a valid date: a date of a later era is
// moved back, and a missing or impossible one follows the week before it by seven days
// (week 1 takes the league's start date, or today). A week dated before the week before
// it is moved likewise. Then LastWeekDate follows the last week. True when a date changed.
bool CheckWeekDates();

}  // namespace nrx
