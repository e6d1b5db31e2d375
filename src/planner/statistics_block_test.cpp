#include "planner/statistics_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nrx {
namespace {

TBowlerRec SeasonBowler() {
  TBowlerRec b;
  b.Set(bowler::ID, std::int16_t{7});
  b.Set(bowler::Status, ' ');
  b.Set(At<std::int32_t>{1839}, std::int32_t{2247});  // pins
  b.Set(At<std::int32_t>{1843}, std::int32_t{12});    // games
  b.Set(At<float>{424}, 187.25f);                     // average
  b.Set(At<std::int16_t>{1819}, std::int16_t{234});   // high game
  b.Set(At<std::int16_t>{1821}, std::int16_t{612});   // high series
  b.Set(At<std::int16_t>{1823}, std::int16_t{251});   // high handicap game
  b.Set(At<std::int16_t>{1825}, std::int16_t{660});   // high handicap series
  b.Set(At<std::uint8_t>{298}, std::uint8_t{41});
  b.Set(At<std::uint8_t>{299}, std::uint8_t{40});
  return b;
}

// Under the heading: eight items without handicap, ten with it.
TEST(StatisticsBlock, TheLinesWithAndWithoutHandicap) {
  const std::vector<std::string> scratch = {"Bowler's Statistics",
                                            "2247\\Pins\\",
                                            "12\\Games\\",
                                            "187.250\\Average\\",
                                            "234\\High Game\\",
                                            "612\\High Series\\",
                                            "",
                                            "41\\Current Age\\",
                                            "40\\Age as of August 1\\"};
  EXPECT_EQ(scratch, StatisticsBlockItems(SeasonBowler(), false));
  std::vector<std::string> handicap = scratch;
  handicap.insert(handicap.begin() + 6, {"251\\High HDCP Game\\", "660\\High HDCP Series\\"});
  EXPECT_EQ(handicap, StatisticsBlockItems(SeasonBowler(), true));
  EXPECT_EQ(8u, scratch.size() - 1);
  EXPECT_EQ(10u, handicap.size() - 1);
}

TEST(StatisticsBlock, EmptyForANewBowlerAndOneNotInTheLeague) {
  TBowlerRec b = SeasonBowler();
  b.Set(bowler::ID, std::int16_t{-1});
  EXPECT_TRUE(StatisticsBlockItems(b, true).empty());
  b = SeasonBowler();
  b.Set(bowler::Status, 'X');
  EXPECT_TRUE(StatisticsBlockItems(b, true).empty());
  // No birthday: the ages the reader derived are 0.
  b = SeasonBowler();
  b.Set(bowler::AgeNow, std::uint8_t{0});
  b.Set(bowler::AgeOnAgeDate, std::uint8_t{0});
  const std::vector<std::string> items = StatisticsBlockItems(b, false);
  EXPECT_EQ("0\\Current Age\\", items[items.size() - 2]);
  EXPECT_EQ("0\\Age as of August 1\\", items.back());
}

TEST(StatisticsBlock, AnItemSplitsIntoValueAndLabel) {
  struct Case {
    const char* item;
    bool heading;
    const char* value;
    const char* label;
  } cases[] = {{"187.250\\Average\\", false, "187.250", "Average"},
               {"Bowler's Statistics", true, "", "Bowler's Statistics"},
               {"", true, "", ""},
               {"40\\Age as of August 1\\", false, "40", "Age as of August 1"}};
  for (const Case& c : cases) {
    const TStatisticsItem it = SplitStatisticsItem(c.item);
    EXPECT_EQ(c.heading, it.Heading) << c.item;
    EXPECT_EQ(c.value, it.Value) << c.item;
    EXPECT_EQ(c.label, it.Label) << c.item;
  }
}

}  // namespace
}  // namespace nrx
