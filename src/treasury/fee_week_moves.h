// Moving the weekly fees screen between weeks: the fee codes a new week starts from, the
// rule that the treasurer goes at most one week beyond the current week, the reminders
// of fees that fall due in a week, and the pointer to an earlier week left incomplete.
#pragma once

namespace nrx {

// Gives week `week` (2..99) the fee codes of the nearest earlier week that has a regular
// fee, filling and writing every week between. Nothing is copied when no earlier week
// has one.
void CopyFeeCodesForward(int week);

// The outcome of a move to another week.
enum class TFeeWeekMove { Shown, TooFarAhead, Unknown };

// Moves the working set to week `week`: allowed up to the week after the treasurer's
// week, and beyond the season's end (said) while the treasurer header knows the week.
// `ask`: the user asked, so refusals and reminders are shown.
TFeeWeekMove MoveToFeeWeek(int week, bool ask);

// The reminders of the fees due in week `week`; each is shown once the treasurer's week
// has reached it.
void ShowFeeReminders(int week);

// Points out the first week before `shownWeek` whose treasurer information is
// incomplete, once per week.
void ReportIncompleteFeeWeek(int shownWeek);

}  // namespace nrx
