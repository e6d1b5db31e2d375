// The member counts and dues of the association sanction form, from every bowler's
// sanction lines and membership flags.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

namespace sanction_form {
inline constexpr At<std::int16_t> Regular{0};
inline constexpr At<std::int16_t> Lifetime{2};       // ABC lifetime, WIBC permanent
inline constexpr At<std::int16_t> OtherLeague{4};    // dues paid in another league
inline constexpr At<std::int16_t> OtherAssoc{6};     // national dues through another association
inline constexpr At<std::int16_t> MemberSum{8};      // the four counts before
inline constexpr At<std::int32_t> DuesNational{10};  // national or lifetime level
inline constexpr At<std::int32_t> DuesState{14};
inline constexpr At<std::int32_t> DuesLocal{18};  // with senior discounts of no level
inline constexpr At<std::int32_t> DuesAll{22};
// Kind 0 a line without a payment kind, 1 cash, 2 check, 3 credit card, 4 other.
inline constexpr ArrayAt<std::int32_t> ReceivedByKind{26, 5};
}  // namespace sanction_form

// Index 0 all associations, 1 ABC, 2 WIBC, 3 YABA, 4 NABA.
struct TSanctionFormTotals : RecordImage<54> {};
using TSanctionFormTotalsSet = std::array<TSanctionFormTotals, 5>;

void ClearSanctionFormTotals(TSanctionFormTotals& totals);

// Fills the form totals from every bowler of the open league (not the deleted, vacant,
// 'X' and 'Q' ones) and returns the league's sanction balance: 0 when its treasury files
// cannot be opened, and then the members are counted from their flags alone. Totals that
// no field can hold are reported and left cleared.
std::int32_t TotalSanctionForm(TSanctionFormTotalsSet& totals);

}  // namespace nrx
