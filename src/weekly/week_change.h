// Moving the open league to another week and restarting it for a new season. Every
// week the league leaves is kept in its archive file first, so any week can be
// returned to.
#pragma once

namespace nrx {

// Moves the league to `newWeek` (1..NumWeeks). Going forward closes each week passed
// (its totals carried into the next) and takes back the scores of a week entered
// before; going back returns the league to that week as its archive holds it.
// 0 done (also for the current week); -1 refused (reported) or no league open; -99 the
// league is locked.
int ChangeWeek(int newWeek);

// The week after the current one; nothing after the last week (reported). Result as
// ChangeWeek.
int NextWeek();

// Starts a new season at week 1: every roster kept, every total, score and override of
// the old season cleared, the old season's archives removed and the league stamped
// with a new start. 0 done; -1 no league open; -99 locked.
int RestartLeague();

}  // namespace nrx
