// The stored records of a league's money files: the payment journal (.py2) and the
// weekly summaries (.py1), the bowler and team fee transactions (.py3, .py4), the fines
// (.py5), the fee codes (.t<n>) and the fee templates (.wfd). Amounts are int32 cents,
// dates day numbers unless a field says date-time.
#pragma once

#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

// Line items of the league account: 0 the net total, 1..12 the fund lines, 13 other
// income, 14 the last-weeks fund.
inline constexpr int kLineItems = 15;
// Lineage counts: five groups (all, regular, absent, vacant, substitute) of six (all of
// that kind, then SD, CD, ED, D1, D2), group-major.
inline constexpr int kLineageCounts = 30;

namespace payment {
inline constexpr At<std::int32_t> LineNumber{0};  // own record number; 0 not yet written
inline constexpr At<std::int8_t> Week{4};         // -1 (255): none, never posted
inline constexpr TextAt Description{5, 25};
inline constexpr At<std::int32_t> Date{31};
inline constexpr At<std::int32_t> Payment{35};  // paid out of the account
inline constexpr At<std::int32_t> Income{39};
inline constexpr At<std::int32_t> Adjustment{43};  // interest or bank adjustment
inline constexpr At<std::int32_t> BankBalance{55};
inline constexpr ArrayAt<std::int32_t> Items{59, kLineItems};
inline constexpr At<std::int32_t> SanctionAmount{119};
inline constexpr At<std::int32_t> NoteNumber{123};  // record of the note in the memo file
inline constexpr At<std::uint8_t> Type{137};
inline constexpr ArrayAt<std::int16_t> Lineage{138, kLineageCounts};
// The weekly fee breakdown of type 1 lines; never posted into the summaries.
inline constexpr At<std::int32_t> FeesApplied{198};
inline constexpr At<std::int32_t> CreditUsed{202};
inline constexpr At<std::int32_t> NewCredit{206};
inline constexpr At<std::int32_t> ArrearsPaid{210};
inline constexpr At<std::int32_t> LastWeeksPaid{214};
inline constexpr ArrayAt<std::int32_t> BowlerFeesPaid{218, 3};
inline constexpr ArrayAt<std::int32_t> TeamFeesPaid{230, 3};
inline constexpr At<std::int32_t> SponsorFeePaid{242};
inline constexpr At<std::int32_t> WeekDate{246};

// Transaction types.
inline constexpr std::uint8_t kWeeklyFee = 1;
inline constexpr std::uint8_t kDeposit = 2;
inline constexpr std::uint8_t kWithdrawal = 3;
inline constexpr std::uint8_t kTransfer = 4;
inline constexpr std::uint8_t kAdjustment = 5;
inline constexpr std::uint8_t kLineageFees = 6;
inline constexpr std::uint8_t kSanctionCollected = 7;
inline constexpr std::uint8_t kSanctionPayment = 8;
inline constexpr std::uint8_t kReversal = 9;  // posted into the summaries, never stored
inline constexpr std::uint8_t kSanctionRefund = 10;
}  // namespace payment

struct TPaymentRec : RecordImage<256> {};

namespace summary {
inline constexpr ArrayAt<std::int32_t> Budget{0, kLineItems};  // week 0 only
inline constexpr ArrayAt<std::int32_t> WeekIncome{60, kLineItems};
inline constexpr ArrayAt<std::int32_t> WeekPayments{120, kLineItems};
inline constexpr ArrayAt<std::int32_t> IncomeToDate{180, kLineItems};
inline constexpr ArrayAt<std::int32_t> PaymentsToDate{240, kLineItems};
inline constexpr ArrayAt<std::int32_t> BalanceToDate{300, kLineItems};
inline constexpr At<double> Changed{360};            // date-time of the last change
inline constexpr At<std::uint8_t> ChangedFlag{368};  // memory only: stored as 0
inline constexpr At<std::int32_t> BankBalance{371};
inline constexpr At<std::int32_t> SanctionCollected{393};
inline constexpr At<std::int32_t> SanctionPaidOut{397};
inline constexpr At<std::int32_t> SanctionCollectedToDate{401};
inline constexpr At<std::int32_t> SanctionPaidOutToDate{405};
inline constexpr At<std::int32_t> SanctionBalanceToDate{409};
inline constexpr ArrayAt<std::int16_t> Lineage{414, kLineageCounts};
inline constexpr At<std::int32_t> WeekDate{474};
}  // namespace summary

struct TMoneySummaryRec : RecordImage<527> {};

namespace bowler_pay {
inline constexpr At<std::int32_t> Number{0};  // own record number; 0 not yet stored
inline constexpr At<std::int16_t> BowlerID{4};
inline constexpr At<std::int32_t> PreviousBalance{6};
inline constexpr At<std::uint16_t> Week{10};
inline constexpr TextAt FeeCode{12, 1};
inline constexpr At<std::int8_t> FeeCodeIndex{14};
inline constexpr TextAt PayMethod{15, 2};
inline constexpr At<std::int32_t> CheckNumber{18};
inline constexpr At<double> Date{22};
inline constexpr At<std::int32_t> Previous{30};
inline constexpr At<std::int32_t> Next{34};
inline constexpr At<std::uint8_t> TeamIndex{38};
inline constexpr At<std::int32_t> LastWeeksShortfall{39};
inline constexpr At<std::int32_t> Due{43};
inline constexpr At<std::int32_t> Paid{47};
inline constexpr At<std::uint8_t> Fined{51};
inline constexpr At<std::int32_t> FineLevied{52};
inline constexpr At<std::int32_t> FinePaid{56};
inline constexpr At<std::int32_t> FineBalanceBefore{60};
inline constexpr At<std::int32_t> FineBalanceAfter{64};
inline constexpr At<char> Status{68};
inline constexpr At<std::uint8_t> LineNumber{69};
inline constexpr At<std::int8_t> DiscountCode{70};
inline constexpr ArrayAt<std::int32_t> OneTimePaid{71, 4};  // total, fees 1..3
inline constexpr ArrayAt<std::int32_t> OneTimeDue{87, 4};
inline constexpr At<std::int32_t> LastWeeksMovement{119};
inline constexpr At<std::int32_t> LastWeeksToDate{123};
}  // namespace bowler_pay

