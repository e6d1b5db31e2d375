// The youth tournament's league worksheet: per division and qualifying period a page of
// nine bowlers with both qualifying weeks, and the summary of entrants, advancers and
// fees; blank for filling in by hand or filled from the qualifying list.
#pragma once

namespace nrx {

// What a filled worksheet covers: the periods ticked and one division (1..6) or all (0).
struct TWorksheetChoice {
  bool Period1 = false;
  bool Period2 = false;
  int Division = 0;
};

// Prints (or previews) the worksheet. withLeague prints the league's center and name on
// a blank form too. A filled request that covers no division with bowlers prints one
// blank page. The preview's result.
int PrintYouthChampionshipForm(bool preview, bool filled, bool withLeague, float pageLength,
                               const TWorksheetChoice& choice);
// One page's fixed texts, grid and summary; a filled page also the division's data.
void PrintWorksheetHeading(int page, int division, int period, bool filled, bool withLeague);
// The two rows of list entry n at `top` (inches).
void PrintWorksheetBowler(int n, float top, int period);

}  // namespace nrx
