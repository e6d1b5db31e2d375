// The treasurer's printed lists of the league's money: the fees-due block of a team,
// the arrears lists, the payment histories, the bank deposit, the bowler sanction
// information and the sanction fees worksheet. Each prints into the report that is
// open in the report engine, from its current position, but the bank deposit and the
// sanction information, which start a report of their own and end in its preview.
#pragma once

#include <cstdint>
#include <string>

namespace nrx {

// The fees-due block of one team (also the standing sheet roster's fees switch).
void PrintTeamFeesDue(int team, bool showAmounts, bool headings);

void PrintTeamsInArrears();
void PrintBowlersInArrears(bool byTeam);

// Activity histories; with a team position above 0 only that team's transactions.
void PrintTeamActivityHistory(int teamPosition);
void PrintBowlerActivityHistory(int bowlerId, int teamPosition, const std::string& name);
// The tabular histories over the weeks up to `weeks`.
void PrintTeamPaymentTable(int teamPosition, int weeks, bool spacing);
void PrintBowlerPaymentTable(int bowlerLine, int weeks, bool spacing);
// Negates the bowler ID of every bowler transaction holding it (written back).
void HideBowlerPayments(int bowlerId);

void PrintBankDeposit(int week, bool includeSanctions, bool includeBankDeposits);
// Moves the text before the first TAB of `line` into `field`, keeping the rest after the
// TAB in `line`; without a TAB all of it goes to `field`.
void TakeTabField(std::string& line, std::string& field);
void PrintBowlerSanctionInfo();
void PrintSanctionWorksheet(bool showAverages, bool showPinsAndGames, bool showPayments);
// "Financial Work Sheet": the sanction fees worksheet as a report of its own, with the
// worksheet options kept in the treasury header.
void PrintFinancialWorkSheet();
// "Sanction Records": every bowler's sanction due, paid and balance, a page per team
// (then the substitutes and the bowlers off the league who have lines), or in the order
// of the alphabetical list.
void PrintSanctionRecordsByTeam();
void PrintSanctionRecordsByAlpha();
// The number as text, or `count` underscores for 0.
std::string NumberOrUnderscores(int number, int count);
// The date (short date format) of the first paid line of the chain from `first` whose
// association is `assoc` (any with -1); "" when none.
std::string FirstSanctionPaymentDate(std::int32_t first, int assoc);

}  // namespace nrx
