// Team quick pay: teams that paid exactly their regular fees charged and credited for
// the week in one step.
#pragma once

#include <vector>

#include "treasury/week_money.h"

namespace nrx {

// Sets the number of fees of kind `kind` (1..4) a team paid in `week` to `count` and
// rebuilds the team's due and paid from the week's fees (payments per team). Whether the
// pending transaction now carries anything.
bool ChargeTeamRegularFees(TTeamWeekMoney& week, TTeamPayRec& pending, int weekNumber, int count,
                           int kind);

// Charges and credits the regular fees of the shown week to the teams of the team list
// entries `entries` (1-based). Unless `noQuestion`, asks first: Abort charges nothing and
// gives false (the list stays), NO charges nothing, Yes charges them all.
bool ChargeCheckedTeams(const std::vector<int>& entries, bool noQuestion);

}  // namespace nrx
