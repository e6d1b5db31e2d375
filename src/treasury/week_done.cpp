#include "treasury/week_done.h"

#include <cstdint>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_codes.h"

namespace nrx {

namespace {

bool ValidWeek(int week) {
  return week >= 1 && week <= 99;
}

bool Confirmed(const char* question) {
  return Program().ExpertiseLevel >= 2 ||
         ShowDialog(question, kKindWarning, kBtnYes | kBtnNo) == kResultYes;
}

bool IsComplete(int week) {
  return Treasury().Header.Get(treasury::WeekComplete[static_cast<std::size_t>(week - 1)]) != 0;
}

}  // namespace

void ToggleWeekDone(int week) {
  if (!ValidWeek(week)) return;
  TTreasuryHeader& h = Treasury().Header;
  const auto at = treasury::WeekDone[static_cast<std::size_t>(week)];
  if (h.Get(at) != 0) {
    if (!Confirmed("This week has already been marked as finished, do you want to change that "
                   "now?"))
      return;
    h.Set(at, std::uint8_t{0});
    FirstOpenFeeWeek(week);
  } else if (IsComplete(week)) {
    h.Set(at, std::uint8_t{1});
  } else {
    if (!Confirmed("You haven't entered payments for every team yet. Do you want to mark this "
                   "week as finished anyway?"))
      return;
    h.Set(at, std::uint8_t{1});
    FirstOpenFeeWeek(week);
  }
}

TWeekDoneState WeekDoneState(int week) {
  if (ValidWeek(week) && IsComplete(week)) return {"Week Done", false, TWeekDoneLook::kComplete};
  const bool marked =
      ValidWeek(week) && Treasury().Header.Get(treasury::WeekDone[static_cast<std::size_t>(week)]);
  return {"Click Here for Week Done", true, marked ? TWeekDoneLook::kMarked : TWeekDoneLook::kOpen};
}

}  // namespace nrx
