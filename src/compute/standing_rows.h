// A team's standings row (LeagueTables().Rows, by team number) posted from its team
// record, and the place points of the week: each game's and the series' handicap scores
// ranked over the league, the places paid from the first-place value downwards.
#pragma once

#include "league/records/team_record.h"

namespace nrx {

// Rewrites the row of the record's team number (0..200; any other number is ignored).
void PostTeamStandingRow(const TTeamRec& team);
void PostTeamStandingRow(int side);

// Clears the doubled place points of rows 1..NumTeams and assigns the place points of
// every game column and of the series column whose value is above 0.
void AssignPlacePoints();
// Sorts place column c (1..6 a game, 7 the series) over rows 1..NumTeams, highest
// first, and adds the doubled points of each place to the row of the team holding it.
void AssignPlaceColumn(int c);

}  // namespace nrx
