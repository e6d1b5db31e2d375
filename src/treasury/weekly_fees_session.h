// The files around the weekly fees screen: opened before it shows (the treasurer files,
// the sanction file and the payment files), and what closing it writes (the shown team's
// money, the pending weekly fee line, the summaries and the treasurer header) as one
// change of the league's files.
#pragma once

namespace nrx {

// A fresh working set and the league's finance files opened. 0; -100 the treasury
// files belong to another start of the league; -1 a file could not be opened (said by
// the file's own routine). Anything but 0: the screen is not shown.
int OpenWeeklyFeesFiles();

// Week 1's regular fee total in the fee codes by week.
bool WeekOneHasRegularFee();

// Writes everything the screen holds. 0, or -1 (reported; nothing written).
int SaveWeeklyFeesOnClose();

}  // namespace nrx
