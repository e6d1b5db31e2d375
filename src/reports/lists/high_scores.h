// The standing sheet's high-score sections: season and weekly high scores, the pins
// over average that follow them, and the place lists of high averages, most and least
// improved averages and high match points.
#pragma once

namespace nrx {

void PrintSeasonHighs();
void PrintWeeklyHighs();
void PrintSeasonOverAverage();
void PrintWeeklyOverAverage();
void PrintHighAverages();
void PrintMostImproved();
void PrintLeastImproved();
void PrintHighMatchPoints();

}  // namespace nrx
