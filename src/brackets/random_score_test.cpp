// The random score generator: its settings brought within bounds, scores drawn from the
// clock without repeats, the history, and its file in the system folder.
#include "brackets/random_score.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/program_globals.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using namespace random_score;

TRandomScoreSettings Settings(int lowest, int highest, int repeats) {
  TRandomScoreSettings s;
  SetRandomScoreDefaults(s);
  s.Set(MinScore, static_cast<std::uint16_t>(lowest));
  s.Set(MaxScore, static_cast<std::uint16_t>(highest));
  s.Set(NoRepeatCount, static_cast<std::uint16_t>(repeats));
  return s;
}

TEST(RandomScoreTest, TheCheckKeepsTheSettingsWithinBounds) {
  struct TCase {
    int Min, Max, Repeats, WantMin, WantMax, WantRepeats;
  };
  const TCase cases[] = {
      {100, 200, 20, 100, 200, 20}, {200, 200, 20, 200, 205, 2},
      {0, 100, 20, 5, 100, 20},     {100, 400, 20, 100, 300, 20},
      {250, 240, 20, 250, 255, 2},  {100, 101, 20, 100, 101, 0},
      {100, 102, 20, 100, 102, 0},  {100, 300, 500, 100, 300, 100},
      {100, 110, 10, 100, 110, 10},  // every score but one may be held back
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max << " / " << c.Repeats);
    TRandomScoreSettings s = Settings(c.Min, c.Max, c.Repeats);
    CheckRandomScoreSettings(s);
    EXPECT_EQ(c.WantMin, s.Get(MinScore));
    EXPECT_EQ(c.WantMax, s.Get(MaxScore));
    EXPECT_EQ(c.WantRepeats, s.Get(NoRepeatCount));
  }
}

TEST(RandomScoreTest, TheClockAndMultiplierGiveTheScore) {
  // 46000.25 x 3 leaves .75: 75000 mod 101 is 58.
  EXPECT_EQ(158, RandomScoreFrom(46000.25, 3, 100, 200));
  EXPECT_EQ(105, RandomScoreFrom(46000.5, 1, 100, 200));  // 50000 mod 101
  EXPECT_EQ(100, RandomScoreFrom(46000.0, 57, 100, 200));
}

TEST(RandomScoreTest, AClockStandingStillStillDrawsNoRepeats) {
  TRandomScoreSettings s = Settings(100, 110, 10);
  std::minstd_rand picks(7);
  // A whole day number leaves no fraction: the first draw is the lowest score.
  EXPECT_EQ(100, GenerateRandomScore(s, 46000.0, picks));
  std::set<int> drawn = {100};
  for (int k = 0; k < 10; ++k) drawn.insert(GenerateRandomScore(s, 46000.0, picks));
  EXPECT_EQ(11u, drawn.size());  // each of 100..110 once
  EXPECT_EQ(*drawn.rbegin(), 110);
  const int last = s.Get(LastNumber);
  EXPECT_EQ(last, s.Get(HistoryNumber[0]));
  EXPECT_EQ(46000.0, s.Get(LastTime));

  const std::vector<std::string> lines = RandomScoreHistoryLines(s);
  ASSERT_EQ(11u, lines.size());  // the history stops at its first empty entry
  EXPECT_EQ("001-> " + std::to_string(last) + "    ", lines[0].substr(0, 13));
  EXPECT_EQ("011-> 100    ", lines[10].substr(0, 13));
  for (int k = 0; k < 30; ++k) GenerateRandomScore(s, 46000.5, picks);
  EXPECT_EQ(20u, RandomScoreHistoryLines(s).size());
}

class RandomScoreFileTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().SystemFolder = dir.Path();
  }
  test::TempFolder dir;
};

TEST_F(RandomScoreFileTest, AMissingFileIsCreatedAndTheSettingsKeptInIt) {
  TRandomScoreSettings s;
  SetRandomScoreDefaults(s);
  ASSERT_EQ(0, LoadRandomScoreSettings(s));
  const test::Bytes created = test::ReadBytes(dir.Path() / "zorb.duh");
  ASSERT_EQ(2048u, created.size());
  EXPECT_EQ(100, created[1111]);
  EXPECT_EQ(200, created[1113]);
  EXPECT_EQ(20, created[1115]);

  std::minstd_rand picks(1);
  GenerateRandomScore(s, 46000.25, picks);
  s.Set(MinScore, std::uint16_t{150});
  ASSERT_EQ(0, SaveRandomScoreSettings(s));
  TRandomScoreSettings read;
  SetRandomScoreDefaults(read);
  ASSERT_EQ(0, LoadRandomScoreSettings(read));
  EXPECT_EQ(s.bytes, read.bytes);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "zorb.duh.new"));
  ExpectNoMessages();
}

TEST_F(RandomScoreFileTest, AShortFileIsReportedAndKept) {
  const test::Bytes shortFile(10, 7);
  test::WriteBytes(dir.Path() / "zorb.duh", shortFile);
  TRandomScoreSettings s;
  SetRandomScoreDefaults(s);
  EXPECT_EQ(-1, LoadRandomScoreSettings(s));
  EXPECT_EQ(200, s.Get(MaxScore));
  EXPECT_EQ(shortFile, test::ReadBytes(dir.Path() / "zorb.duh"));
  const auto shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_NE(std::string::npos, shown[0].Message.find("zorb.duh"));
}

}  // namespace
}  // namespace nrx
