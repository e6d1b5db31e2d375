// How the night's scoring options settle before they are shown and sent: what an older
// interface or the scoring system's capabilities rule out, the practice unit and the
// lane movement.
#pragma once

#include <filesystem>
#include <string>

#include "league/files/league_settings.h"
#include "scoring/lane_rotation.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_settings.h"

namespace nrx {

// The interface revision the scoring system's settings name.
int InterfaceRevision();
// True from revision 4 on: the interface carries messages, kiosk choices, lane graphics
// and the choice of lanes to export, and can identify unknown names.
bool InterfaceCarriesExtras();

// An older interface carries none of the extras and always takes the middle initial.
void SettleForOlderInterface(TLeagueScoringSettings& ini, TRecapData& d);
// A system that cannot keep a bowler on one lane bowls in pairs and switches lanes each
// game; pair mode bowls one frame each time up and never all frames on one lane.
void SettlePairMode(bool canStay, TLeagueScoringSettings& ini, TRecapData& d);
// What the system does not let bowlers change at the lanes stays off.
void SettleLaneRights(const TScoringSettings& sys, TLeagueScoringSettings& ini);
// The practice unit as an index of minutes, frames, balls; any other unit becomes minutes.
int SettlePracticeUnit(TRecapData& d);
// The practice unit of an index of minutes, frames, balls (out of range: the nearest).
char PracticeUnitAt(int index);

// True for the movements that move pairs of lanes (and may swap even and odd lanes).
bool MovementMovesPairs(int kind);
// The lane movement as offered: an unknown kind, or any movement where it is not offered,
// becomes none; a movement that moves no pairs moves one and swaps for kinds below 5.
TLaneMovement SettleLaneMovement(TLaneMovement m, bool offered);

// What the export page warns of the week going out: no scores entered yet, or a team
// short of scores or with too many (empty when all is well).
std::string ExportWeekWarning(int scoresEntered, const TScoringItems& items);
// True when the system takes league file names of 8 characters at most and `league`'s
// is longer.
bool LeagueNameTooLong(const TScoringSettings& sys, const std::filesystem::path& league);

// The open league's automatic scoring error log.
std::filesystem::path ScoringLogPath();

}  // namespace nrx
