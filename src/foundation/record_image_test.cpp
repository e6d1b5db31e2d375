#include "foundation/record_image.h"

#include <gtest/gtest.h>

#include <vector>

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

// Every width at an odd offset: the bytes stored lowest first, and read back the same.
TEST(RecordImage, EveryScalarWidthIsLittleEndianAtAnOddOffset) {
  struct Wide : RecordImage<24> {};
  Wide r;
  r.Set(At<std::uint8_t>{1}, std::uint8_t{0xA5});
  r.Set(At<std::int16_t>{3}, std::int16_t{-32767});
  r.Set(At<std::int32_t>{5}, std::int32_t{-2});
  r.Set(At<float>{9}, 1.5f);
  r.Set(At<double>{13}, -2.0);
  const std::vector<int> expected = {0,    0xA5, 0, 0x01, 0x80, 0xFE, 0xFF, 0xFF,
                                     0xFF, 0x00, 0, 0xC0, 0x3F, 0,    0,    0,
                                     0,    0,    0, 0,    0xC0, 0,    0,    0};
  EXPECT_EQ(expected, std::vector<int>(r.bytes.begin(), r.bytes.end()));
  EXPECT_EQ(0xA5, r.Get(At<std::uint8_t>{1}));
  EXPECT_EQ(-32767, r.Get(At<std::int16_t>{3}));
  EXPECT_EQ(-2, r.Get(At<std::int32_t>{5}));
  EXPECT_EQ(1.5f, r.Get(At<float>{9}));
  EXPECT_EQ(-2.0, r.Get(At<double>{13}));
  EXPECT_EQ(-2, GetStored<Wide>(r.data(), At<std::int32_t>{5}));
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
