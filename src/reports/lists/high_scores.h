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

// Whether list n (1 to 4) of the last selection prints, by its category and the
// league's scratch and handicap switches of bowlers or teams.
bool BowlerListEnabled(int n);
bool TeamListEnabled(int n);
// The leading rows of style list n that hold an entry, at most 100.
int FilledRowCount(int n);

// Entries per printed row of the high-average and match-point lists for N places.
int PlaceEntriesPerRow(int places);

// Rounds the rows of style list n up to whole rows of three; a part-filled last row
// has its entries moved to the row's end. Returns the slots to print.
int MoveLastRowToEnd(int n, int rows);

}  // namespace nrx
