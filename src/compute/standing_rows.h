// A team's standings row (LeagueTables().Rows, by team number) posted from its team
// record, and the place points of the week: each game's and the series' handicap scores
// ranked over the league, the places paid from the first-place value downwards.
#pragma once

#include "league/records/team_record.h"

namespace nrx {

// True when the team has a game of the current week entered: a counted position or a
// game code on its line-up.
bool TeamHasWeekScores(const TTeamRec& team);

// A points or won-lost field of a totals block (part to date, season, report) as the
// standings count it: the current week is left out while a team that bowls (not a bye
// or draw) has no scores in it, so an unbowled week is not lost before it is bowled.
// Once the week is passed its forfeits are in the stored part totals.
template <class T>
T StandingsTotal(const TTeamRec& team, int block, At<T> field) {
  const T total = team.Get(team::InBlock(block, field));
  const char kind = team.Get(team::Kind);
  if (kind == 'B' || kind == 'D' || TeamHasWeekScores(team)) return total;
  return static_cast<T>(total - team.Get(team::InBlock(teamblock::Week, field)));
}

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
