#include "league/records/old_rules_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace nrx {
namespace {

// Little-endian bytes at a hand-written offset.
std::uint64_t Raw(const TOldLeagueRules& r, std::size_t off, std::size_t width) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v |= std::uint64_t{r.bytes[off + i]} << (8 * i);
  return v;
}

TEST(OldRulesRecordLayout, SizeOfTheRecord) {
  EXPECT_EQ(6016u, TOldLeagueRules::Size);
}

TEST(OldRulesRecordLayout, NumbersAtTheirOffsets) {
  using namespace old_rules;
  struct Case {
    const char* name;
    At<std::int16_t> field;
    std::size_t off;
  };
  const Case cases[] = {
      {"NextBowlerID", NextBowlerID, 0}, {"CurrentWeek", CurrentWeek, 2},
      {"PresidentID", PresidentID, 170}, {"VicePresidentID", VicePresidentID, 172},
      {"SecretaryID", SecretaryID, 174}, {"TreasurerID", TreasurerID, 176},
      {"NumWeeks", NumWeeks, 379},
  };
  for (const Case& c : cases) {
    TOldLeagueRules r;
    r.Set(c.field, std::int16_t{0x1234});
    EXPECT_EQ(0x1234u, Raw(r, c.off, 2)) << c.name;
  }
  const struct {
    const char* name;
    At<std::uint16_t> field;
    std::size_t off;
  } unsignedCases[] = {{"NumTeams", NumTeams, 383}, {"BowlersPerTeam", BowlersPerTeam, 387}};
  for (const auto& c : unsignedCases) {
    TOldLeagueRules r;
    r.Set(c.field, std::uint16_t{0xBEEF});
    EXPECT_EQ(0xBEEFu, Raw(r, c.off, 2)) << c.name;
  }
}

TEST(OldRulesRecordLayout, DatesTextAndLaneTableAtTheirOffsets) {
  using namespace old_rules;
  TOldLeagueRules r;
  r.Set(StartDate, 730000.25);
  r.Set(BowlingTime, 0.75);
  double start = 0, time = 0;
  std::memcpy(&start, r.bytes.data() + 68, 8);
  std::memcpy(&time, r.bytes.data() + 76, 8);
  EXPECT_EQ(730000.25, start);
  EXPECT_EQ(0.75, time);

  r.Set(LeagueName, "Tuesday Mixed");
  EXPECT_EQ(13, r.bytes[27]);
  EXPECT_EQ("Tuesday Mixed", std::string(reinterpret_cast<const char*>(&r.bytes[28]), 13));
  r.Set(LeagueName, std::string(50, 'x'));
  EXPECT_EQ(40, r.bytes[27]) << "cut to 40 characters";

  EXPECT_EQ(201u, LaneTable.count);
  r.Set(LaneTable[0], std::uint8_t{7});
  r.Set(LaneTable[200], std::uint8_t{9});
  EXPECT_EQ(7, r.bytes[178]);
  EXPECT_EQ(9, r.bytes[378]);
}

}  // namespace
}  // namespace nrx
