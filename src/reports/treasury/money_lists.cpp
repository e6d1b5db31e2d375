// The fees-due block of a team: what each rostered bowler owes in the week after the
// treasurer's week, with an empty column to fill in at the lanes. The other lists of
// money_lists.h have files of their own beside this one.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "compute/pair_work.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/money_print.h"
#include "treasury/fee_rules.h"
#include "treasury/sanction_money.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

using namespace money_print;

constexpr int kFeesDueColumns = 8;
constexpr float kFirstColumn = 2.25f;
constexpr float kColumnStep = 0.75f;
constexpr float kCell = 0.5f;

struct TFeesDueColumns {
  std::array<bool, kFeesDueColumns + 1> Shown{};
  std::array<float, kFeesDueColumns + 1> X{};
};

constexpr const char* kUpper[] = {"",        "Past",    "Bowling", "Last",  "Special",
                                  "Special", "Special", "Total",   "Amount"};
constexpr const char* kLower[] = {"",      "Due",   "Fees", "Weeks", "Fee 1",
                                  "Fee 2", "Fee 3", "Due",  "Paid"};

TFeesDueColumns FeesDueColumns() {
  TFeesDueColumns c;
  c.Shown[1] = c.Shown[2] = c.Shown[7] = c.Shown[8] = true;
  c.Shown[3] = Treasury().Header.Get(treasury::LastWeeksPrepaid) > 0;
  for (int k = 1; k <= 3; ++k)
    c.Shown[static_cast<std::size_t>(3 + k)] = BowlerOneTimeFee(k).Amount > 0;
  float x = kFirstColumn;
  for (std::size_t i = 1; i <= kFeesDueColumns; ++i)
    if (c.Shown[i]) {
      c.X[i] = x;
      x += kColumnStep;
    }
  return c;
}

// The team line, then with the headings the week and the column headings under it.
void PrintFeesDueHeadings(bool headings, const TFeesDueColumns& c, int team, int week) {
  TPrintEngine& e = E();
  const TTeamRec& t = TeamSides()[2].Team;
  if (headings) {
    e.PrnNewLine();
    e.PrnDashedLine(true, 0, Here(), 8.0f, 1);
    e.PrnNewLine();
    e.PrnHalfLine();
    e.PrnNewLine();
  }
  Text(std::to_string(team) + "-" + TrimText(t.Get(team::Name)), 10, 0, -1, kNavy);
  Text(" - Lane " + std::to_string(LaneOfTeamInWeek(team)), 10, -1, -1, kNavy);
  e.PrnNewLine();
  if (!headings) return;
  Text("Fees Due Week " + std::to_string(week), 12, 3.0f, -1, kRed);
  e.PrnNewLine();
  for (const auto* line : {kUpper, kLower}) {
    for (std::size_t i = 1; i <= kFeesDueColumns; ++i)
      if (c.Shown[i]) Centred(line[i], 10, c.X[i], -1, kCell, kBlack);
    e.PrnNewLine();
  }
  const float y = Here();
  for (std::size_t i = 1; i <= kFeesDueColumns; ++i)
    if (c.Shown[i]) Rule(c.X[i], y, kCell);
  e.PrnHalfLine();
}

// The amounts of one bowler's line, by column.
std::array<std::int32_t, kFeesDueColumns + 1> FeesDueAmounts(int slot, int q) {
  std::array<std::int32_t, kFeesDueColumns + 1> v{};
  TTeamSide& side = TeamSides()[2];
  const TBowlerRec& b = side.Slots.at(static_cast<std::size_t>(slot));
  const int id = side.Team.Get(team::RosterID[slot]);
  tFinanceBowler entry;
  FillFinanceBowler(2, slot, id, entry);
  std::vector<TBowlerWeekMoney> recs(kFeeWeeks);
  if (LoadBowlerPaymentWeeks(b.Get(bowler::FeeChainHead), recs, kFeeWeeks - 1, true) != 0 ||
      ComputeBowlerBalances(recs, q, 2, slot) != 0)
    return v;
  const TBowlerWeekMoney& R = recs[static_cast<std::size_t>(q - 1)];
  const TBowlerWeekMoney& N = recs[static_cast<std::size_t>(q)];
  const std::int64_t s = std::int64_t{R.FeeBalance} + R.LastWeeksCredit;
  const std::int64_t arrears = s < 0 ? -s : 0;
  const std::int32_t fee = BowlerRegularWeekFee(2, slot, q, N.DiscountCode);
  const bool lastWeeks = entry.PaysLastWeeks != 0;
  const std::int32_t lw = lastWeeks ? LastWeeksPrepayAmount(fee, q) : 0;
  const std::int64_t fund = std::int64_t{N.LastWeeksToDate} - N.LastWeeksMovement;
  v[1] = static_cast<std::int32_t>(arrears);
  v[2] = fee;
  if (lastWeeks) v[3] = static_cast<std::int32_t>(std::max<std::int64_t>(lw - fund, 0));
  for (std::size_t k = 1; k <= 3; ++k) {
    const std::int64_t applies = N.OneTimeApplies[k];
    const std::int64_t before = std::int64_t{N.OneTimePaidToDate[k]} - N.OneTimePaid[k];
    if (applies > before) v[3 + k] = static_cast<std::int32_t>(applies - before);
  }
  std::int64_t total = std::int64_t{fee} - std::max(R.FeeBalance, 0);
  if (total < 0) {
    total = 0;
  } else if (lastWeeks && lw > 0 && fund - lw > 0) {
    total = std::max<std::int64_t>(total - (fund - lw), 0);
  }
  total += arrears;
  for (std::int32_t owed : {N.OneTimeBalance[0], N.FineBalanceAfter, N.LastWeeksShortfall})
    if (owed < 0) total -= owed;
  v[7] = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
  return v;
}

}  // namespace

void PrintTeamFeesDue(int team, bool showAmounts, bool headings) {
  const int q = FeeTreasurerWeek() + 1;
  if (q > FeeSeasonWeeks() || q >= kFeeWeeks) return;
  const TKeepTeamSide keep(2);
  if (ReadTeamBowlers(2, team) != 0) return;
  TTeamSide& side = TeamSides()[2];
  if (UpperCaseText(TrimText(side.Team.Get(team::Name))) == "BYE") return;
  TPrintEngine& e = E();
  int filled = 0;
  for (int slot = 1; slot <= 12; ++slot)
    if (side.Team.Get(team::RosterID[slot]) > 0) ++filled;
  e.PrnFitOrNewPage(static_cast<float>(filled + 5) * 0.2f);
  const TFeesDueColumns c = FeesDueColumns();
  PrintFeesDueHeadings(headings, c, team, q);
  for (int slot = 1; slot <= 12; ++slot) {
    const int id = side.Team.Get(team::RosterID[slot]);
    if (id <= 0) continue;
    Text(BowlerNameById(id, false), 10, 0.5f, -1, kBlack);
    const auto v = FeesDueAmounts(slot, q);
    for (std::size_t i = 1; i <= kFeesDueColumns; ++i) {
      if (!c.Shown[i]) continue;
      const bool blank = v[i] == 0 || !showAmounts || i == 8;
      Right(blank ? kBlank : CentsToMoney(v[i]), 10, c.X[i], -1, kCell, kBlack);
    }
    e.PrnNewLine();
  }
}

}  // namespace nrx
