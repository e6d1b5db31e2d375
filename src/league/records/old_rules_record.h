// Record 0 of a previous-version league's rules file (<league>.lg9): 6016 bytes,
// little-endian. Only the fields the league list and the conversion read are named.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

inline constexpr std::size_t kOldRulesRecSize = 6016;

struct TOldLeagueRules : RecordImage<kOldRulesRecSize> {};

namespace old_rules {
inline constexpr At<std::int16_t> NextBowlerID{0};  // the bowler record count
inline constexpr At<std::int16_t> CurrentWeek{2};
// The version that last wrote the league, as text ("13.1"); it fills bytes 10..26.
inline constexpr TextAt VersionText{10, 16};
inline constexpr TextAt LeagueName{27, 40};
inline constexpr At<double> StartDate{68};  // days from 1 January of year 1
inline constexpr At<double> BowlingTime{76};
inline constexpr At<std::int16_t> PresidentID{170};
inline constexpr At<std::int16_t> VicePresidentID{172};
inline constexpr At<std::int16_t> SecretaryID{174};
inline constexpr At<std::int16_t> TreasurerID{176};
inline constexpr ArrayAt<std::uint8_t> LaneTable{178, 201};
inline constexpr At<std::int16_t> NumWeeks{379};
inline constexpr At<std::uint16_t> NumTeams{383};
inline constexpr At<std::uint16_t> BowlersPerTeam{387};
}  // namespace old_rules

}  // namespace nrx
