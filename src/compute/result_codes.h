// The result of a game, a series or a contest, as one byte in the team and bowler
// records. Points follow from these codes (team_match.h, match_play.h).
#pragma once

#include <cstdint>

namespace nrx {

namespace result {
inline constexpr std::uint8_t None = 0;  // no result yet, no contest
inline constexpr std::uint8_t Won = 1;
inline constexpr std::uint8_t Lost = 2;
inline constexpr std::uint8_t NotBowled = 3;  // the team's line-up was not legal
inline constexpr std::uint8_t Tie = 4;
inline constexpr std::uint8_t NoDecision = 5;
inline constexpr std::uint8_t Forfeited = 6;    // short of average against a missing opponent
inline constexpr std::uint8_t WonUnearned = 7;  // the bye team; absent positions
inline constexpr std::uint8_t TieUnearned = 8;
inline constexpr std::uint8_t LostUnearned = 9;
}  // namespace result

}  // namespace nrx
