// The lane-monitor message: the bowling center's monitors show the league's start
// and each team's lane for the current week.
#pragma once

#include <filesystem>

namespace nrx {

// Writes the message of the open league's current week to `path`: the week's date,
// the time to show it from (the start less `minutesBefore`, below 1 taken as 30), how
// long (`duration`, 0 or less: minutes before + 10) and the day name; then the league
// line in red and one blue line per schedule position with its lane and team name.
// LastOutputFile names the file once written. 0 written, -1 not.
int WriteLaneMessage(const std::filesystem::path& path, int minutesBefore, int duration);

}  // namespace nrx
