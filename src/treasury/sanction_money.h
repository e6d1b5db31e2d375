// Sanction money as the treasury and the report fields read it: a bowler's associations,
// the totals of one association, the money received per team and fee week, the journal's
// sanction fee lines rebuilt from the bowlers' lines, and the week and fee rules the fee
// screens and reports share.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "treasury/money_records.h"
#include "treasury/sanction_records.h"
#include "treasury/treasury_files.h"
#include "treasury/week_money.h"

namespace nrx {

// The associations of the bowler in a side's slot: "NABA" first, then ABC, WIBC and YABA,
// separated by ", ", each with " Sport" when asked for and the bowler's sport bit is set.
std::string GetBowlerAssocText(int side, int slot, bool withSport);

// Due and received of association `assoc` (1..4) by column (1 National, 2 State, 3 Local,
// 4 Sport and the other columns), entry 0 their sum. The result is minus the amount due of
// the other columns' lines.
std::int32_t SanctionTotalsOfAssociation(std::array<std::int32_t, 5>& due,
                                         std::array<std::int32_t, 5>& received, int assoc);

// Cents received in fee week `week` by the roster bowlers of the team in `side`; lines
// without a fee week get theirs (written back).
std::int32_t SanctionReceivedOfTeam(int side, int week);

// Report fields: the latest payment date of the chain at `head` in the short date format
// (else the latest date of a payment line, else ""); the money received of the side's
// slot bowler for association `assoc` (0: the bowler's own sanction fee), "" for none.
std::string GetSanctionPaidDateText(std::int32_t head);
std::string GetSanctionFeeText(int side, int slot, int assoc);

// Adds the payments of the chain at `head` into the team week of each line's fee week
// (when the owner bowled on that team that week) and into `weekSums` of that week. The
// highest fee week met, 0 when none.
int AddBowlerSanctionsToTeamWeeks(std::span<TTeamWeekMoney> teamWeeks,
                                  std::span<std::int32_t> weekSums, std::int32_t head);

// Posts every fee week's sanction money again as its journal line from the bowlers'
// sanction lines. 0, or -1 (reported).
int RebuildSanctionJournal();
// The money received on every bowler's sanction lines by fee week, and the last week
// with any. False when a sum would not fit.
using TSanctionFeeWeeks = std::array<TSanctionTotalsSet, kSummaryWeeks>;
bool CollectSanctionFeesByWeek(TSanctionFeeWeeks& weeks, int& highest);

// The sanctions panel's Pay button: `amountText` (the panel's amount box) paid to
// association `assoc` (1..4) in `week`, a negative amount a refund (asked below expertise
// level 2; declined: the box is to show the positive amount, given back in
// `amountText`). One journal line and the association's and all associations' totals
// paid. 0 done or nothing to do, 1 declined, -1 not kept (reported), as is a text that
// holds no amount.
int PaySanctionsFromPanel(std::string& amountText, int assoc, int week);
// The same for an amount in cents (a box the program filled pays exactly what it was
// filled with); declined, `amount` is the positive amount to show.
int PaySanctionAmount(std::int32_t& amount, int assoc, int week);
// The association (1..4) a sanction payment line of the journal was paid to, known from
// the description its payment gave it; 0 when the description names none for certain.
int SanctionPaymentAssociation(const TPaymentRec& line);
// Adds `amount` to the header's totals paid of association `assoc` (1..4) and of all
// associations. False, nothing changed, when a total would overflow.
bool AddSanctionsPaid(int assoc, std::int64_t amount);

// The League Funds figures of a week: the bank balance at its end and its net deposit
// (income less payments, with the sanction fees collected and paid out).
struct TBankFigures {
  std::int32_t Balance = 0;
  std::int32_t NetDeposit = 0;
};
TBankFigures BankFigures(int week);

// What a bowler paying `weekAmount` a week has prepaid for the last weeks by `week`.
std::int32_t LastWeeksPrepayAmount(std::int32_t weekAmount, int week);
// The Regular fee of the side's slot bowler in `week` with `discount` (Vacant after the
// grace weeks, none for a bowler who does not pay).
std::int32_t BowlerRegularWeekFee(int side, int slot, int week, int discount);

}  // namespace nrx
