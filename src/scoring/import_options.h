// Bits of the league's scoring option word that the score import reads.
#pragma once

#include <cstdint>

namespace nrx::import_option {

// "Ignore ID numbers: base import on name returned from lanes" (always on for AMF BOSS,
// whose files carry no IDs the league can trust).
inline constexpr std::int32_t IgnoreIdNumbers = std::int32_t{1} << 23;
// "Re-order team rosters to match bowlers at the lanes".
inline constexpr std::int32_t ReorderRosters = std::int32_t{1} << 19;

}  // namespace nrx::import_option
