// The Transaction Summary's lists: one TAB-separated entry per journal line (the full
// list) and the entries shown, each a sort key, a TAB and the index of its full entry.
// The keys are right-aligned numbers, so text order is numeric order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "treasury/money_records.h"

namespace nrx {

// The fields of a full entry (an entry begins with a TAB, so field 0 is empty).
enum TTransField {
  kTransDateKey = 1,
  kTransWeekKey = 2,
  kTransTypeKey = 3,
  kTransDate = 4,
  kTransWeek = 5,
  kTransDescription = 6,
  kTransTypeName = 7,
  kTransPayments = 8,
  kTransIncome = 9,
  kTransAdjustment = 10,
  kTransNote = 11,
};

struct TTransactionList {
  std::vector<std::string> Full;   // journal order, lines of type 0 left out
  std::vector<std::string> Shown;  // "key\tindex", sorted
};

// The text of a transaction type ("" for 9 and unknown types).
std::string TransTypeName(int type);
// The full entry of journal line `lineNumber`.
std::string TransactionEntry(const TPaymentRec& line, std::int32_t lineNumber);
// Field n of an entry ("" when it has fewer fields).
std::string TransField(std::string_view entry, int n);

// The full list from the journal: lines 1 to the header's count, of a type other than 0.
void BuildTransactionEntries(TTransactionList& list);

// What the filter shows: "Show Only:" pressed, the shown week and the index of the type
// combo (0 every type, 1..8 types 1..8, 9 type 10).
struct TTransFilter {
  bool ShowOnly = false;
  int ShownWeek = 0;
  int TypeIndex = 0;
};
// Rebuilds the shown list by date (1), week (2) or type (3).
void FilterTransactionEntries(TTransactionList& list, int mode, const TTransFilter& filter);

// The full entry index behind shown item `item`, -1 when out of range.
int TransListLineIndex(const TTransactionList& list, int item);
// The type of full entry `index`, -1 when outside the full list.
int TransLineType(const TTransactionList& list, int index);
// The journal line number kept at the end of an entry's date key (0 when unreadable).
std::int32_t TransEntryLineNumber(std::string_view entry);

// The list box for `items` items: below 18 no scroll bar and 601 pixels wide, else a
// scroll bar and 616.
struct TTransListSize {
  int Width = 601;
  int Height = 225;
  bool ScrollBar = false;
};
TTransListSize SizeTransactionList(int items);

// Stores `text` as the line's note (a new memo chain when it has none). A line that had
// no note (or whose chain had to start afresh) gets the number written back to its journal line,
// and `entry` (its full entry, when given) the number as its note field. The note number, 0 when
// the memo store kept nothing.
std::int32_t SaveLineNote(TPaymentRec& line, std::string_view text, std::string* entry);

}  // namespace nrx
