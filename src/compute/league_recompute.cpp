#include "compute/league_recompute.h"

#include "compute/league_week.h"
#include "compute/standings_ranking.h"
#include "league/league_open.h"

namespace nrx {

void InstallLeagueRecomputation() {
  InstallLeagueComputation();
  TLeagueComputation& c = LeagueComputation();
  c.ComputeLeagueWeek = [] { ComputeLeagueWeek(); };
  c.RankTeamStandings = [](bool byPercentage) { RankTeamStandings(byPercentage); };
  c.ComputeWeekResults = [] { ComputeWeekResults(); };
  c.RankBowlerLists = [](bool byPercentage) { RankBowlerLists(byPercentage); };
}

}  // namespace nrx
