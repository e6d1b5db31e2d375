#include "compute/computation_events.h"

#include "compute/bowler_week.h"
#include "compute/league_week.h"
#include "compute/prebowl_entry.h"
#include "compute/standing_rows.h"
#include "compute/standings_ranking.h"
#include "compute/team_match.h"

namespace nrx {

void TComputationEvents::PostTeamGames(int side, int slot) {
  nrx::PostTeamGames(side, slot);
}

void TComputationEvents::ComputeTeamMatch(int side, int firstGame) {
  nrx::ComputeTeamMatch(side, firstGame);
}

void TComputationEvents::PostTeamStandingRow(const TTeamRec& team) {
  nrx::PostTeamStandingRow(team);
}

void TComputationEvents::ProcessBowlerWeek(int side, int slot) {
  nrx::ProcessBowlerWeek(side, slot);
}

void TComputationEvents::ComputePreBowlEntry(TBowlerRec& bowler, int position,
                                             TPendingEntry& entry) {
  nrx::ComputePreBowlEntry(bowler, position, entry);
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
