// The team handicaps of two opposing teams from their team averages, by the league's
// team handicap method (none, the bowlers' own handicaps, a percentage of the
// difference given to the lower team, or a percentage of the distance from a base with
// an optional bonus). Rules come from OpenLeague().Rules.
#pragma once

#include <cstdint>

namespace nrx {

// Sets both handicaps from both averages; an average below the league's team minimum
// may be raised in place. With the bowlers' own handicaps the handicaps stay as given
// (apart from the cap and a scratch first night).
void ComputePairHandicaps(std::int16_t& average, std::int16_t& handicap,
                          std::int16_t& opponentHandicap, std::int16_t& opponentAverage);

// The percentage helpers of the methods, truncated toward zero.
std::int16_t HdcpPercentOfDifference(std::int16_t difference, std::int16_t percent);
std::int16_t HdcpPercentSigned(std::int16_t difference);
std::int16_t HdcpAboveBaseBonus(std::int16_t average);

}  // namespace nrx
