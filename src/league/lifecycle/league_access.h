// Plain entry points into the open league for the rest of the program: the current
// week and its dates, the center's name, a forced recompute, closing with a reset, the
// password check of another league and reopening around the support mail screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/dates.h"

namespace nrx {

std::int16_t GetCurrentWeek();
// The week's date from the week table; 0 for a week outside it.
TDateTime GetWeekDate(int week);
// "March 4, 2004".
void FormatWeekDate(int week, std::string& text);
void GetBowlingCenterName(std::string& text);
// The low byte of the bowler's first-game handicap, which the score import takes as
// the team's lane of a player whose record carries none; 0 when it cannot be read.
int GetTeamLane(std::int16_t bowlerId);

// With `force` the league is marked changed first.
void RecomputeLeagueNow(bool force);
// Close_League, then no league open.
void CloseLeagueAndReset();

inline constexpr int kOpenScreenSupportMode = 6;
// Closes the open league, shows the open screen in mode 6 (the league events' support
// screen, which packs the league picked there and names its archive in
// Program().LastOutputFile) and opens the league again (no password asked); with no
// league open it only shows the screen. `zip` is the archive made there, empty when
// none was (cancelled or failed); true when one was.
bool ChooseLeagueForSupport(std::filesystem::path& zip);

// Checks the password of league `name` in Program().CurrentFolder, which becomes the
// league name; nothing is written. 1 the rules could not be read (reported by the
// record files) or are damaged (their password asked all the same); -1 the password
// was refused; 0 otherwise. A refusal is never let through, debug mode or not.
int VerifyLeaguePassword(const std::string& name, bool ask);

// The hook the bracket screen calls after fetching scores; it does nothing.
void OnBracketScoresFetched();

}  // namespace nrx
