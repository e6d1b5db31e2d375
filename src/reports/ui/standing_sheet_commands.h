// The standing-sheet command of the Weekly Duties page: this week's printed sheet,
// built and saved as the week's page file, then shown in the preview.
#pragma once

namespace nrx {

// Builds and previews the printed standing sheet of the open league.
void ShowStandingSheet();

void PutStandingSheetCommandsOnMenu();

}  // namespace nrx
