// The awards' entries of the league events: the league open's pass over the award file
// and the week's statistics. The program puts this piece together with the others.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TAwardEvents : public virtual TLeagueEvents {
 public:
  void LoadAndSaveAllAwards() override;
  void ComputeLeagueStats(int grouping) override;
};

}  // namespace nrx
