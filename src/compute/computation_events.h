// The computation's entries of the league events: what the data store runs when it
// reads and pairs teams, reads bowlers, loads the pre-bowl list and recomputes the
// league. The program puts this piece together with the other subsystems' pieces.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TComputationEvents : public virtual TLeagueEvents {
 public:
  void PostTeamGames(int side, int slot) override;
  void ComputeTeamMatch(int side, int firstGame) override;
  void PostTeamStandingRow(const TTeamRec& team) override;
  void ProcessBowlerWeek(int side, int slot) override;
  void ComputePreBowlEntry(TBowlerRec& bowler, int position, TPendingEntry& entry) override;
  void ComputeLeagueWeek() override;
  void RankTeamStandings(bool byPercentage) override;
  void ComputeWeekResults() override;
  void RankBowlerLists(bool byPercentage) override;
};

}  // namespace nrx
