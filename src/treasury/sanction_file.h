// The league's sanction lines as the treasury reads them (<league>.sn2: record 0 holds
// the line count, each bowler's lines chained from the head in the bowler record), the
// sanction totals the lines add into, the program-wide sanction fee schedule
// (nrx2k4.sf0), and the journal line of the sanction money collected.
#pragma once

#include <cstdint>
#include <filesystem>

#include "treasury/money_records.h"
#include "treasury/sanction_records.h"

namespace nrx {

// Assigns <stem>.sn2 and reads its line count; with `checkTreasury` the treasurer header
// is checked first. 0; -1 a blank stem, or a sanction file cut short (reported by name;
// nothing assigned); -100 the treasury files belong to another start of the league.
// The fee week of a date: the week before the first week (1..the header's week count)
// dated after it; 0 when none is.
int WeekOfDate(std::int32_t date);

int OpenSanctionFile(const std::filesystem::path& stem, bool checkTreasury);
void ClearSanctionRec(TSanctionRec& line);
// Line n into `line` (a cleared record outside 0..count or on a read error, reported);
// an absent file is created with its header.
void ReadSanctionRecord(TSanctionRec& line, std::int32_t n);
// Writes line n (0..count); an absent file is created with its header first. n, or -1
// when nothing was written (a line beyond the count or a failed write is reported).
int WriteSanctionRecord(const TSanctionRec& line, std::int32_t n);
// Loads the chain from `head` into lines[0..last] (the rest cleared); a link outside the
// file cuts the chain at the line before it, a line that cannot be read ends the load.
// The number of lines loaded.
int LoadBowlerSanctions(TSanctionLines& lines, int last, std::int32_t head);
// Adds a line's amounts into the association's totals and the grand total. False, with
// the totals unchanged, when a sum would not fit.
bool AddSanctionLineToTotals(TSanctionTotalsSet& totals, const TSanctionRec& line);
// Stores the line count in the header record and closes the sanction, fee schedule and
// journal files.
void FlushSanctionFile();

// Loads the sanction fee schedule, or creates it with the default amounts and names; then
// each association's regular total.
void LoadSanctionFees();
// Association `assoc`'s (1..4) regular total: national, state and local dues, plus the
// sport fee in a Sport league (0, after the message, when it would not fit).
void RecomputeSanctionFeeTotal(TSanctionFeeSchedule& s, int assoc);

// Posts the money received in `totals` plus `adjustment` as one journal line of `week`
// ("Sanction Fees Collected." or "Sanction Fee Adjustment."). The line number, 0 when
// there was nothing to post, -1 when nothing could be kept.
// The journal line PostSanctionFeesToJournal adds, not numbered; false when there is
// nothing to post or the amount would not fit (reported).
bool BuildSanctionFeesLine(const TSanctionTotalsSet& totals, std::int32_t adjustment,
                           std::int32_t week, TPaymentRec& line);
int PostSanctionFeesToJournal(const TSanctionTotalsSet& totals, std::int32_t adjustment,
                              std::int32_t week);

}  // namespace nrx
