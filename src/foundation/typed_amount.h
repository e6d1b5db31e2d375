// The one check of an amount typed into a money field: the message names the field and
// the field keeps what it had, so letters never read as 0 and wipe an amount.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nrx {

// The largest amount a typed money field takes, either way, unless its own is smaller.
inline constexpr std::int32_t kLargestTypedAmount = 99'999'999;

// The amount typed into the money field `field`, or nothing after a message naming the
// field when the text holds no amount, or one beyond `largest` either way.
std::optional<std::int32_t> TypedAmount(std::string_view text, std::string_view field,
                                        std::int32_t largest = kLargestTypedAmount);

}  // namespace nrx
