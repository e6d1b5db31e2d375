// The user groups' award definitions (groups 4 and above) tested against a bowler's
// counted games and complete sets of the week: game, series and triplicate definitions
// and progressive ladders that award each step once.
#pragma once

namespace nrx {

void MatchGameDefinitions(int side, int slot, int score, int averageBefore, int gamesBefore,
                          int set, int gameInSet, int gameNumber);
void MatchSeriesDefinitions(int side, int slot, int series, int enteringAverage, int gamesBefore,
                            int set);
// Every series and triplicate definition of the user groups takes the league's games per
// set (at most 3), as the series matching leaves them.
void SetSeriesDefinitionGames();

}  // namespace nrx
