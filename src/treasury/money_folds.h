// The fee transactions folded into per-week money records: by week, by team or by a
// bowler's place in a key list, with their filters, and a team's transaction chain kept
// sound on the way; and a team's totals from the account lines its records store.
#pragma once

#include <cstdint>
#include <span>

#include "treasury/week_money.h"

namespace nrx {

// The position (1..count) of `key` in the list; at the first free position (0) the key
// is stored there when `add` is set. -1 when the key is not found and not added.
int FindOrAddKey(std::span<std::int16_t> keys, int count, std::int16_t key, bool add);

// Team transactions into records[0..lastIndex] (cleared first). One team of all weeks
// (team > 0, week < 0) walks that team's chain from the head in the team record of side
// 1, cutting it at a link to a deleted or foreign transaction; otherwise every
// transaction is scanned, filtered by team and week (each >= 0 to filter), and indexed
// by week (no week given) or team. The highest week met.
int FoldTeamTransactions(std::span<TTeamWeekMoney> records, int lastIndex, int team, int week,
                         bool addToTotal);
// The team's transactions of every week scanned from the file (its chain is not walked)
// into records[0..lastIndex] by week, cleared first; what a fold of each week gives for
// the team. The highest week met.
int FoldTeamTransactionsByWeek(std::span<TTeamWeekMoney> records, int lastIndex, int team);
// Relinks every live transaction of the team in file order, the first its head, folding
// each into the record of its week. The highest week.
int RebuildTeamChain(std::span<TTeamWeekMoney> records, int team);
// Ends the chain at transaction `number` (its next link 0); 0 or less: the head.
void CutTeamChain(std::int32_t number);
// The season to `week` by team: every live transaction up to the week into the record of
// its team; the bowlers' arrears change only of the week itself. The highest week.
int FoldTeamTransactionsToWeek(std::span<TTeamWeekMoney> records, int lastIndex, int week,
                               bool addToTotal);

// Bowler transactions into records[0..lastIndex] (cleared first), indexed by the
// bowler's key position (keyed), by week (a team index >= 0 given) or by team index. The
// highest index used.
int FoldBowlerTransactions(std::span<TBowlerWeekMoney> records, int lastIndex,
                           std::span<std::int16_t> keys, int keyCount, int teamIndex, int week,
                           bool keyed, bool addToTotal);
// The season to `week` by team index. The highest team index.
int FoldBowlerTransactionsToWeek(std::span<TBowlerWeekMoney> records, int lastIndex, int week,
                                 bool addToTotal);
// One bowler's chain (bowlerID > 0) by week, or a scan by team index or week. 0.
int FoldBowlerTransactionsFiltered(std::span<TBowlerWeekMoney> records, int lastIndex, int bowlerID,
                                   int teamIndex, int week);

// What the 12 bowlers of a side owe, from their account lines.
void SumTeamBowlerAccounts(TBowlerWeekMoney& record, int side);
// A team week's balances from the account lines of the side's team record.
void FillTeamWeekFromTeamRec(TTeamWeekMoney& record, int side);

}  // namespace nrx
