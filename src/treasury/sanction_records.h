// The sanction records the treasury reads: a line of the league sanction file (.sn2),
// the per-association money totals the lines add into, and the program-wide sanction
// fee schedule (nrx2k4.sf0).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/record_image.h"
#include "league/records/team_record.h"  // NumberedAt

namespace nrx {

namespace sanction {
inline constexpr At<std::int32_t> Num{0};  // own record number; 0 or less not yet written
inline constexpr At<std::int32_t> BowlerID{4};
inline constexpr TextAt Code{8, 6};
inline constexpr TextAt Desc{15, 30};
inline constexpr At<std::uint8_t> AddType{46};
inline constexpr At<std::uint8_t> Item{47};
inline constexpr At<std::int32_t> CheckNum{48};
inline constexpr At<std::int32_t> AmountDue{57};
inline constexpr At<std::int32_t> AmountReceived{61};
inline constexpr At<std::int32_t> Prev{65};
inline constexpr At<std::int32_t> Next{69};
inline constexpr At<std::int32_t> Date{73};
inline constexpr At<std::uint8_t> Assoc{77};   // 1 ABC, 2 WIBC, 3 YABA, 4 NABA
inline constexpr At<std::uint8_t> Organ{78};   // membership level 0..5
inline constexpr At<std::uint8_t> Credit{79};  // the line's status: 2 a payment
inline constexpr At<std::uint8_t> PayType{80};
inline constexpr At<std::uint8_t> ItemPaid{81};
inline constexpr At<std::uint8_t> Week{83};       // fee period
inline constexpr At<std::int32_t> WeekStart{84};  // the payment date
inline constexpr At<std::uint8_t> Changed{127};
// Record 0, the header: the number of lines in use.
inline constexpr At<std::int32_t> HeaderCount{57};
}  // namespace sanction

struct TSanctionRec : RecordImage<128> {};

// A bowler's lines as loaded: slots 0..100.
inline constexpr int kSanctionLineSlots = 101;
using TSanctionLines = std::array<TSanctionRec, kSanctionLineSlots>;

namespace sanction_totals {
inline constexpr At<std::int32_t> TotalDue{0};
inline constexpr NumberedAt<std::int32_t> DueAtLevel{0, 1, 3};  // 1 national, 2 state, 3 local
inline constexpr At<std::int32_t> TotalReceived{16};
inline constexpr NumberedAt<std::int32_t> ReceivedAtLevel{16, 1, 3};
inline constexpr At<std::int32_t> FeesPaid{32};
inline constexpr ArrayAt<std::int16_t> Members{48, 5};
inline constexpr NumberedAt<std::int32_t> ReceivedByKind{54, 1, 3};  // 1 cash, 2 check, 3 card
}  // namespace sanction_totals

// Index 0 all associations, 1 ABC, 2 WIBC, 3 YABA, 4 NABA.
struct TSanctionTotals : RecordImage<70> {};
using TSanctionTotalsSet = std::array<TSanctionTotals, 5>;

namespace sanction_fees {
// Association a (1..4), amount k (0..7; 7 the regular total).
constexpr At<std::int32_t> Amount(int assoc, int k) {
  return At<std::int32_t>{32 * static_cast<std::size_t>(assoc - 1) +
                          4 * static_cast<std::size_t>(k)};
}
inline constexpr TextArrayAt ColumnNames{128, 16, 15, 16};
}  // namespace sanction_fees

struct TSanctionFeeSchedule : RecordImage<384> {};

}  // namespace nrx
