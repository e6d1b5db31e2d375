// The "League Rules Worksheet": a blank set of league bylaws a league fills in by hand,
// with the optional sections the caller chooses. The officers, the sex-class names of
// the handicap sections and the first-night-scratch note come from the open league.
#pragma once

#include <string_view>

namespace nrx {

// Prints the worksheet into the recording and shows the preview; the preview's result.
int PrintBlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions, bool teamDivisions,
                     bool colour);

// The prize-choice block of an award section ("Season" or "Weekly", "Team" or "Bowler");
// the handicap choices only on a handicap worksheet.
void PrintPrizeChoiceBlank(std::string_view kind, std::string_view subject, bool handicap);

}  // namespace nrx
