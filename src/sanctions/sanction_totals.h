// The money totals of sanction lines beyond adding one line (treasury/sanction_file.h):
// a changed line's difference, one association's totals into another's, and the names
// of the membership levels.
#pragma once

#include <cstdint>
#include <string>

#include "treasury/sanction_records.h"

namespace nrx {

// The name of membership level 1..5 of association 1..4 ("Lifetime" for ABC,
// "Permanent" for WIBC, none for the others at level 5); its first letter when
// `abbreviate`; empty for any other level.
std::string SanctionLevelName(std::uint8_t assoc, std::uint8_t level, bool abbreviate);

// Adds the amounts of `changed` less those of `old` by the association, level and
// payment kind of `changed`; a line without an association adds nothing. False, with
// the totals unchanged, when a sum would not fit.
bool AdjustSanctionTotals(TSanctionTotalsSet& totals, const TSanctionRec& changed,
                          const TSanctionRec& old);

// Adds the amounts due and received, the member counts and the amounts by payment kind
// of `source` into `target` (not the fees paid). False, with `target` unchanged, when a
// sum would not fit.
bool AddSanctionTotals(TSanctionTotals& target, const TSanctionTotals& source);

}  // namespace nrx
