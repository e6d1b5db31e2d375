// Marking a fee week finished, and how the week-done button shows a week.
#pragma once

#include <string>

namespace nrx {

// The week-done button: a week that is complete (every team charged) is marked by
// itself and the button is off; otherwise the treasurer may mark it finished or take
// the mark back (below expertise level 2 only after a question).
void ToggleWeekDone(int week);

enum class TWeekDoneLook { kComplete, kMarked, kOpen };
struct TWeekDoneState {
  std::string Caption;
  bool Enabled = true;
  TWeekDoneLook Look = TWeekDoneLook::kOpen;
};
TWeekDoneState WeekDoneState(int week);

}  // namespace nrx
