#include "awards/award_events.h"

#include "awards/award_list.h"
#include "awards/league_stats.h"

namespace nrx {

void TAwardEvents::LoadAndSaveAllAwards() {
  nrx::LoadAndSaveAllAwards();
}

void TAwardEvents::ComputeLeagueStats(int grouping) {
  nrx::ComputeLeagueStats(grouping);
}

}  // namespace nrx
