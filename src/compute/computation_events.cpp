#include "compute/computation_events.h"

#include "compute/league_tables.h"
#include "compute/league_week.h"
#include "compute/league_work.h"
#include "compute/pair_work.h"
#include "compute/standings_ranking.h"

namespace nrx {

int TComputationEvents::ReadAllTeamNames() {
  return nrx::ReadAllTeamNames();
}

bool TComputationEvents::LoadPrebowlList(int week, bool attachAll) {
  return nrx::LoadPrebowlList(week, attachAll);
}

int TComputationEvents::BuildAlphaList() {
  return nrx::BuildAlphaList();
}

void TComputationEvents::ClearStandingsRows() {
  nrx::ClearStandingsRows();
}

void TComputationEvents::ComputeLeagueWeek() {
  nrx::ComputeLeagueWeek();
}

void TComputationEvents::RankTeamStandings(bool byPercentage) {
  nrx::RankTeamStandings(byPercentage);
}

void TComputationEvents::ComputeWeekResults() {
  nrx::ComputeWeekResults();
}

void TComputationEvents::RankBowlerLists(bool byPercentage) {
  nrx::RankBowlerLists(byPercentage);
}

}  // namespace nrx
