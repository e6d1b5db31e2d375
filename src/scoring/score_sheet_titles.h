// What the score-sheet page of the automatic scoring screen names: the teams on their
// lanes, the week shown and the caption over a sheet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

// True when the scoring system writes score sheets the screen can show.
bool ScoreSheetsSupported();
// The team at lane position `position` in week `week`: the week whose sheets are shown,
// not the week the line-up goes out for.
int SheetTeamAt(int week, int position);
// "Week 3   September 14, 2026  Monday" (no date when `day` is not set).
std::string SheetWeekLabel(int week, std::int32_t day);
// "Lane 5   2-Pin Pals": one line of the team list.
std::string SheetTeamLine(int lane, int team, std::string_view teamName);
// "Lane 5  Team 2  Game 1 - " and the week label, over a sheet.
std::string SheetCaption(int lane, int team, int game, const std::string& weekLabel);

}  // namespace nrx