// A bowler's fee transaction; the changed flag after the 128 stored bytes is kept in
// memory only.
struct TBowlerPayRec : RecordImage<128> {
  std::uint8_t Changed = 0;
};

namespace team_pay {
inline constexpr At<std::int32_t> Number{0};
inline constexpr At<std::uint16_t> TeamNumber{4};
inline constexpr At<std::uint8_t> Week{6};
inline constexpr At<std::int32_t> PreviousBalance{7};
inline constexpr ArrayAt<std::int8_t> Lineage{11, 5};  // all, regular, absent, vacant, sub
inline constexpr At<std::int32_t> Arrears{16};
inline constexpr At<std::int32_t> Credits{20};
inline constexpr TextAt FeeCode{32, 2};
inline constexpr At<std::int32_t> TeamPayment{35};
inline constexpr At<std::int32_t> Due{39};
inline constexpr At<std::int32_t> Paid{43};
inline constexpr At<std::uint8_t> Fined{47};
inline constexpr At<std::int32_t> FineLevied{48};
inline constexpr At<std::int32_t> FinePaid{52};
inline constexpr At<std::int32_t> FineBalanceBefore{56};
inline constexpr At<std::int32_t> FineBalanceAfter{60};
inline constexpr At<double> Date{64};
inline constexpr At<std::int32_t> Balance{72};
inline constexpr At<std::int32_t> Previous{76};
inline constexpr At<std::int32_t> Next{80};
inline constexpr ArrayAt<std::int16_t> BowlerIDs{84, 12};
inline constexpr ArrayAt<char> Status{108, 12};
inline constexpr ArrayAt<std::uint8_t> Bowled{120, 12};
// Total, team fees 1..3, the sponsor fee.
inline constexpr ArrayAt<std::int32_t> OneTimePaid{132, 5};
inline constexpr ArrayAt<std::int32_t> OneTimeBalance{152, 5};
inline constexpr ArrayAt<std::int32_t> OneTimeDue{172, 5};
inline constexpr At<std::uint8_t> Deleted{203};
inline constexpr At<std::uint8_t> Changed{255};  // stored with the record
}  // namespace team_pay

struct TTeamPayRec : RecordImage<256> {};

namespace fine {
inline constexpr At<std::int32_t> Number{0};  // -1 in a record given for a missing one
inline constexpr At<std::uint8_t> OfTeam{4};
inline constexpr At<std::int32_t> Who{5};  // team number or bowler ID
inline constexpr At<std::uint8_t> Reason{9};
inline constexpr At<std::int32_t> Amount{10};
inline constexpr At<std::int32_t> Next{14};  // -1 or 0: none
inline constexpr At<std::int32_t> Previous{18};
inline constexpr At<std::int32_t> WeekDate{22};
inline constexpr At<std::uint8_t> Week{26};
}  // namespace fine

struct TFineRec : RecordImage<32> {};

namespace fee_code {
inline constexpr At<std::int16_t> Index{0};
inline constexpr TextAt Code{2, 2};
inline constexpr TextAt Name{5, 15};
inline constexpr ArrayAt<std::int32_t> Amount{21, 13};  // 0 the total, 1..12 fund lines
inline constexpr At<std::uint8_t> Week{73};             // the set is in effect from it
inline constexpr At<std::int32_t> StartDay{74};         // the league start it was made for
inline constexpr At<std::uint8_t> NoAutoFill{78};
inline constexpr BytesAt Carried{79, 49};  // copied with the record
}  // namespace fee_code

struct TFeeCodeRec : RecordImage<128> {};

inline constexpr int kFeeCodes = 11;

namespace fee_setup {
inline constexpr std::size_t CodesOff = 0;  // 11 fee code records
inline constexpr TextArrayAt FundNames{1408, 13, 20};
inline constexpr std::size_t TeamFeesOff = 1681;    // 3 one-time fee slots of 20 bytes
inline constexpr std::size_t BowlerFeesOff = 1741;  // 3 one-time fee slots of 20 bytes
inline constexpr At<std::int32_t> SponsorFeeAmount{1801};
inline constexpr At<std::uint8_t> SponsorFeeDueWeek{1805};
inline constexpr At<std::uint8_t> SponsorFeeFundLine{1806};
inline constexpr At<std::uint8_t> VacancyGraceWeeks{1807};
inline constexpr At<std::uint8_t> LastWeeksPrepaid{1808};
inline constexpr At<std::uint8_t> LastWeeksDueWeek{1809};
inline constexpr At<std::uint8_t> LastWeeksOptional{1810};
inline constexpr At<std::uint8_t> SanctionMoneyTracking{1811};
}  // namespace fee_setup

struct TFeeSetupRec : RecordImage<1920> {};

}  // namespace nrx
