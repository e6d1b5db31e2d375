// The bits of a team's per-game line-up flags (team::GameFlags): the team computation
// sets them, the score entry reports them.
#pragma once

#include <cstdint>

namespace nrx {

inline constexpr std::uint8_t kShortLineup = 1;      // fewer scores than a full line-up
inline constexpr std::uint8_t kTooMany = 2;          // more scores than a full line-up
inline constexpr std::uint8_t kNotLegal = 4;         // not a legal line-up: forfeited
inline constexpr std::uint8_t kFewRegulars = 8;      // too few regulars
inline constexpr std::uint8_t kFewBowled = 16;       // too few bowled
inline constexpr std::uint8_t kNotAllRegulars = 32;  // not all regulars

}  // namespace nrx
