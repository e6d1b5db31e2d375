// Sums of money worked out in 64 bits and stored back only when they fit a cents field.
#pragma once

#include <cstdint>

namespace nrx {

struct TChecked {
  bool ok = true;
  std::int32_t Fit(std::int64_t v) {
    if (v > INT32_MAX || v < INT32_MIN) {
      ok = false;
      return 0;
    }
    return static_cast<std::int32_t>(v);
  }
};

}  // namespace nrx
