// The weekly fee journal line: the payments of one week, posted from the team and bowler
// transactions, gathered in one "Weekly Fee" line of the journal, with the money spread
// over the fund lines and the breakdown into fees applied, arrears paid, new credit and
// credit used.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "treasury/money_records.h"
#include "treasury/week_money.h"

namespace nrx {

// The line being gathered; week 255 (cleared) means none is pending.
struct TWeekFeesLine {
  TPaymentRec Line;
  TWeekFeesLine();
  bool Pending() const;
};

// Clears nothing: sets the week, today, the week's schedule date, the description (first
// 25 characters) and the type.
void StartJournalLine(TPaymentRec& line, const std::string& description, std::uint8_t type,
                      int week);

// An entry of the account panels' check lists: "<n> - <account name>".
struct TCheckItem {
  bool Checked = false;
  std::string Text;
};
// The note lines of an account transaction, one per checked account of the from-list
// (item k + 1 of the line for entry k): the amount, then `heading` and the account name.
std::vector<std::string> AccountNoteLines(const TPaymentRec& line, const std::string& heading,
                                          const std::vector<TCheckItem>& from);
// A transfer: the amount (the total shown, or the line's net when larger) to the first
// checked account of the to-list, then what each checked from-account gave.
std::vector<std::string> TransferNoteLines(const TPaymentRec& line, std::int32_t shownTotal,
                                           const std::vector<TCheckItem>& to,
                                           const std::vector<TCheckItem>& from);
// An adjustment: the signed amount to each checked account.
std::vector<std::string> AdjustmentNoteLines(const TPaymentRec& line,
                                             const std::vector<TCheckItem>& from);

// "Weekly Fees Received", "Fines Received", "... Adjustment", "No Weekly Fees Received"
// or "" for an empty line.
std::string WeekFeesJournalText(const TPaymentRec& line);

// Fund lines 1..12 at [1..12]; [0] unused.
using TFundShares = std::array<std::int32_t, 13>;

// Credits every share in full; what the payment leaves short is taken from fund line 12,
// what it pays over is added there. False, with the line unchanged, when a sum would not
// fit.
bool SpreadFundLines(TPaymentRec& line, std::int32_t paid, const TFundShares& shares);
// The fund-line amounts of fee code `code` in `week` less those of discount `discount`
// (never below 0); none for Vacant within the grace weeks.
TFundShares FeeCodeShares(int week, int code, int discount);
bool SpreadFeeByCode(TPaymentRec& line, const TBowlerWeekMoney& week, const TBowlerPayRec& t);
bool SpreadFeeDifference(TPaymentRec& line, const TBowlerWeekMoney& week, const TBowlerPayRec& t);

// What a week's payment did: fees applied + arrears paid + new credit = the amount paid;
// credit used is what an underpayment took from the credit brought in.
struct TFeeSplit {
  std::int64_t FeesApplied = 0;
  std::int64_t ArrearsPaid = 0;
  std::int64_t NewCredit = 0;
  std::int64_t CreditUsed = 0;
};
// The split of a team's week: `previous` the balance brought in (credit above 0).
TFeeSplit TeamFeeSplit(std::int64_t previous, std::int64_t paid, std::int64_t due);
// The split of `amount` when `surplus` of it is over the due.
TFeeSplit TeamBalanceChange(std::int64_t previous, std::int64_t paid, std::int64_t due,
                            std::int64_t amount, std::int64_t surplus);
// The split of a bowler's week against the fee `fee` the bowler owes.
TFeeSplit BowlerFeeSplit(std::int64_t previous, std::int64_t paid, std::int64_t fee,
                         std::int64_t due);

void AddTeamBalanceChange(TPaymentRec& line, std::int32_t previous, std::int32_t paid,
                          std::int32_t due, std::int32_t amount, std::int32_t surplus);
// A transaction that changes a week already posted moves the line's breakdown from the
// split of the week's figures before it to the split of those after it.
bool PostTeamBalanceChange(TPaymentRec& line, const TTeamWeekMoney& week, const TTeamPayRec& t);
bool SplitBowlerPayment(const TBowlerWeekMoney& week, const TBowlerPayRec& t, TPaymentRec& line);

// The payment grids' question before an overpayment of `fee`: asked at expertise level 3
// and above (Yes, No or Abort), answered Yes below.
int AskOverpayment(std::int32_t fee);

// Writes the pending line when it holds another week than `week` (-1: always): posted into
// its week, described, balanced, numbered and written with every later line balanced
// again, as one change of the league's files; then cleared. 0, or -1 (reported; the line
// stays pending).
int FlushWeekFeesLine(TWeekFeesLine& pending, int week);

// Posts a changed transaction of a team or bowler week into the pending line (writing a
// line of another week first). 0, or -1 when a sum would not fit (the line unchanged).
int PostTeamPayment(TWeekFeesLine& pending, const TTeamWeekMoney& week, const TTeamPayRec& t);
int PostBowlerPayment(TWeekFeesLine& pending, const TBowlerWeekMoney& week, const TBowlerPayRec& t);

}  // namespace nrx
