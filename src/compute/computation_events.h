// The computation's port of the league events: what the league's open and recompute
// run of the computation of the week. The program puts this piece together with the
// other subsystems' pieces.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TComputationEvents : public virtual TWeekComputationPort {
 public:
  int ReadAllTeamNames() override;
  bool LoadPrebowlList(int week, bool attachAll) override;
  int BuildAlphaList() override;
  void ClearStandingsRows() override;
  void ComputeLeagueWeek() override;
  void RankTeamStandings(bool byPercentage) override;
  void ComputeWeekResults() override;
  void RankBowlerLists(bool byPercentage) override;
};

}  // namespace nrx
