#include "foundation/real48.h"

#include <cmath>

namespace nrx {

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;

}  // namespace

double Real48ToDouble(std::span<const std::uint8_t, 6> b) {
  if (b[0] == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[i];
  fraction &= (std::uint64_t{1} << kFractionBits) - 1;
  double mantissa = 1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits);
  double value = std::ldexp(mantissa, b[0] - kBias);
  return (b[5] & 0x80) ? -value : value;
}

TReal48 DoubleToReal48(double value) {
  TReal48 out{};
  if (std::isnan(value) || value == 0.0) return out;
  const bool negative = std::signbit(value);
  double magnitude = std::fabs(value);
  int exponent = 0;
  std::uint64_t fraction = 0;
  if (std::isinf(magnitude)) {
    exponent = 255;
    fraction = (std::uint64_t{1} << kFractionBits) - 1;
  } else {
    int e2 = 0;
    double m = std::frexp(magnitude, &e2);  // magnitude = m * 2^e2, m in [0.5, 1)
    // 1.f * 2^(e2 - 1): the leading 1 is implicit.
    double scaled = std::ldexp(m * 2.0 - 1.0, kFractionBits);
    fraction = static_cast<std::uint64_t>(std::llround(scaled));
    exponent = e2 - 1 + kBias;
    if (fraction >> kFractionBits) {  // rounded up to the next power of two
      fraction = 0;
      ++exponent;
    }
    if (exponent < 1) return out;
    if (exponent > 255) {
      exponent = 255;
      fraction = (std::uint64_t{1} << kFractionBits) - 1;
    }
  }
  out[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    out[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) out[5] |= 0x80;
  return out;
}

}  // namespace nrx
