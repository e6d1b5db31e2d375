// Team rosters (a block per team: its heading line and a row per bowler in a report
// style) and the lane assignments grid of this week and next week.
#pragma once

#include <string_view>

namespace nrx {

// Orders: 1 lane order, 2 standings order, 3 the two given teams, any other value
// team-number order. With the week switch each team shows the week's lane and places,
// without it the team's own lane and regular places.
void PrintTeamRostersSection(int style, int secondStyle, int numberOfTeams, int firstTeam,
                             int secondTeam, int order, bool laneForm, bool extraSpace,
                             bool headingPerTeam, bool pagePerTeam, std::string_view title,
                             bool fees, bool weekSwitch);

// Reads the team at position `teamIndex` of the section's order (1..) with the bowlers
// of its places into the style generator's rows; the number of rows.
int LoadRosterBowlers(int teamIndex);

// The lane assignments of weeks first to last; highlight marks the report week. After
// the season only the season's farewell prints.
void PrintLaneGrid(int firstWeek, int lastWeek, bool highlight);
// Pairs per block of the grid for a league of `teams` teams.
int LanePairsPerBlock(int teams);
// One block of the grid: the pairs first to last over the weeks first to last.
void PrintLaneWeeks(int firstPair, int lastPair, int firstWeek, int lastWeek, bool highlight);

}  // namespace nrx
