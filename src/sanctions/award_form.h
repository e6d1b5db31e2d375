// The per-bowler record the award application printers fill their forms from: the
// bowler's player record, its lanes, association memberships and averages.
#pragma once

#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

namespace award_form {
// Bytes 0..961 hold the bowler's TPlayerRec.
inline constexpr TextAt FirstLane{962, 5};  // filled by the award printer
inline constexpr TextAt SecondLane{968, 5};
inline constexpr ArrayAt<std::uint8_t> Member{974, 3};      // ABC, WIBC, YABA
inline constexpr ArrayAt<std::uint8_t> Sanctioned{977, 3};  // the league, by the same
inline constexpr At<std::int16_t> EstablishedAverage{980};
inline constexpr At<std::int16_t> FirstNightAverage{982};
inline constexpr At<std::int16_t> Average21{984};
inline constexpr At<std::int16_t> BookGamesAverage{986};
}  // namespace award_form

struct TAwardFormRec : RecordImage<988> {};

// A blank form: a fresh player record, no lanes and no memberships; the averages are
// left as they were. 0.
int BlankAwardFormData(std::int32_t bowlerId, TAwardFormRec& record);
// The form of bowler `bowlerId` of the open league (its lanes left as they were). 0.
int BowlerAwardFormData(std::int32_t bowlerId, TAwardFormRec& record);

}  // namespace nrx
