#include "treasury/quick_pay.h"

#include <algorithm>
#include <cstdint>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_entry.h"
#include "treasury/fee_grids.h"
#include "treasury/fee_rules.h"
#include "treasury/team_money.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

bool ChargeTeamRegularFees(TTeamWeekMoney& W, TTeamPayRec& P, int weekNumber, int count, int kind) {
  if (weekNumber < 1 || weekNumber >= kFeeWeeks || kind < 1 || kind > 4)
    return P.Get(team_pay::Changed) != 0;
  std::array<std::int16_t, 5> counts = W.Lineage;
  counts[static_cast<std::size_t>(kind)] = static_cast<std::int16_t>(std::clamp(count, 0, 99));
  std::int64_t due = 0, autoPaid = 0;
  const TFeeCodeSet& codes = TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(weekNumber)];
  for (int k = 1; k <= 4; ++k) {
    // GetFeeAmount leaves out Vacant within the grace weeks.
    const std::int64_t amount =
        std::int64_t{GetFeeAmount(weekNumber, k, 0)} * counts[static_cast<std::size_t>(k)];
    due += amount;
    if (codes[static_cast<std::size_t>(k)].Get(fee_code::NoAutoFill) == 0) autoPaid += amount;
  }
  counts[0] = static_cast<std::int16_t>(counts[1] + counts[2] + counts[3] + counts[4]);
  const auto newDue = static_cast<std::int32_t>(std::clamp<std::int64_t>(due, 0, INT32_MAX));
  const auto newPaid = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(autoPaid - W.PreviousBalance, 0, INT32_MAX));

  const bool pending = P.Get(team_pay::Changed) != 0;
  if (pending) {
    P.Set(team_pay::Due, P.Get(team_pay::Due) + (newDue - W.Due));
    P.Set(team_pay::Paid, P.Get(team_pay::Paid) + (newPaid - W.Paid));
  } else {
    BuildTeamTransactionDelta(W, P, newDue, newPaid, W.TeamPayment, W.FineLevied, W.FinePaid);
  }
  for (std::size_t k : {std::size_t{0}, static_cast<std::size_t>(kind)})
    P.Set(team_pay::Lineage[k],
          static_cast<std::int8_t>(P.Get(team_pay::Lineage[k]) + counts[k] - W.Lineage[k]));
  W.Lineage = counts;
  W.Due = newDue;
  W.Paid = newPaid;
  W.Loaded = 1;
  const int team = W.TeamNumber;
  if (team >= 1 && team <= 200)
    Treasury()
        .BowlersCharged[static_cast<std::size_t>(weekNumber)][static_cast<std::size_t>(team - 1)] =
        static_cast<std::uint8_t>(counts[0]);
  const bool carries = !pending || TeamPayHasAmounts(W, P);
  P.Set(team_pay::Changed, std::uint8_t{carries ? std::uint8_t{1} : std::uint8_t{0}});
  return carries;
}

namespace {

// Every bowler line of the loaded team charged the regular fee and paying what it owes.
void PayBowlersRegularFee(int week) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  for (int row = 1; row <= S.RowCount; ++row) {
    const int line = LineOfRow(row);
    if (line < 1) continue;
    TypeBowlerCell(row, kColCode, "R");
    ValidateBowlerCell();
    const TBowlerWeekMoney& R = S.Work.Line(week, line);
    TypeBowlerCell(row, kColPaid, CentsToDecimal(std::max(R.Due, R.Paid)));
    ValidateBowlerCell();
  }
  SumTeamWeekFromLines(week);
}

}  // namespace

bool ChargeCheckedTeams(const std::vector<int>& entries, bool noQuestion) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  const int week = S.Work.ShownWeek;
  bool asked = noQuestion;
  for (int entry : entries) {
    if (!asked) {
      const int answer = ShowDialog("Do you wish to charge the marked teams before closing?",
                                    kKindInformation, kBtnYes | kBtnNo | kBtnAbort);
      if (answer == kResultAbort) return false;
      if (answer != kResultYes) break;
      asked = true;
    }
    if (RecomputeTeamWeek(entry) != 0) continue;
    if (FeesByTeamOnly()) {
      const int perTeam = OpenLeague().Rules.Get(rules::BowlersPerTeam);
      ChargeTeamRegularFees(S.Work.TeamWeeks[static_cast<std::size_t>(week)],
                            S.Work.TeamPays[static_cast<std::size_t>(week)], week, perTeam, 1);
      RollTeamWeeksForward(S.Work, week);
    } else {
      PayBowlersRegularFee(week);
    }
    S.MoneyChanged = true;
  }
  SaveTeamMoney();
  return true;
}

}  // namespace nrx
