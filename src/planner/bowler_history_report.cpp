#include "planner/bowler_history_report.h"

#include "print/engine/print_engine.h"

namespace nrx {

int PrintBowlerHistory(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  // Headed as a program report (the league, today's date and the weeks its scores run
  // through), not as a standing sheet.
  e.PrnStartReport(true, true, "Bowler History", 11, 8.5f, "", "", 0, true, false, 0, false, 3,
                   false, true);
  e.PrnTextAt(lines[0], "Arial", 14, 0.2f, 0.2f, kBlack, kFontBold);
  e.PrnNewLine();
  e.PrnHalfLine();
  const auto heading = [&] {
    if (lines.size() < 2) return;
    e.PrnTextAt(lines[1], "Courier New", 10, 0.2f, -1, kBlack, kFontBold);
    e.PrnNewLine();
  };
  heading();
  for (std::size_t i = 2; i < lines.size(); ++i) {
    // A new page repeats the heading over its rows.
    if (e.PrnFitOrNewPage(0.3f)) heading();
    e.PrnTextAt(lines[i], "Courier New", 10, 0.2f, -1, kBlack, 0);
    e.PrnNewLine();
  }
  return e.PrnCloseReportPreview(true, 0x42);
}

}  // namespace nrx
