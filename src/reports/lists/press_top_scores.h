// Last week's top scores for immediate release: the games and series at the top of the
// week and every score above the league's thresholds, for the local paper.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// Prints the item into the running standing sheet.
void PrintPressTopScores();

// Fills style list 1 with the week's games and list 2 with its series: `places` places
// of the sex-class list (0 every list), of one division (0 no division split), then
// every further score at or above its threshold (0 none). The scores of each row are
// kept beside it (PressScore).
void BuildPressScoreLists(int places, int division, int list, int seriesThreshold,
                          int gameThreshold);
// The score beside row `row` (from 1) of style list n after BuildPressScoreLists.
int PressScore(int n, int row);

struct TRankingKey {
  int Score = 0;
  int BowlerID = 0;
  int List = 0;
  int Division = 0;
};
// Four digits of 10000 less the score, the ID in four digits, the list and the division
// in two digits, TAB between: ascending keys put higher scores first, equal scores in
// ID order.
std::string RankingKey(const TRankingKey& entry);
TRankingKey ParseRankingKey(std::string_view key);

}  // namespace nrx
