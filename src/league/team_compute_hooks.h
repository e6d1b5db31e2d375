// The team computation sits above the data store, yet reading a team's bowlers posts
// their games into the team, loading a pair computes the match and writing a team
// posts its standings row. The computation installs these hooks at start; a hook left
// empty does nothing.
#pragma once

#include <functional>

#include "league/team_record.h"

namespace nrx {

struct TTeamComputeHooks {
  // Copies the computed bowler of slot `slot` into the side's per-position tables.
  std::function<void(int side, int slot)> PostTeamGames;
  // Computes the side's match for the opponent block that starts at `firstGame`.
  std::function<void(int side, int firstGame)> ComputeTeamMatch;
  // Rewrites the standings row of the record's team number.
  std::function<void(const TTeamRec& team)> PostTeamStandingRow;
  // The weekly computation of one bowler of a side.
  std::function<void(int side, int slot)> ProcessBowlerWeek;
};

TTeamComputeHooks& TeamComputeHooks();

}  // namespace nrx
