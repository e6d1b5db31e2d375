// The awards' entries of the league events: the league open's pass over the award file,
// the week's statistics and the weekly award run. The program puts this piece together with the
// others.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TAwardEvents : public virtual TAwardsPort {
 public:
  void LoadAndSaveAllAwards() override;
  void ComputeLeagueStats(int grouping) override;
  void LoadAwardFiles() override;
  int FindWeeklyAwards() override;
  void LoadWeekAwards(int week) override;
};

}  // namespace nrx
