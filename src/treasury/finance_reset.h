// Erasing the open league's money: everything for a new start (the treasurer reset and
// the season restart), or every week from a given one on (removing future weeks). Each
// is one change of the league's files: a failure or a crash leaves the old money.
#pragma once

#include <filesystem>

namespace nrx {

// Keeps the journal's "Sanction Payment" lines only, renumbered from 1, posted into the
// (loaded) summaries and balanced again. 0, or -1 (reported).
int CompactJournalToSanctionPayments();

// Erases the money files and the teams' and bowlers' money of the league `stem`; with
// sanctions also the sanction lines, the payments to the associations and the whole
// journal (with associations the bowlers' memberships too); without, the journal keeps
// its sanction payments and the sanction fee lines are rebuilt. 0, or -1 (reported;
// nothing changed).
int ResetFinanceFiles(const std::filesystem::path& stem, bool withSanctions,
                      bool clearAssociations);

// Removes every record of week `firstWeek` and later from the money and sanction files,
// renumbering and relinking what stays and moving the chain heads with it. 0, or -1
// (reported; nothing changed).
int DeleteFutureFinance(int firstWeek, const std::filesystem::path& stem);

}  // namespace nrx
