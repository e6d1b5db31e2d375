// The weekly fees of one team in memory: a money record per week for the team and for
// each of its bowler lines, the pending transaction of each, the lines' bowlers, the
// week totals and the pending weekly fee journal line; and the rolls that carry every
// figure the treasurer does not type from each week into the next.
#pragma once

#include <array>
#include <vector>

#include "treasury/week_money.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {

inline constexpr int kFeeWeeks = 100;  // weeks 0..99; week 0 stands before week 1
inline constexpr int kFeeLines = 100;  // lines 1..99; line 0 stays empty

// A member added here is emptied by EmptyFeesWork too.
struct TWeeklyFeesWork {
  std::array<TTeamWeekMoney, kFeeWeeks + 1> TeamWeeks{};
  std::array<TTeamPayRec, kFeeWeeks + 1> TeamPays{};
  std::vector<TBowlerWeekMoney> Lines = std::vector<TBowlerWeekMoney>(kFeeWeeks * kFeeLines);
  std::vector<TBowlerPayRec> LinePays = std::vector<TBowlerPayRec>(kFeeWeeks * kFeeLines);
  std::array<tFinanceBowler, kFeeLines> Bowlers{};
  std::array<TBowlerWeekMoney, kFeeWeeks> WeekTotals{};
  TWeekFeesLine Pending;
  int Team = 0;
  int ShownWeek = 0;

  TBowlerWeekMoney& Line(int week, int line);
  TBowlerPayRec& LinePay(int week, int line);
};

// Empties the work in place as a fresh one, every pending transaction `team` or `line`:
// only the lines a load or an edit filled are written again.
void EmptyFeesWork(TWeeklyFeesWork& work, const TTeamPayRec& team, const TBowlerPayRec& line);

// Rolls the team's weeks from max(start, 1) through the season's weeks + 1, stopping
// after the first week not loaded.
void RollTeamWeeksForward(TWeeklyFeesWork& work, int start);
// Rolls one line from max(start, 1) through week 99, stopping after the first week not
// loaded; the pending transaction of week `start` takes that week's fund to date. 0, or
// -1 when a figure would not fit (reported; the line as it was).
int RollBowlerWeeksForward(TWeeklyFeesWork& work, int line, int start);
// Recomputes every line of every week from max(start, 1) through the season's weeks,
// records in the pending transactions what changed (a new due as its difference, the
// fund the last weeks release), refreshes the week totals and records the team's
// changed sums of the weeks to the treasurer's week. 0, or -1 (reported).
int RecomputeTeamWeeksFrom(TWeeklyFeesWork& work, int start);
// The week's lines summed into its total record.
void SumWeekLines(TWeeklyFeesWork& work, int week);
// Spreads a changed one-time team fee (1..3, 4 the sponsor fee) over the weeks it applies
// to, with the team's "will pay" answer, into the pending and the stored transactions.
// 0, or -1 when a stored transaction could not be rewritten (nothing rewritten).
int ApplyTeamOneTimeFee(TWeeklyFeesWork& work, int fee, std::int32_t amount, bool choice);
// The same for a one-time bowler fee (1..3) of one line.
int ApplyBowlerOneTimeFee(TWeeklyFeesWork& work, int line, int fee, std::int32_t amount);
// Copies the bowler week's payment method, check number, status, line number, discount
// and fined flag into each of its stored transactions. 0, or -1 (nothing rewritten).
int RewriteBowlerTransactions(TWeeklyFeesWork& work, int week, int line);
// Gives the line `number` in every week and every stored transaction (a line outside
// 0..99 is ignored). 0, or -1 (nothing rewritten).
int RenumberBowlerLine(TWeeklyFeesWork& work, int line, int number);

// Whether a pending transaction carries anything to save.
bool BowlerPayHasAmounts(const TBowlerWeekMoney& week, const TBowlerPayRec& t);
bool TeamPayHasAmounts(const TTeamWeekMoney& week, const TTeamPayRec& t);

// Starts a team week from another week's record.
void CopyTeamWeekForward(const TTeamWeekMoney& from, TTeamWeekMoney& to);

}  // namespace nrx
