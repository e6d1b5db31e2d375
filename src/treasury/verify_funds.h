// "Verify League Funds": a week's journal and summary rebuilt from the teams' and
// bowlers' money records, every changed week verified before the screen closes or
// prints, and the repair of bowler transaction chains.
#pragma once

namespace nrx {

// Rebuilds the journal lines and the summary of `week`. Pending changes are saved and
// posted first, so each payment is counted once. `ask`: the questions of the lower
// expertise levels and the closing message. 0; 1 the user stopped (nothing changed);
// -1 (reported; nothing changed).
int VerifyWeek(int week, bool ask);

// When money changed: verifies every week from the first one changed (the shown week, or
// an earlier week whose summary is marked changed) through lastWeek, writes the
// summaries and clears the flag. 0, or -1 (reported).
int VerifyChangedWeeks(int lastWeek);

// Repairs the first link of every bowler's transaction chain: a head whose next skips
// records links to the first skipped record that names the head as its previous, and
// records cut off from their bowler (a negated or blank ID) get the bowler back. Ends
// with "Relinking finished. Records restored to prior state." 0, or -1 (reported).
int RelinkBowlerPayments();

}  // namespace nrx
