// The league's own transactions on its account: deposits, withdrawals, transfers between
// fund lines and bank adjustments, typed on the transaction panel of the weekly fees
// screen, each saved as one journal line with an optional note; and the delete of a
// journal line, which posts its reversal and keeps the line, cleared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "treasury/money_records.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {

inline constexpr int kDepositKind = 1;
inline constexpr int kWithdrawalKind = 2;
inline constexpr int kTransferKind = 3;
inline constexpr int kAdjustmentKind = 4;

// The transaction panel while it is open. Entry k of both lists shows line item k + 1.
struct TAccountTransaction {
  int Kind = 0;  // 0: the panel is closed
  TPaymentRec Line;
  std::vector<TCheckItem> From;  // "<amount> - <name>", checked when the amount is not 0
  std::vector<TCheckItem> To;    // names only; the transfer's target
  int Editing = -1;              // the entry whose amount is being typed
};

// What the panel shows for its kind and amounts.
struct TAccountPanelView {
  std::string Title, FromLabel, TotalLabel, ListLabel, NoteHeading;
  bool TargetShown = false;
  std::int32_t TotalBox = 0;  // the total edit box
  std::string TotalText;      // "Total: " + money
  std::string TransferTotal;  // transfers: "Total transfer: " + money
  std::string Description;    // the line's, or the kind's default
  std::vector<std::string> Note;
  bool NoteRed = false;
};

// The account lines: the 12 fund names, "Other Income" and, when the league prepays its
// last weeks, "Last <n> Wks".
std::vector<std::string> AccountLineNames();

// The kind's description when none is typed: "Deposit - " + today, ...
std::string DefaultAccountDescription(int kind);

struct TAccountSums {
  std::int64_t Deposits = 0;     // the positive amounts of items 1..14
  std::int64_t Withdrawals = 0;  // the magnitudes of the negative ones
};
TAccountSums SumAccountLines(const TPaymentRec& line);

// A new transaction of `kind` in `week`, dated on the week's schedule date.
void BeginAccountTransaction(TAccountTransaction& t, int kind, int week);
// Rewrites the list texts (and a transfer's item 0) and tells what the panel shows.
TAccountPanelView LayoutAccountPanel(TAccountTransaction& t);

// The amount box of entry k as it opens: signed for an adjustment, else the magnitude.
std::int32_t EditedLineAmount(const TAccountTransaction& t, int k);
// The label above it: "Total amount to " / "for " / "from " + the account's name.
std::string LineAmountLabel(const TAccountTransaction& t, int k);
// The amount typed for entry k: a deposit takes |x|, a withdrawal and a transfer -|x|
// (a transfer's item 0 grows by -|x| too), an adjustment x as typed.
void SetAccountLineAmount(TAccountTransaction& t, int k, std::int32_t typed);
// The typed total: item 0 = |x|.
void SetAccountTotal(TAccountTransaction& t, std::int32_t typed);
void SetAccountDescription(TAccountTransaction& t, const std::string& text);

// The target list's entry k checked or unchecked: another target is dropped with its
// amount, a dropped one loses its amount. False (and the entry unchecked, after the
// message) for the account the money comes from.
bool CheckTransferTarget(TAccountTransaction& t, int k, bool checked);

// What a transfer moves between the fund lines also counts in week `week`'s gross
// income and payments (item 0), outside its journal line; posting a line carries the
// week forward. False (nothing changed) when a total would overflow.
bool AddTransferToWeek(int week, std::int64_t amount);

// The week a transaction dated `date` belongs to: the week before the first whose
// schedule date is later, at most the season's last week. `weekDate` gets its date.
int AccountTransactionWeek(std::int32_t date, std::int32_t& weekDate);

// The date picker: date and week date become `day`; a day after today gives today as
// the date. Unless `filling`, the week becomes the last week (from 0) whose schedule date
// is not after the date, or stays as it was when there is none.
void PickTransactionDate(TPaymentRec& line, std::int32_t day, bool filling);

// "Close" on the panel: the transaction completed by its kind and written, with the note
// lines as its note. 1 accepted (written, or nothing to write), 0 refused (the message
// shown, nothing written), -1 not kept (reported).
int SaveAccountTransaction(TAccountTransaction& t, const std::vector<std::string>& note);

// Writes a new line (record number 0) into the journal after the last line, posted and
// balanced. The new record number, or -1 (a line already written, or nothing kept).
int AppendJournalRecord(TPaymentRec& line);

// Deletes journal line n by reversal: what it posted is taken out of its week, the line
// keeps its place with zero amounts, " - Cleared" and type 0, and every later balance
// follows, as one change of the league's files. 0, or -1 (reported; nothing changed).
int DeleteJournalLine(std::int32_t n);

}  // namespace nrx
