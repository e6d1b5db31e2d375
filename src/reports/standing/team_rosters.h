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

// The lane assignments of weeks first to last; highlight marks the report week.
void PrintLaneGrid(int firstWeek, int lastWeek, bool highlight);

}  // namespace nrx
