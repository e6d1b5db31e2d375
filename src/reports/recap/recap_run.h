// The recap screen's print runs: every printable lane pair of the recap week onto the
// printer or into the preview, and the test sheet with sample data.
#pragma once

namespace nrx {

enum class TRecapOutput { Printer, Preview, Test };

struct TRecapRunChoice {
  bool AllLanes = true;
  int FromLane = 0, ToLane = 0;  // with AllLanes off
  bool SetsEnabled = false;      // the league bowls more than one set of games a night
  int Sets = 0;                  // 0 both sets, 1 the first, 2 the second
  bool ShowPreview = true;
};

// Printer and Test: 0 printed, -1 nothing printed (the print dialog cancelled or the job
// not started). Preview: the preview's result.
int RunRecapSheets(TRecapOutput output, const TRecapRunChoice& choice);

// The two teams' rosters below a kind 3 form, in the recap's roster style.
void PrintRecapRosters();

}  // namespace nrx
