#include "awards/award_events.h"

#include "awards/award_definitions.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/league_stats.h"
#include "awards/weekly_awards.h"

namespace nrx {

void TAwardEvents::LoadAndSaveAllAwards() {
  nrx::LoadAndSaveAllAwards();
}

void TAwardEvents::ComputeLeagueStats(int grouping) {
  nrx::ComputeLeagueStats(grouping);
}

void TAwardEvents::LoadAwardFiles() {
  nrx::LoadAwardFiles();
}

int TAwardEvents::FindWeeklyAwards() {
  return nrx::FindWeeklyAwards();
}

void TAwardEvents::LoadWeekAwards(int week) {
  Awards().AwardList.LoadWeekAwards(week);
}

}  // namespace nrx
