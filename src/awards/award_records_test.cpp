#include "awards/award_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "awards/award_definitions.h"

namespace nrx {
namespace {

// The little-endian value of `width` bytes at a hand-written offset.
std::uint64_t Raw(const std::uint8_t* bytes, std::size_t off, std::size_t width) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v |= std::uint64_t{bytes[off + i]} << (8 * i);
  return v;
}

// One field set on a cleared record: its bytes at the offset, every other byte zero.
template <class Rec>
struct TFieldCase {
  const char* name;
  void (*set)(Rec&);
  std::size_t off, width;
  std::uint64_t raw;
};

template <class Rec, std::size_t N>
void CheckFields(const TFieldCase<Rec> (&cases)[N]) {
  for (const TFieldCase<Rec>& c : cases) {
    Rec r;
    c.set(r);
    EXPECT_EQ(c.raw, Raw(r.data(), c.off, c.width)) << c.name;
    for (std::size_t i = 0; i < Rec::Size; ++i) {
      if (i < c.off || i >= c.off + c.width) {
        EXPECT_EQ(0, r.bytes[i]) << c.name << " byte " << i;
      }
    }
  }
}

TEST(AwardRecordLayout, EveryFieldSitsAtItsOffsetWithoutTouchingItsNeighbours) {
  using Case = TFieldCase<TAwardRec>;
  using namespace award;
  const Case cases[] = {
      {"kind", [](TAwardRec& r) { r.Set(Kind, std::int32_t{-2}); }, 0, 4, 0xFFFFFFFE},
      {"week", [](TAwardRec& r) { r.Set(Week, std::uint8_t{99}); }, 4, 1, 99},
      {"bowler", [](TAwardRec& r) { r.Set(Bowler, std::int16_t{0x1234}); }, 5, 2, 0x1234},
      {"age", [](TAwardRec& r) { r.Set(Age, std::uint8_t{17}); }, 7, 1, 17},
      {"definition", [](TAwardRec& r) { r.Set(Definition, std::int32_t{0x01020304}); }, 8, 4,
       0x01020304},
      {"score", [](TAwardRec& r) { r.Set(Score, std::int16_t{-300}); }, 12, 2, 0xFED4},
      {"average", [](TAwardRec& r) { r.Set(Average, std::int16_t{187}); }, 14, 2, 187},
      {"previouslyEarned", [](TAwardRec& r) { r.Set(PreviouslyEarned, std::uint8_t{1}); }, 16, 1,
       1},
      {"game 1", [](TAwardRec& r) { r.Set(Games[0], std::int16_t{0x0102}); }, 17, 2, 0x0102},
      {"game 3", [](TAwardRec& r) { r.Set(Games[2], std::int16_t{0x0A0B}); }, 21, 2, 0x0A0B},
      {"gameSet", [](TAwardRec& r) { r.Set(GameSet, std::uint8_t{2}); }, 29, 1, 2},
      {"gameInSet", [](TAwardRec& r) { r.Set(GameInSet, std::uint8_t{5}); }, 30, 1, 5},
      // 1.5 is 0x3FF8000000000000 as a double.
      {"date", [](TAwardRec& r) { r.Set(Date, 1.5); }, 37, 8, 0x3FF8000000000000},
      {"group", [](TAwardRec& r) { r.Set(Group, std::uint8_t{10}); }, 45, 1, 10},
      {"manual", [](TAwardRec& r) { r.Set(Manual, std::uint8_t{1}); }, 46, 1, 1},
      {"gameNumber", [](TAwardRec& r) { r.Set(GameNumber, std::uint8_t{6}); }, 51, 1, 6},
  };
  static_assert(TAwardRec::Size == 64);
  CheckFields(cases);
}

TEST(AwardDefinitionLayout, AClearedDefinitionHoldsTheDefaultsAndKeepsBitCategoryAndPins) {
  static_assert(TAwardDefRec::Size == 256);
  TAwardDefRec d;
  d.bytes.fill(0xAB);
  ClearAwardDefinition(d);
  const std::uint8_t* b = d.data();
  EXPECT_EQ(0u, Raw(b, 0, 4)) << "id";
  ASSERT_EQ(12, b[4]);
  EXPECT_EQ(0, std::memcmp(b + 5, "Unused Award", 12));
  EXPECT_EQ(1, b[35]) << "frequency";
  EXPECT_EQ(0, b[36]) << "association";
  EXPECT_EQ(0x01, b[37]) << "kind";
  EXPECT_EQ(1, b[38]) << "basis";
  EXPECT_EQ(0u, Raw(b, 39, 2)) << "increment";
  for (std::size_t i = 41; i < 109; ++i) EXPECT_EQ(0, b[i]) << "averages and scores, byte " << i;
  EXPECT_EQ(2, b[109]) << "whichGame";
  EXPECT_EQ(0u, Raw(b, 110, 2)) << "minGames";
  EXPECT_EQ(0, b[112]) << "bookAverage";
  EXPECT_EQ(0x1E, b[113]) << "sexes";
  EXPECT_EQ(0, b[114]) << "maxAge";
  EXPECT_EQ(0u, Raw(b, 115, 4)) << "maxScore and points";
  EXPECT_EQ(1u, Raw(b, 119, 2)) << "group";
  EXPECT_EQ(0, b[121]) << "minAge";
  EXPECT_EQ(0xABABABABu, Raw(b, 122, 4)) << "bit kept";
  EXPECT_EQ(3, b[126]) << "games";
  EXPECT_EQ(0, b[127]) << "ageBasis";
  EXPECT_EQ(0xAB, b[128]) << "category kept";
  EXPECT_EQ(0xABABu, Raw(b, 129, 2)) << "pins kept";
  for (std::size_t i = 131; i < 256; ++i) EXPECT_EQ(0, b[i]) << "reserved byte " << i;
}

TEST(AwardDefinitionLayout, FieldsOfTheDefinitionAndOfTheHeaderAtTheirOffsets) {
  using Case = TFieldCase<TAwardDefRec>;
  const Case cases[] = {
      {"increment", [](TAwardDefRec& r) { r.Set(award_def::Increment, std::int16_t{10}); }, 39, 2,
       10},
      {"average limit", [](TAwardDefRec& r) { r.Set(award_def::Averages[0], std::int16_t{180}); },
       41, 2, 180},
      {"progressive average 16",
       [](TAwardDefRec& r) { r.Set(award_def::Averages[16], std::int16_t{0x0102}); }, 73, 2,
       0x0102},
      {"minimum score", [](TAwardDefRec& r) { r.Set(award_def::Scores[0], std::int16_t{250}); }, 75,
       2, 250},
      {"progressive score 16",
       [](TAwardDefRec& r) { r.Set(award_def::Scores[16], std::int16_t{0x0304}); }, 107, 2, 0x0304},
      {"maxScore", [](TAwardDefRec& r) { r.Set(award_def::MaxScore, std::int16_t{299}); }, 115, 2,
       299},
      {"points", [](TAwardDefRec& r) { r.Set(award_def::Points, std::uint16_t{0xBEEF}); }, 117, 2,
       0xBEEF},
      {"bit", [](TAwardDefRec& r) { r.Set(award_def::Bit, std::int32_t{1 << 30}); }, 122, 4,
       0x40000000},
      {"pins", [](TAwardDefRec& r) { r.Set(award_def::Pins, std::uint16_t{0x4040}); }, 129, 2,
       0x4040},
      {"press sheet standings",
       [](TAwardDefRec& r) { r.Set(award_header::PressSheetStandings, std::uint8_t{1}); }, 114, 1,
       1},
      {"carried 115", [](TAwardDefRec& r) { r.Set(award_header::Carried115, std::int16_t{-2}); },
       115, 2, 0xFFFE},
      {"carried 117", [](TAwardDefRec& r) { r.Set(award_header::Carried117, std::int16_t{7}); },
       117, 2, 7},
      {"last week's awards",
       [](TAwardDefRec& r) { r.Set(award_header::PressSheetLastWeekAwards, std::uint8_t{1}); }, 121,
       1, 1},
      {"standings kind",
       [](TAwardDefRec& r) { r.Set(award_header::PressSheetStandingsKind, std::int32_t{47}); }, 122,
       4, 47},
  };
  CheckFields(cases);
}

}  // namespace
}  // namespace nrx
