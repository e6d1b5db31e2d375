// The team standings block: the teams in the order of the standings, one row per team
// in a report style, by division and limited to the top teams when asked, with the
// notes that explain the printed order. The same row printer lists the teams by number
// and this week's pairs in schedule order.
#pragma once

namespace nrx {

// The standings block of the standing sheet (and of the award press sheet).
void PrintTeamStandingsSection(int style, int topTeams);

// Kind 1: all teams in team-number order; kind 2: this week's pairs in schedule order;
// any other kind: the standings order. A division above 0 prints only its teams.
void PrintTeamRows(int style, int kind, int division);

}  // namespace nrx
