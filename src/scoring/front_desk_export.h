// Sending the night's line-up to the center's scoring system: the league's lane
// movement, its shifts, the week texts of the automatic scoring screen, and
// ExportToFrontDesk, which writes each shift's line-up in the selected system's format.
#pragma once

#include <string>

#include "scoring/lane_rotation.h"

namespace nrx {

// The league's lane movement as the scoring items hold it (loaded with the league's
// scoring settings).
TLaneMovement LeagueLaneMovement();
void SetLeagueLaneMovement(const TLaneMovement& movement);

// The texts of the movement choices, item 0 first.
inline constexpr const char* kMovementChoices[7] = {"All games bowled on same pair",
                                                    "Move pairs to the Right >>>------>",
                                                    "Move pairs to the Left  <-----<<<",
                                                    "Swap 2 pair of lanes",
                                                    "Even to Right-->    <-- Odd to Left",
                                                    "Single lane Right -->",
                                                    "<-- Single lane Left"};
// The movement as the export's question names it.
std::string MovementPhrase(int kind);

// The open league's shifts; 1 for a league of one shift.
int ShiftCount();
// Shift `shift` (1 first) as the lists and reports show it: its number, " - ", its name,
// three blanks and its start time.
std::string ShiftLine(int shift);

// "Week n of m  ---  <date text>  ---  m/d/yyyy" for the open league's current week.
std::string AutoScoringCaption();
// The week label of the export page, and whether there is still something to export:
// nothing in the league's last week once its scores are in.
bool LeagueIsOver();
std::string ExportWeekLabel();

// The "Diagnostics: Create dummy IMPORT file" switch the writers read.
bool& DummyExportFile();

// Writes the line-up of `shift` (0: every shift) for the selected scoring system from the
// scoring items of the open league, asking first about a lane movement when
// `interactive`, and says how each shift went. True when the last export succeeded.
bool ExportToFrontDesk(bool interactive, int shift);

}  // namespace nrx
