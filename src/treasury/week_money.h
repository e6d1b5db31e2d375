// Per-week money records: the fold of a bowler's or a team's fee transactions of one
// week, with the working figures the weekly fees screen and the fee rules fill in; and
// the builders that turn a week record back into a transaction.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "treasury/money_records.h"

namespace nrx {

inline constexpr int kFoldedNumbers = 21;

struct TBowlerWeekMoney {
  std::int16_t BowlerID = 0;  // 0 = empty line
  std::uint16_t Week = 0;
  std::uint8_t TeamIndex = 0;
  double Date = 0;  // of the newest folded transaction, whole days
  char Status = ' ';
  std::uint8_t LineNumber = 0;
  std::string FeeCode;  // one letter
  std::int8_t FeeCodeIndex = 0;
  std::int8_t DiscountCode = -1;  // 5..9; 0 or -1 none
  std::int32_t PreviousBalance = 0;
  std::int32_t Due = 0;
  std::int32_t Paid = 0;
  std::string PayMethod;  // two letters
  std::int32_t CheckNumber = 0;
  std::int32_t FeeBalance = 0;  // previous balance - due + paid
  std::int32_t PaidToDate = 0;
  std::int32_t DueToDate = 0;
  std::int32_t SanctionPaid = 0;
  std::int32_t SanctionPaidToDate = 0;
  std::uint8_t Fined = 0;
  std::int32_t FineLevied = 0;
  std::int32_t FinePaid = 0;
  std::int32_t FineBalanceBefore = 0;
  std::int32_t FineBalanceAfter = 0;
  std::int32_t FinesPaidToDate = 0;
  std::int32_t FinesLeviedToDate = 0;
  std::int32_t LastWeeksMovement = 0;  // paid in: positive; used: negative
  std::int32_t LastWeeksToDate = 0;
  std::int32_t LastWeeksShortfall = 0;  // 0 or negative
  std::int32_t LastWeeksRequired = 0;
  std::int32_t LastWeeksCredit = 0;
  // One-time bowler fees: [0] the total, [1..3] fees 1..3.
  std::array<std::int32_t, 4> OneTimePaid{};
  std::array<std::int32_t, 4> OneTimeApplies{};
  std::array<std::int32_t, 4> OneTimeBalance{};  // [0] the sum of the negative balances
  std::array<std::int32_t, 4> OneTimePaidToDate{};
  // Counts of the week's fee kind (1..4) and discount (1..5 for SD..D2) for lineage.
  std::array<std::uint8_t, 5> FeeKindCount{};
  std::array<std::uint8_t, 6> DiscountCount{};
  std::array<std::int32_t, kFoldedNumbers> Folded{};  // record numbers; 0 free
  std::uint8_t Loaded = 0;

  bool operator==(const TBowlerWeekMoney&) const = default;
};

struct TTeamWeekMoney {
  std::uint8_t Week = 0;
  std::uint16_t TeamNumber = 0;
  double Date = 0;
  std::array<std::int16_t, 12> BowlerIDs{};
  std::array<char, 12> Status{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::array<std::uint8_t, 12> Bowled{};
  std::array<std::int16_t, 5> Lineage{};  // all, regular, absent, vacant, substitute
  std::string FeeCode;
  std::int32_t PreviousBalance = 0;
  std::int32_t Due = 0;
  std::int32_t Paid = 0;
  std::int32_t TeamPayment = 0;
  std::int32_t SanctionCollected = 0;
  std::int32_t Balance = 0;
  std::int32_t Arrears = 0;
  std::int32_t Credits = 0;
  std::uint8_t Fined = 0;
  std::int32_t FineLevied = 0;
  std::int32_t FinePaid = 0;
  std::int32_t FineBalanceBefore = 0;
  std::int32_t FineBalanceAfter = 0;
  std::int32_t FinesLeviedToDate = 0;
  std::int32_t FinesPaidToDate = 0;
  // [0] the total, [1..3] team fees 1..3, [4] the sponsor fee.
  std::array<std::int32_t, 5> OneTimePaid{};
  std::array<std::int32_t, 5> OneTimeBalance{};
  std::array<std::int32_t, 5> OneTimeDue{};
  std::array<std::int32_t, 5> OneTimePaidToDate{};
  std::array<std::int32_t, kFoldedNumbers> Folded{};
  std::int32_t EstimatedDue = 0;
  std::uint8_t Loaded = 0;
};

// One bowler line of the weekly fees screen.
struct tFinanceBowler {
  std::string Text;  // the name, further columns after a TAB
  std::int32_t BowlerID = 0;
  std::int32_t SanctionHead = 0;
  std::int32_t FeeHead = 0;
  std::int32_t FineHead = 0;
  std::uint8_t SanctionFeesDue = 0;
  std::uint8_t OnRoster = 0;
  std::uint8_t HasNotes = 0;
  std::uint8_t PaysLastWeeks = 0;
  std::array<std::uint8_t, 3> PaysSpecialFee{};
  std::uint8_t Changed = 0;
};

void ClearFinanceBowler(TBowlerWeekMoney& w);
void ClearTeamWeekMoney(TTeamWeekMoney& m);
void ClearFinanceBowlerEntry(tFinanceBowler& e);

// Folds a transaction into its week record. False, with the record unchanged, when a sum
// would not fit an amount.
bool AccumulateBowlerTransaction(TBowlerWeekMoney& w, const TBowlerPayRec& t, int teamIndex);
bool AccumulateTeamTransaction(TTeamWeekMoney& m, const TTeamPayRec& t, int teamNumber);

// Folds a bowler's chain from `head` into weeks[0..lastWeek] (cleared first with
// `clear`). -1 when a week's sums would not fit (reported), else 0.
int LoadBowlerPaymentWeeks(std::int32_t head, std::span<TBowlerWeekMoney> weeks, int lastWeek,
                           bool clear);

// The change that brings the week record to the new amounts, as a pending transaction.
void BuildBowlerTransactionDelta(const TBowlerWeekMoney& w, TBowlerPayRec& t, std::int32_t due,
                                 std::int32_t paid, std::int32_t fineLevied, std::int32_t finePaid);
// A full snapshot of the week record; also counts its fee kind and discount in it.
void BuildBowlerTransaction(TBowlerWeekMoney& w, TBowlerPayRec& t);
void BuildTeamTransactionDelta(const TTeamWeekMoney& m, TTeamPayRec& t, std::int32_t due,
                               std::int32_t paid, std::int32_t teamPayment, std::int32_t fineLevied,
                               std::int32_t finePaid);
void BuildTeamTransaction(const TTeamWeekMoney& m, TTeamPayRec& t);

// Adds the IDs source[0..n] not yet in list[first..] after its used entries, up to last.
void MergeBowlerIds(std::span<std::int16_t> list, int last, std::span<const std::int16_t> source,
                    int n, int first);

// Totals account summary lines 1..n (16 bytes each: flag, paid, owed, due) into line 0;
// owed counts only arrears. False, with line 0 unchanged, when a total would not fit.
bool SumPayItems(std::span<std::uint8_t> lines, int n);

// The header's defaults (its tables kept) and the default fee codes.
void ClearTreasurerData();

}  // namespace nrx
