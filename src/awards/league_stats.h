// The league statistics of the week (the Stats page of the results screen and the
// statistics printout): counts, sums and averages over the league's bowlers split by
// hand and sex class, kept in WeekStatistics(); and the row counts of the standing
// sheet's high-score table.
#pragma once

#include "awards/awards_state.h"
#include "league/records/bowler_record.h"

namespace nrx {

// Recounts the week: every bowler of the league read into the work slot and added with
// the statistics mode (0 by sex, 1 by hand, 2 men and women by hand), then finished.
void ComputeLeagueStats(int mode);
// Every cell of every statistic 0.
void ClearLeagueStats();
// Adds one bowler: a hand other than right or left is stored back as 0; only bowlers of
// sex class 1..4 with a series this week count.
void AddBowlerToStats(TBowlerRec& bowler, int mode);
// The same for a record whose hand is right, left or 0 already: nothing is stored back.
void AddBowlerToStats(const TBowlerRec& bowler, int mode);
// The totals of both hands and of all classes, then the averages.
void FinishLeagueStats();

THighScoreRows& HighScoreRows();
// The leading rows whose four scores (or, for the second, first two) do not add to 0;
// stored as the table's row count and returned.
int CountHighScoreRows();
int CountHighScoreRows2();

}  // namespace nrx
