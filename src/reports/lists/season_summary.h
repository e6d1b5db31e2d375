// The season summary that opens the final average report: the championship team and
// the season's high average, series and games of bowlers and teams, each on a fill-in
// line with, when filled from the league, the winner and the score.
#pragma once

#include <string_view>

namespace nrx {

// Associations: 1 ABC, 2 WIBC, 3 YABA, 4 the further association.
// Prints the block once per report (ListReport().SummaryPrinted).
void PrintSeasonSummary(int association, bool filled);
void PrintSummaryRow(std::string_view label, std::string_view firstCaption,
                     std::string_view secondCaption, bool scratchCaption, bool teamRow,
                     int category);
// The winner's team number or bowler ID for the association of the block; 0 none.
int FindSummaryWinner(bool teamRow, int category);
void SummaryText(std::string_view text, std::string_view font, int size, float x, int colour,
                 int fontStyle);

}  // namespace nrx
