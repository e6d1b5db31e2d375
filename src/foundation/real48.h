// Six-byte reals of the league files: byte 0 the exponent with bias 129 (0 means the
// value 0), bytes 1..5 a 39-bit fraction below an implicit leading 1, least
// significant byte first, and the sign in the top bit of byte 5.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/record_image.h"

namespace nrx {

using TReal48 = std::array<std::uint8_t, 6>;

double Real48ToDouble(std::span<const std::uint8_t, 6> bytes);
// Rounded to the nearest 39-bit fraction; values too small for the format become 0,
// values too large (and infinities) the largest value of their sign, NaN 0.
TReal48 DoubleToReal48(double value);

// A six-byte real at an offset of a record.
struct Real48At {
  std::size_t off;
};

template <std::size_t N>
double GetReal48(const RecordImage<N>& record, Real48At f) {
  auto span = record.Get(BytesAt{f.off, 6});
  return Real48ToDouble(std::span<const std::uint8_t, 6>(span.data(), 6));
}

template <std::size_t N>
void SetReal48(RecordImage<N>& record, Real48At f, double value) {
  TReal48 bytes = DoubleToReal48(value);
  record.Set(BytesAt{f.off, 6}, bytes);
}

}  // namespace nrx
