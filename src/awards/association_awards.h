// The built-in rules of the association award programmes applied to each counted game
// and each complete set of a bowler in the current week (recognition for high games
// and series, pins over average, the 298 to 300 awards) and the youth game and series
// emblems judged on the bowler's youth game history.
#pragma once

namespace nrx {

void CheckGameAwards(int side, int slot, int score, int averageBefore, int gamesBefore, int set,
                     int gameInSet);
void CheckSeriesAwards(int side, int slot, int series, int enteringAverage, int gamesBefore,
                       int set);
// The youth emblems of week row `row` of the youth game history, judged on `average`.
void YouthEmblemStep(int side, int slot, int average, int row);

}  // namespace nrx
