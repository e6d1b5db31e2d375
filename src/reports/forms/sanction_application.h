// The combined men's and women's league sanction application: four instruction pages
// when asked for, then numbered copies of the one-page form, filled from the open
// league, with only the league's identifying data, or blank.
#pragma once

namespace nrx {

// Prints the application into the recording and shows the preview; `copies` of 0 or
// fewer print the instruction pages alone. The preview's result.
int PrintSanctionApplication(bool preview, bool fromLeague, bool includeLeagueInfo,
                             float pageHeight, int copies, bool withInstructions, bool colour);

// Copy `copy` of the form at the top of the current page.
void PrintSanctionForm(int copy, bool fromLeague, bool includeLeagueInfo);

}  // namespace nrx
