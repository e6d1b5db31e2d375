#include "foundation/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nrx {
namespace {

struct Known {
  const char* name;
  double value;
  TReal48 bytes;
};

// Values worked out by hand from the format.
const Known kKnown[] = {
    {"zero", 0.0, {0, 0, 0, 0, 0, 0}},
    {"one", 1.0, {0x81, 0, 0, 0, 0, 0}},
    {"minus one", -1.0, {0x81, 0, 0, 0, 0, 0x80}},
    {"one half", 0.5, {0x80, 0, 0, 0, 0, 0}},
    {"two and a half", 2.5, {0x82, 0, 0, 0, 0, 0x20}},
    {"one hundred", 100.0, {0x87, 0, 0, 0, 0, 0x48}},
    {"minus 12.75", -12.75, {0x84, 0, 0, 0, 0, 0xCC}},
    {"one tenth", 0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
};

TEST(Real48, KnownValuesBothWays) {
  for (const Known& k : kKnown) {
    EXPECT_EQ(DoubleToReal48(k.value), k.bytes) << k.name;
    // 39 bits of fraction: exact for these, within 2^-39 relative for 0.1.
    EXPECT_NEAR(Real48ToDouble(k.bytes), k.value, std::fabs(k.value) * 0x1p-39) << k.name;
  }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheFraction) {
  TReal48 bytes{0, 0xFF, 0x12, 0x34, 0x56, 0xF8};
  EXPECT_EQ(Real48ToDouble(bytes), 0.0);
}

TEST(Real48, OutOfRangeValues) {
  EXPECT_EQ(DoubleToReal48(std::ldexp(1.0, -140)), (TReal48{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(DoubleToReal48(std::numeric_limits<double>::quiet_NaN()), (TReal48{}));
  TReal48 huge = DoubleToReal48(1e300);
  EXPECT_EQ(huge[0], 255);
  EXPECT_EQ(huge, DoubleToReal48(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(DoubleToReal48(-1e300)[5], 0xFF);
}

TEST(Real48, RoundsUpIntoTheNextExponent) {
  // Just below 2: the 39-bit fraction rounds up to 1.0 x 2^1.
  EXPECT_EQ(DoubleToReal48(2.0 - std::ldexp(1.0, -45)), (TReal48{0x82, 0, 0, 0, 0, 0}));
}

TEST(Real48, FieldInARecordSitsAtItsOffset) {
  RecordImage<16> r;
  r.bytes.fill(0xEE);
  SetReal48(r, Real48At{5}, 1.0);
  EXPECT_EQ(r.bytes[4], 0xEE);
  EXPECT_EQ(r.bytes[5], 0x81);
  EXPECT_EQ(r.bytes[10], 0x00);
  EXPECT_EQ(r.bytes[11], 0xEE);
  EXPECT_EQ(GetReal48(r, Real48At{5}), 1.0);
}

}  // namespace
}  // namespace nrx
