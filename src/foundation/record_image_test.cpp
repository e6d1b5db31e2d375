#include "foundation/record_image.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

struct Sample : RecordImage<16> {};
constexpr At<std::int16_t> kShort{0};
constexpr At<std::uint32_t> kLong{2};
constexpr TextAt kName{6, 5};
constexpr ArrayAt<std::int16_t> kGames{12, 2};

TEST(RecordImage, ScalarsAreLittleEndianAtTheirOffsets) {
  Sample r;
  r.Set(kShort, std::int16_t{-2});
  r.Set(kLong, 0x11223344u);
  EXPECT_EQ(0xFE, r.bytes[0]);
  EXPECT_EQ(0xFF, r.bytes[1]);
  EXPECT_EQ(0x44, r.bytes[2]);
  EXPECT_EQ(0x11, r.bytes[5]);
  EXPECT_EQ(-2, r.Get(kShort));
  EXPECT_EQ(0x11223344u, r.Get(kLong));
  r.Set(kGames[1], std::int16_t{300});
  EXPECT_EQ(300 & 0xFF, r.bytes[14]);
  EXPECT_EQ(300 >> 8, r.bytes[15]);
}

TEST(RecordImage, TextIsCutToCapacityAndKeepsTheBytesPastItsLength) {
  Sample r;
  r.Set(kName, "ABCDEFG");
  EXPECT_EQ(5, r.bytes[6]);
  EXPECT_EQ("ABCDE", r.Get(kName));
  r.Set(kName, "xy");
  EXPECT_EQ("xy", r.Get(kName));
  EXPECT_EQ('C', r.bytes[9]);  // the old tail survives, as it would on disk
  r.bytes[6] = 200;            // a damaged length byte reads no further than the field
  EXPECT_EQ("xyCDE", r.Get(kName));
}

TEST(RecordImage, FieldBeyondTheRecordIsAProgrammingError) {
  Sample r;
  EXPECT_THROW(r.Get(At<std::int32_t>{14}), std::out_of_range);
}

}  // namespace
}  // namespace nrx
