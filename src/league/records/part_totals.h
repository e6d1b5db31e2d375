// The totals blocks of a split season and where a week falls among the parts. Bowler
// and team records keep 14 blocks each: 0 the totals carried into the week, 1..8 the
// parts, 9 this week, 10 the part to date, 11 the season, 12 the report block, 13
// spare. A bowler's part, season and report blocks are built by the computation
// (compute/bowler_parts.h); the team's are built here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"

namespace nrx {

// Score, average and their difference; the difference of an empty triple is -32000.
struct TScoreTriple {
  std::int16_t Score = 0;
  std::int16_t Average = 0;
  std::int16_t Difference = -32000;
};

// Recomputes both differences (score - average when both are above 0, else -32000)
// and takes b into a when b's difference is the greater.
void KeepHigherScore(TScoreTriple& a, TScoreTriple& b);

// Adds bowler block `from` into block `into` of the same record: counts and pins
// add, highs keep the larger, the triples keep the higher score over average.
void AddBowlerPartTotals(TBowlerRec& bowler, std::size_t into, std::size_t from);
// The same for team blocks.
void AddPartTotals(TTeamRec& team, int into, int from);

// Team block k zero with both triples empty.
void ClearTeamPartBlock(TTeamRec& team, int block);
// Builds the team's part-to-date, season and report blocks from this week's block
// and the part blocks, with the league's choice of highs, points and pins blocks.
void SumTeamPartTotals(TTeamRec& team, int part);
// A new part starts for the team: the carried and part blocks take the totals, the
// roster and line-ups take the next line-up, and the week is cleared.
void StoreTeamPartTotals(TTeamRec& team, int part);
// Every block cleared, then the week (with the season lows when asked).
void ResetTeamPartTotals(TTeamRec& team, bool resetLows);
// The week's tables of the team; the forced results and points overrides too when
// `resetLows` is set.
void ClearTeamWeek(TTeamRec& team, bool resetLows);

// The part (1..SplitParts) week `week` belongs to. Also refreshes the rules' flags of
// a part starting this week or next (as RefreshSplitPart does, keeping
// CurrentSplitPart).
int SplitPartOfWeek(TLeagueRules& rules, int week);
// Spaces the parts' first weeks evenly over NumWeeks, bringing SplitParts within
// what the season can hold.
void SpreadSplitParts(TLeagueRules& rules);

}  // namespace nrx
