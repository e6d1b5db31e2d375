// The youth association's league sanction application: an instruction page and three
// copies of the form, each captioned with its recipient, filled from the open league or
// blank for filling in by hand.
#pragma once

#include <string>

namespace nrx {

// Prints the application into the recording and shows the preview. The third flag (the
// forms library's league-information option) does not change this form. The preview's
// result.
int PrintYabaSanctionApplication(bool preview, bool fromLeague, bool unused, float pageHeight,
                                 bool colour);

// The estimated league funds (the form field's cents, blank-padded to seven places) as
// the form shows them: up to 9,999.99 in its six boxes; a larger total is never cut but
// printed whole beside the empty boxes.
struct TFundsShown {
  std::string Boxes;
  std::string Beside;
};
TFundsShown YabaFundsShown(const std::string& funds);

// One copy of the form at the top of the current page.
void PrintYabaSanctionForm(bool fromLeague);

}  // namespace nrx
